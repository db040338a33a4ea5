#!/usr/bin/env bash
# Configures and builds both builds: $KOV_BUILD/native (g++, sanitizers) and $KOV_BUILD/win32 (mingw i686).
# Warnings fail the build (KOV_WERROR).
set -euo pipefail
cd "$(dirname "$0")/.."
# KOV_BUILD picks the folder of the two builds (default build/): parallel work uses its own.
B=${KOV_BUILD:-build}
jobs=${KOV_JOBS:-$(nproc)}
cmake -S . -B "$B/native" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKOV_SANITIZE=ON -DKOV_WERROR=ON >/dev/null
cmake --build "$B/native" -j "$jobs"
cmake -S . -B "$B/win32" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-i686.cmake" -DKOV_WERROR=ON >/dev/null
cmake --build "$B/win32" -j "$jobs"
