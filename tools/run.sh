#!/usr/bin/env bash
# Installs what is missing, builds, and starts Cyclarium in the current directory
# (its settings file wavedays.ini is kept in the directory it is started from).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/tools/install-deps.sh"
"$here/tools/build.sh"
exec "$here/build/cyclarium"
