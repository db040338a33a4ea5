#!/usr/bin/env bash
# Installs what is missing, builds both builds and runs every test:
# the native tests under AddressSanitizer and UBSan, then the win32 tests under Wine and Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/checkformat.sh
bash scripts/build.sh

echo "== native tests"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "${KOV_BUILD:-build}/native" --output-on-failure -j "$(nproc)"

echo "== win32 tests (Wine)"
xvfb-run -a -s "-screen 0 1280x1024x24" bash scripts/wine-tests.sh

echo "== fuzzing (bounded)"
bash scripts/fuzz.sh

# Screenshots taken by the window tests, as PNG for looking at.
if command -v convert >/dev/null; then
  for f in "${KOV_BUILD:-build}"/win32/shots/*.bmp; do
    [ -e "$f" ] && convert "$f" "${f%.bmp}.png" 2>/dev/null || true
  done
fi
