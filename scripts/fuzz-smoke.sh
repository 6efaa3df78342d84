#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one briefly. Skipped without clang.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang++ >/dev/null; then echo "fuzz: clang++ not found, skipped"; exit 0; fi
ls fuzz/*.cpp >/dev/null 2>&1 || { echo "fuzz: no targets"; exit 0; }
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
for src in fuzz/*.cpp; do
  name=$(basename "$src" .cpp)
  corpus="fuzz/corpus/$name"
  mkdir -p build-fuzz/corpus-$name
  # New inputs go to the first folder, so the build's own folder comes before the seeds.
  folders=("build-fuzz/corpus-$name")
  [ -d "$corpus" ] && folders+=("$corpus")
  echo "fuzz: $name"
  "build-fuzz/$name" -max_total_time=20 -rss_limit_mb=2048 "${folders[@]}" 2>&1 | tail -n 3
done
