#!/usr/bin/env bash
# Installs what is missing, builds kovrel.exe with its program folder and starts it
# on the sample project "Примеры\Пример.kvp" in a Wine prefix of its own (Russian
# locale). Without a display it runs under Xvfb.
#   KOV_RUN_SECONDS=n  after n seconds: a screenshot (its path is printed), then the
#                      program is closed; 10 when there is no display.
#   KOV_BUILD=<folder> the build folder (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
bash scripts/setup.sh

B=${KOV_BUILD:-build}
cmake -S . -B "$B/win32" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$B/win32" -j "$(nproc)" --target kovrel_folder
B=$(cd "$B" && pwd)
PROGRAM="$B/win32/program"

export WINEPREFIX="$B/run/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8

xserver=
cleanup() {
  [ -n "$xserver" ] && kill "$xserver" 2>/dev/null || true
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ] || { command -v xdpyinfo >/dev/null && ! xdpyinfo >/dev/null 2>&1; }; then
  # No display: an Xvfb of our own; it prints the display number it took.
  exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null)
  xserver=$!
  read -r -t 20 number <&3
  export DISPLAY=":$number"
  : "${KOV_RUN_SECONDS:=10}"
fi

if [ ! -f "$WINEPREFIX/.kov-run-ready2" ]; then
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  wineserver -w
  # Debian's Wine does not find its own fonts (Marlett draws the caption buttons).
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
  # Wine draws captions and frames itself, as Windows does (Xvfb has no window manager).
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Times New Roman' /t REG_SZ /d 'Liberation Serif' /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Arial' /t REG_SZ /d 'Liberation Sans' /f >/dev/null 2>&1
  wineserver -w
  touch "$WINEPREFIX/.kov-run-ready2"
fi

sample=$(winepath -w "$PROGRAM/Примеры/Пример.kvp" 2>/dev/null)
echo "run: $PROGRAM/kovrel.exe \"$sample\""
wine "$PROGRAM/kovrel.exe" "$sample" &
program=$!

if [ -z "${KOV_RUN_SECONDS:-}" ]; then
  wait "$program" || true
  wineserver -w
  exit 0
fi

sleep "$KOV_RUN_SECONDS"
shot="$B/run/kovrel-$(date +%Y%m%d-%H%M%S).png"
import -window root "$shot"
echo "screenshot: $shot"
# A polite close: WM_CLOSE to the program's windows, as the system menu does.
wine taskkill /im kovrel.exe >/dev/null 2>&1 || true
for _ in $(seq 1 50); do
  kill -0 "$program" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$program" 2>/dev/null; then
  echo "run: the program did not close; ending it" >&2
  wine taskkill /f /im kovrel.exe >/dev/null 2>&1 || true
fi
wait "$program" || true
wineserver -w
