#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Cyclarium developers
# Remakes the README's pictures in docs/ from the real chart window, drawn offscreen.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/tools/install-deps.sh"
"$here/tools/build.sh"
QT_QPA_PLATFORM=offscreen "$here/build/tools/cyclarium_snapshot" "$here/docs"
cli="$here/build/cyclarium-cli"
QT_QPA_PLATFORM=offscreen "$cli" calendar --month 2026-12 --birth 1964-11-18T09 --size 700x460 -o "$here/docs/calendar.png"
QT_QPA_PLATFORM=offscreen "$cli" year --year 2026 --birth 1964-11-18T09 --size 1400x860 -o "$here/docs/year.png"
