#!/usr/bin/env bash
# Runs the win32 tests under Wine; expects a display (run inside xvfb-run).
# With no arguments the tests labelled "scenario" (they share the program folder and
# the user's profile) run here one after another, and the others beside them in a
# Wine prefix and a display of their own. Arguments go to ctest, in this prefix only.
set -uo pipefail
source "$(dirname "$0")/wineenv.sh"
cd "$KOV_ROOT"

if [ $# -eq 0 ]; then
  log="$KOV_BUILD_DIR/win32/wine-apart.log"
  KOV_PREFIX_NAME=wineprefix-apart xvfb-run -a -s "-screen 0 1280x1024x24" \
      bash "$0" -LE scenario >"$log" 2>&1 &
  apart=$!
  kov_wine_prefix || { wait $apart; exit 1; }
  ctest --test-dir "$KOV_BUILD_DIR/win32" --output-on-failure --timeout 300 -L scenario
  rc=$?
  wineserver -k 2>/dev/null || true
  wait $apart
  rc_apart=$?
  echo "== win32 tests beside the scenarios"
  cat "$log"
  [ $rc -eq 0 ] && [ $rc_apart -eq 0 ]
  exit $?
fi

kov_wine_prefix || exit 1
ctest --test-dir "$KOV_BUILD_DIR/win32" --output-on-failure --timeout 300 "$@"
rc=$?
wineserver -k 2>/dev/null || true
exit $rc
