#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Cyclarium developers
# Dependencies point down: core/ includes only core/, canvas/ only canvas/ and core/.
# Prints every include that points up and exits non-zero when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
check() {
  local folder=$1 allowed=$2
  local found
  found=$(grep -rnE '#include "[a-z_]+/' "src/$folder" | grep -vE "#include \"($allowed)/" || true)
  if [ -n "$found" ]; then
    echo "src/$folder/ may include only $allowed:"
    echo "$found"
    status=1
  fi
}
check core 'core'
check canvas 'canvas|core'
exit $status
