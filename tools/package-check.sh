#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Cyclarium developers
# Checks what a user installs: puts the built program into a temporary prefix with
# `cmake --install`, validates the desktop entry and the AppStream metainfo, checks the
# icons and man pages, and runs both installed programs. Expects a finished build in build/
# (tools/build.sh). The Debian package is checked by tools/deb-check.sh.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
"$here/tools/install-deps.sh"

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "package-check: $*" >&2; exit 1; }

app_id="$(sed -n 's/^CYCLARIUM_APP_ID:STRING=//p' build/CMakeCache.txt)"
[ -n "$app_id" ] || fail "no CYCLARIUM_APP_ID in build/CMakeCache.txt; build first"
expected="$(sort <<EOF2
bin/cyclarium
bin/cyclarium-cli
share/applications/$app_id.desktop
share/icons/hicolor/128x128/apps/cyclarium.png
share/icons/hicolor/256x256/apps/cyclarium.png
share/icons/hicolor/48x48/apps/cyclarium.png
share/icons/hicolor/scalable/apps/cyclarium.svg
share/man/man1/cyclarium-cli.1.gz
share/man/man1/cyclarium.1.gz
share/metainfo/$app_id.metainfo.xml
EOF2
)"

echo "== cmake --install into a temporary prefix"
prefix="$tmp/prefix"
cmake --install build --prefix "$prefix" >/dev/null
installed="$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)"
diff <(echo "$expected") <(echo "$installed") || fail "the installed files differ from the list above"

echo "== desktop entry and metainfo"
desktop-file-validate "$prefix/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml"

echo "== icons and man pages"
for size in 48 128 256; do
  file -b "$prefix/share/icons/hicolor/${size}x${size}/apps/cyclarium.png" | grep -q "PNG image data, $size x $size" ||
    fail "the ${size}x${size} icon is not a $size pixel PNG"
done
rsvg-convert -w 64 "$prefix/share/icons/hicolor/scalable/apps/cyclarium.svg" -o "$tmp/svg.png" ||
  fail "the SVG icon does not render"
for page in cyclarium cyclarium-cli; do
  gzip -dc "$prefix/share/man/man1/$page.1.gz" | grep -q "^\.TH " || fail "$page.1.gz is no man page"
done
"$prefix/bin/cyclarium" --version | grep -q "^cyclarium " || fail "the installed cyclarium does not run"
QT_QPA_PLATFORM=offscreen "$prefix/bin/cyclarium-cli" --help | grep -q "^Usage: cyclarium-cli" ||
  fail "the installed cyclarium-cli does not run"

echo "package-check: all good"
