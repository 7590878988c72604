#!/usr/bin/env bash
# Remakes the README's pictures in docs/ from the real chart window, drawn offscreen.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/tools/install-deps.sh"
"$here/tools/build.sh"
QT_QPA_PLATFORM=offscreen "$here/build/tools/cyclarium_snapshot" "$here/docs"
