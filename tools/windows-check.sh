#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Cyclarium developers
# The Windows build, tried: cross-compiles the Qt-free logic and its tests with Debian's
# mingw-w64 and runs the tests under wine, headless, in a fresh wine prefix. That runs the
# Windows side of the file writer and of the data folder. The window program is not built
# here: it needs Qt for Windows (see the README).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
"$here/tools/install-deps.sh" --ci

build="${CYCLARIUM_WINDOWS_BUILD:-$here/build-windows}"
cmake -S . -B "$build" -G Ninja --toolchain "$here/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCYCLARIUM_UI=OFF \
  -DCYCLARIUM_GTEST_SOURCE_DIR=/usr/src/googletest
cmake --build "$build" --target cyclarium_logic_tests -j "$(nproc)"

prefix="$(mktemp -d)"
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$prefix"' EXIT
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
cd "$build/tests"
wine "$build/tests/cyclarium_logic_tests.exe" --gtest_brief=1
echo "windows-check: the logic tests pass under wine"
