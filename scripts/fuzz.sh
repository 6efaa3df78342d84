#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one for FUZZ_SECONDS (default 300), FUZZ_JOBS at a time
# (default half the cores). Fails when a target crashes, leaks, hangs or runs out of memory; the input that did
# it is kept under build-fuzz/finds/<target>/ and what the fuzzer printed under build-fuzz/logs/. New inputs
# worth keeping gather in build-fuzz/corpus/<target>/ and are read again on the next run. Skipped without clang.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang++ >/dev/null; then echo "fuzz: clang++ not found, skipped"; exit 0; fi
ls fuzz/*.cpp >/dev/null 2>&1 || { echo "fuzz: no targets"; exit 0; }
export FUZZ_SECONDS=${FUZZ_SECONDS:-300}
jobs=${FUZZ_JOBS:-$(( ($(nproc) + 1) / 2 ))}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

run_target() {
  local name log
  name=$(basename "$1" .cpp)
  log="build-fuzz/logs/$name.log"
  mkdir -p "build-fuzz/corpus/$name" "build-fuzz/finds/$name" build-fuzz/logs
  # New inputs go to the first folder, so the build's own folder comes before the seeds.
  local folders=("build-fuzz/corpus/$name")
  [ -d "fuzz/corpus/$name" ] && folders+=("fuzz/corpus/$name")
  if "build-fuzz/$name" -max_total_time="$FUZZ_SECONDS" -rss_limit_mb=2048 -timeout=25 \
       -artifact_prefix="build-fuzz/finds/$name/" "${folders[@]}" >"$log" 2>&1; then
    echo "fuzz: $name ok, $(grep -o 'Done [0-9]* runs' "$log" | tail -n 1 | cut -d' ' -f2) runs"
  else
    echo "fuzz: $name FAILED (input kept in build-fuzz/finds/$name/)"
    grep -E 'ERROR|SUMMARY|runtime error|^ +#[0-9]+ ' "$log" | head -n 20 | sed 's/^/  /'
    return 1
  fi
}
export -f run_target

echo "fuzz: $(ls fuzz/*.cpp | wc -l) targets, ${FUZZ_SECONDS}s each, $jobs at a time"
if ! ls fuzz/*.cpp | xargs -P "$jobs" -I{} bash -c 'run_target "$1"' _ {}; then
  echo "fuzz: a target failed"
  exit 1
fi
