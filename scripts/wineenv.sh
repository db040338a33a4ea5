# Sourced: the Wine environment of the win32 tests and of the program.
KOV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KOV_BUILD_DIR=$(cd "$KOV_ROOT" && mkdir -p "${KOV_BUILD:-build}" && cd "${KOV_BUILD:-build}" && pwd)
export WINEPREFIX="$KOV_BUILD_DIR/win32/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8

kov_wine_prefix() {
  if [ ! -f "$WINEPREFIX/.kov-ready2" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w
    # Times New Roman measures as Liberation Serif, not as a sans fallback.
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Times New Roman' /t REG_SZ /d 'Liberation Serif' /f >/dev/null 2>&1 || true
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Arial' /t REG_SZ /d 'Liberation Sans' /f >/dev/null 2>&1 || true
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Courier New' /t REG_SZ /d 'Liberation Mono' /f >/dev/null 2>&1 || true
    # A crashing test program ends at once instead of waiting in the crash dialog.
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1 || true
    wineserver -w
    touch "$WINEPREFIX/.kov-ready2"
  fi
}
