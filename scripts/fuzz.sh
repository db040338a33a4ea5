#!/usr/bin/env bash
# Builds the libFuzzer entries with clang and runs each for a bounded time on a copy of
# its seed corpus (fuzz/corpus/<name>/). Fails on any crash, leak or sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
B=${KOV_BUILD:-build}/fuzz
secs=${FUZZ_SECONDS:-60}
# Any undefined behaviour ends the run: a finding, not a warning.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export ASAN_OPTIONS=detect_leaks=1
shopt -s nullglob
entries=(fuzz/*_fuzz.cpp)
if [ ${#entries[@]} -eq 0 ]; then
  echo "fuzz: no entries"
  exit 0
fi
CC=clang CXX=clang++ cmake -S . -B "$B" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOV_FUZZ=ON >/dev/null
cmake --build "$B" -j "$(nproc)"
for src in "${entries[@]}"; do
  name=$(basename "$src" .cpp)
  work="$B/corpus-$name"
  rm -rf "$work"; mkdir -p "$work"
  [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$work/"
  echo "== fuzz $name (${secs}s)"
  "$B/bin/$name" -max_total_time="$secs" -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
      -artifact_prefix="$B/$name-" "$work" 2>&1 | tail -n 12
  [ "${PIPESTATUS[0]}" -eq 0 ] || { echo "fuzz: $name failed"; exit 1; }
done
