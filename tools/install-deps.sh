#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Cyclarium developers
# Installs the Debian 12 packages that building, running and testing Cyclarium need.
# Installs only what is missing, so a second run costs a second.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-l10n-tools qt6-translations-l10n libgl-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2
  xvfb xauth xclip x11-utils trayer dbus-daemon
  poppler-utils librsvg2-bin python3 python3-icalendar python3-jsonschema strace
  desktop-file-utils appstream dpkg-dev file
)
# CI also fuzzes (clang's libFuzzer), checks the formatting, builds and checks the Debian
# source package, and cross-builds the logic for Windows to run its tests under wine:
# `install-deps.sh --ci`.
if [ "${1:-}" = "--ci" ]; then
  packages+=(clang libclang-rt-14-dev clang-format)
  packages+=(debhelper lintian devscripts fakeroot)
  packages+=(g++-mingw-w64-x86-64-posix googletest wine wine64)
  # The tool's output is checked under a German locale too, which must exist for that.
  packages+=(locales)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "These Debian packages are missing: ${missing[*]}" >&2
      echo "Installing them needs root, and sudo is not installed here. Install them as root," >&2
      echo "then run this again as yourself:" >&2
      echo "  su -c 'apt-get install --no-install-recommends ${missing[*]}'" >&2
      exit 1
    fi
    sudo_cmd=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if [ "${1:-}" = "--ci" ] && ! locale -a 2>/dev/null | grep -qiE '^de_DE\.utf-?8$'; then
  root=()
  [ "$(id -u)" -ne 0 ] && root=(sudo)
  "${root[@]}" sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE\.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | "${root[@]}" tee -a /etc/locale.gen >/dev/null
  "${root[@]}" locale-gen
fi
