#!/usr/bin/env bash
# Runs the win32 tests under Wine; expects a display (run inside xvfb-run).
set -uo pipefail
source "$(dirname "$0")/wineenv.sh"
cd "$KOV_ROOT"
kov_wine_prefix || exit 1
ctest --test-dir "$KOV_BUILD_DIR/win32" --output-on-failure --timeout 300 "$@"
rc=$?
wineserver -k 2>/dev/null || true
exit $rc
