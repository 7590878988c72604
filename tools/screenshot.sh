#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Cyclarium developers
# Remakes the README's four pictures in docs/ from the current build: the two chart
# pictures from the real chart window, drawn offscreen, the calendar and the year with
# cyclarium-cli.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/tools/install-deps.sh"
cd "$here"
cmake --preset default >/dev/null
cmake --build --preset default --target cyclarium_snapshot cyclarium-cli -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
build/tools/cyclarium_snapshot docs
cli=build/cyclarium-cli
"$cli" calendar --month 2026-12 --today 2026-12-01 --birth 1964-11-18T09 --size 700x460 -o docs/calendar.png
"$cli" year --year 2026 --birth 1964-11-18T09 --size 1400x860 -o docs/year.png
ls -l docs/*.png
