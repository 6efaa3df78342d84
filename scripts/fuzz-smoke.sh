#!/usr/bin/env bash
# The short fuzz pass CI runs: every target for a few seconds (FUZZ_SECONDS, default 15). Fails when one crashes.
set -euo pipefail
FUZZ_SECONDS=${FUZZ_SECONDS:-15} exec bash "$(dirname "$0")/fuzz.sh"
