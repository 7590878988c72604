#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Cyclarium developers
# Installs what is missing, builds the window program alone (no tests, no benchmarks) and
# starts Cyclarium from the current directory (README, "Where your files are": it keeps
# its files there only if one is already there).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/tools/install-deps.sh"
cd "$here"
cmake --preset default >/dev/null
cmake --build --preset default --target cyclarium -j "$(nproc)"
cd "$OLDPWD"
exec "$here/build/cyclarium" "$@"
