#!/usr/bin/env bash
# Builds the libFuzzer entries with clang and runs each for a bounded time on a copy of
# its seed corpus (fuzz/corpus/<name>/). Fails on any crash, leak or sanitizer report.
# Entries run side by side (FUZZ_JOBS at once, half the cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
B=${KOV_BUILD:-build}/fuzz
secs=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))}
# Any undefined behaviour ends the run: a finding, not a warning.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export ASAN_OPTIONS=detect_leaks=1
shopt -s nullglob
entries=(fuzz/*_fuzz.cpp)
if [ ${#entries[@]} -eq 0 ]; then
  echo "fuzz: no entries"
  exit 0
fi
CC=clang CXX=clang++ cmake -S . -B "$B" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOV_FUZZ=ON -DKOV_WERROR=ON >/dev/null
cmake --build "$B" -j "$(nproc)"

run_one() {
  local name=$1 work="$B/corpus-$1"
  rm -rf "$work"; mkdir -p "$work"
  [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$work/"
  "$B/bin/$name" -max_total_time="$secs" -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
      -artifact_prefix="$B/$name-" "$work" >"$B/$name.log" 2>&1
}

pids=(); names=(); failed=0
for src in "${entries[@]}"; do
  name=$(basename "$src" .cpp)
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
  echo "== fuzz $name (${secs}s)"
  run_one "$name" &
  pids+=($!); names+=("$name")
done
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "fuzz: ${names[$i]} failed"; tail -n 40 "$B/${names[$i]}.log"; failed=1
  else
    echo "-- ${names[$i]}: $(grep -E '^(#[0-9]+|stat::number_of_executed_units)' "$B/${names[$i]}.log" | tail -n 1)"
  fi
done
exit $failed
