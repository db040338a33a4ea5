# Sourced: the Wine environment of the win32 tests and of the program.
KOV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KOV_BUILD_DIR=$(cd "$KOV_ROOT" && mkdir -p "${KOV_BUILD:-build}" && cd "${KOV_BUILD:-build}" && pwd)
# KOV_PREFIX_NAME picks another prefix beside it, for tests that run side by side.
export WINEPREFIX="$KOV_BUILD_DIR/win32/${KOV_PREFIX_NAME:-wineprefix}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8

# The marker's name changes whenever the set-up below changes, so older prefixes are made anew.
KOV_PREFIX_READY="$WINEPREFIX/.kov-ready5"

kov_wine_reg() {
  wine reg add "$1" /v "$2" /t "$3" /d "$4" /f >/dev/null 2>&1
}

# Every step must succeed; a prefix that failed half-way is not marked and is made anew next time.
kov_wine_prefix_steps() {
  wineboot -i >/dev/null 2>&1 &&
  wineserver -w &&
  # Debian's Wine does not find its own fonts (Marlett for the caption buttons,
  # Tahoma and MS Sans Serif for dialogs, package fonts-wine): they go into the
  # prefix's Fonts folder, which Wine always reads.
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" &&
  # Times New Roman measures as Liberation Serif, not as a sans fallback.
  kov_wine_reg 'HKCU\Software\Wine\Fonts\Replacements' 'Times New Roman' REG_SZ 'Liberation Serif' &&
  kov_wine_reg 'HKCU\Software\Wine\Fonts\Replacements' 'Arial' REG_SZ 'Liberation Sans' &&
  kov_wine_reg 'HKCU\Software\Wine\Fonts\Replacements' 'Courier New' REG_SZ 'Liberation Mono' &&
  # A crashing test program ends at once instead of waiting in the crash dialog.
  kov_wine_reg 'HKCU\Software\Wine\WineDbg' ShowCrashDialog REG_DWORD 0 &&
  # No debugger at all: winedbg's automatic run ends a crashed program with code 0,
  # so ctest counted crashes as passes. Without one it ends with the exception code.
  kov_wine_reg 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' Debugger REG_SZ 'kov-no-debugger %ld %ld' &&
  # Xvfb has no window manager: Wine draws captions and frames itself, as Windows does.
  kov_wine_reg 'HKCU\Software\Wine\X11 Driver' Decorated REG_SZ N &&
  wineserver -w
}

kov_wine_prefix() {
  [ -f "$KOV_PREFIX_READY" ] && return 0
  case "$WINEPREFIX" in */win32/wineprefix*) ;; *) echo "wineenv: unexpected prefix $WINEPREFIX" >&2; return 1 ;; esac
  wineserver -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  if ! kov_wine_prefix_steps; then
    echo "wineenv: setting up the Wine prefix $WINEPREFIX failed" >&2
    return 1
  fi
  touch "$KOV_PREFIX_READY"
}
