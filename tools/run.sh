#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Cyclarium developers
# Installs what is missing, builds, and starts Cyclarium from the current directory
# (README, "Where your files are": it keeps its files there only if one is already there).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/tools/install-deps.sh"
"$here/tools/build.sh"
exec "$here/build/cyclarium"
