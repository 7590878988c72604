#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Cyclarium developers
# Builds the libFuzzer targets (clang) and runs each for a while, seeded with inputs that
# reach the long-file paths. Usage: tools/fuzz.sh [seconds per target, default 30]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target settings_reader_fuzz birth_list_fuzz
corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
python3 tools/fuzz/make_seeds.py "$corpus"
for target in settings_reader_fuzz birth_list_fuzz; do
  echo "== $target, ${seconds} s"
  "build-fuzz/fuzz/$target" -max_total_time="$seconds" -max_len=6000000 -rss_limit_mb=4096 \
    -print_final_stats=1 "$corpus/$target" 2>"$corpus/$target.log" || { tail -n 60 "$corpus/$target.log"; exit 1; }
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$corpus/$target.log"
done
