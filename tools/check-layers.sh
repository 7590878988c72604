#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Cyclarium developers
# Dependencies point down. The build already refuses an upward include (each layer compiles
# against an include root that holds only the layers below it); this check says the same
# where a file system has no symbolic links, and also refuses a way round it through "../"
# and Qt in the Qt-free layers.
# Prints every include that breaks the rule and exits non-zero when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
check() {
  local folder=$1 allowed=$2
  local found
  found=$(grep -rnE '#include "' "src/$folder" | grep -vE "#include \"($allowed)/" || true)
  if [ -n "$found" ]; then
    echo "src/$folder/ may include only $allowed:"
    echo "$found"
    status=1
  fi
}
check model 'model'
check draw 'model|draw'
check platform 'model|draw|platform'
check ui 'model|draw|platform|ui'
check mainwindow 'model|draw|platform|ui|mainwindow'
check cli 'model|draw|platform|cli'
check app 'model|draw|platform|ui|mainwindow|cli|app'

qt_in_logic=$(grep -rnE '#include <Q|#include <qt' src/model src/draw || true)
if [ -n "$qt_in_logic" ]; then
  echo "src/model/ and src/draw/ are Qt-free:"
  echo "$qt_in_logic"
  status=1
fi
unknown=$(find src -mindepth 1 -maxdepth 1 -type d \
  -not -regex 'src/\(model\|draw\|platform\|ui\|mainwindow\|cli\|app\)' || true)
if [ -n "$unknown" ]; then
  echo "folders of src/ that are no layer: $unknown"
  status=1
fi
exit $status
