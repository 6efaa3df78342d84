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
  args=(-max_total_time=20 -rss_limit_mb=2048)
  [ -d "$corpus" ] && args+=("$corpus")
  echo "fuzz: $name"
  "build-fuzz/$name" "${args[@]}" "build-fuzz/corpus-$name" 2>&1 | tail -n 3
done
