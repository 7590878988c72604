#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Cyclarium developers
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (Debug) into
# build-asan/ and runs the whole test suite there; any finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --preset asan -j "$(nproc)"
