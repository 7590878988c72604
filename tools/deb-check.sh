#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Cyclarium developers
# Builds the Debian source and binary packages from debian/ as Debian's tools do
# (dpkg-buildpackage, with every hardening flag), then checks them: lintian must report
# no error and no warning, hardening-check must pass on both programs, and the package
# must hold the programs, the menu entry, the metainfo, the icons and the man pages.
# The packages are left in build-deb/.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
"$here/tools/install-deps.sh" --ci
fail() { echo "deb-check: $*" >&2; exit 1; }

# A copy of the tree as git sees it (tracked files and new ones not ignored), so that
# no build folder of the checkout goes into the source package. It lies at the same
# place every time, so the compiler cache can reuse the last build.
out="${CYCLARIUM_DEB_BUILD:-$here/build-deb}"
rm -rf "$out"
mkdir -p "$out/cyclarium"
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
  xargs -0 cp --parents -t "$out/cyclarium"

echo "== dpkg-buildpackage"
# debhelper gives the build a HOME of its own, so the compiler cache is named here.
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}" CCACHE_BASEDIR="$out"
(cd "$out/cyclarium" && dpkg-buildpackage -us -uc -j"$(nproc)" >"$out/build.log" 2>&1) ||
  { tail -40 "$out/build.log"; fail "dpkg-buildpackage failed; the whole log is $out/build.log"; }
changes=("$out"/cyclarium_*.changes)
debs=("$out"/cyclarium_*.deb)
[ -f "${changes[0]}" ] && [ -f "${debs[0]}" ] || fail "no .changes or .deb in $out"
deb="${debs[0]}"

echo "== hardening flags reached the compiler and the linker"
grep -q -- "-D_FORTIFY_SOURCE=2" "$out/build.log" || fail "no -D_FORTIFY_SOURCE in the build"
grep -q -- "-Wl,-z,now" "$out/build.log" || fail "no -z now in the link"

echo "== lintian"
lintian --fail-on error,warning --display-info --info "${changes[0]}" | tee "$out/lintian.txt"

echo "== hardening-check"
root="$out/unpacked"
dpkg-deb -x "$deb" "$root"
# Control-flow protection is left out of the verdict: Debian 12's C library start files
# carry no IBT/SHSTK note, so no program linked there can show it (/usr/bin/ls neither),
# though debian/rules compiles with -fcf-protection.
hardening-check --nocfprotection "$root/usr/bin/cyclarium" "$root/usr/bin/cyclarium-cli"

echo "== contents"
contents="$(dpkg-deb -c "$deb" | awk '{print $6}')"
for f in usr/bin/cyclarium usr/bin/cyclarium-cli \
  usr/share/applications/org.cyclarium.Cyclarium.desktop \
  usr/share/metainfo/org.cyclarium.Cyclarium.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/cyclarium.svg \
  usr/share/icons/hicolor/48x48/apps/cyclarium.png \
  usr/share/man/man1/cyclarium.1.gz usr/share/man/man1/cyclarium-cli.1.gz \
  usr/share/doc/cyclarium/copyright; do
  grep -qx "\./$f" <<<"$contents" || fail "the package lacks /$f"
done
depends="$(dpkg-deb -f "$deb" Depends)"
for library in libqt6widgets6 libqt6svg6 libc6 fonts-dejavu-core; do
  grep -q "$library" <<<"$depends" || fail "the package does not depend on $library: $depends"
done
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes, Installed-Size $(dpkg-deb -f "$deb" Installed-Size) kB"
echo "Depends: $depends"
echo "deb-check: all good"
