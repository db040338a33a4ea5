#!/usr/bin/env bash
# Installs what the builds and tests need on a Debian 12 machine, when it is missing.
set -euo pipefail

need=()
command -v cmake >/dev/null || need+=(cmake)
command -v ninja >/dev/null || need+=(ninja-build)
command -v g++ >/dev/null || need+=(g++)
[ -d /usr/src/googletest ] || need+=(googletest)
[ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev libgmock-dev)
command -v i686-w64-mingw32-g++-posix >/dev/null || need+=(g++-mingw-w64-i686-posix)
command -v wine >/dev/null || need+=(wine)
dpkg -s wine32:i386 >/dev/null 2>&1 || need+=(wine32:i386)
command -v xvfb-run >/dev/null || need+=(xvfb)
command -v xauth >/dev/null || need+=(xauth)
command -v locale-gen >/dev/null || need+=(locales)
[ -d /usr/share/fonts/truetype/liberation ] || need+=(fonts-liberation)
# Marlett (caption buttons), Tahoma and MS Sans Serif (dialogs) for Wine.
[ -f /usr/share/wine/fonts/marlett.ttf ] || need+=(fonts-wine)
# ImageMagick's import takes the screenshots of scripts/run.sh.
command -v import >/dev/null || need+=(imagemagick)
command -v clang++ >/dev/null || need+=(clang)
command -v clang-format >/dev/null || need+=(clang-format)
command -v unrtf >/dev/null || need+=(unrtf)
# LibreOffice without its GUI (about 40 s to install) and pdftotext read the form
# texts' RTF in the tests, to text and to PDF.
command -v soffice >/dev/null || need+=(libreoffice-writer-nogui)
command -v pdftotext >/dev/null || need+=(poppler-utils)
[ -d /usr/lib/llvm-14/lib/clang/14.0.6/lib/linux ] || need+=(libclang-rt-14-dev)
# Outside DXF readers of the DXF writer's checks: ezdxf (in Debian's own python3),
# LibreCAD's dxf2pdf and poppler's pdftoppm.
/usr/bin/python3 -c 'import ezdxf' 2>/dev/null || need+=(python3-ezdxf)
command -v librecad >/dev/null || need+=(librecad)
command -v pdftoppm >/dev/null || need+=(poppler-utils)
# pcb-rnd with its foreign-format readers loads the autorouter design files
# (about 12 s to install).
[ -f /usr/lib/pcb-rnd/plugins/io_dsn.so ] || need+=(pcb-rnd pcb-rnd-io-alien)

SUDO=
[ "$(id -u)" = 0 ] || SUDO=sudo

if [ ${#need[@]} -gt 0 ]; then
  echo "setup: installing ${need[*]}"
  $SUDO dpkg --add-architecture i386
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${need[@]}"
fi

# Wine takes its ANSI code page from the locale: Russian gives 1251.
if ! locale -a 2>/dev/null | grep -qi '^ru_RU.utf8$'; then
  $SUDO sed -i 's/^# *ru_RU.UTF-8 UTF-8/ru_RU.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi
