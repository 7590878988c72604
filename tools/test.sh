#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Cyclarium developers
# Installs what is missing, builds, and runs every test through CTest, headless.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/tools/install-deps.sh"
"$here/tools/build.sh"
cd "$here"
QT_QPA_PLATFORM=offscreen ctest --preset default -j "$(nproc)"
