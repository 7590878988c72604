#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Cyclarium developers
"""Checks each translations/cyclarium_<lang>.ts against the sources.

    translations_complete.py LUPDATE LRELEASE SOURCE_DIR [LUPDATE OPTIONS...]

lupdate runs on a copy of each file, so that texts added to or removed from the sources since
the file was last updated show up as unfinished or vanished entries; every entry must be
translated and none vanished, and lrelease must report no unfinished translation.
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile


def main(lupdate, lrelease, source_dir, *options):
    failures = []
    files = sorted(glob.glob(os.path.join(source_dir, "translations", "cyclarium_*.ts")))
    if not files:
        print("no translation files found", file=sys.stderr)
        return 1
    with tempfile.TemporaryDirectory() as scratch:
        for ts in files:
            copy = os.path.join(scratch, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            subprocess.run([lupdate, *options, os.path.join(source_dir, "src"), "-ts", copy],
                           check=True, cwd=source_dir, stdout=subprocess.DEVNULL)
            text = open(copy, encoding="utf-8").read()
            for message in re.findall(r"<message[^>]*>.*?</message>", text, re.S):
                kind = re.search(r'<translation(?: type="(\w+)")?', message).group(1)
                if kind in ("unfinished", "vanished", "obsolete"):
                    source = re.search(r"<source>(.*?)</source>", message, re.S).group(1)
                    failures.append(f"{os.path.basename(ts)}: {kind}: {source}")
            release = subprocess.run([lrelease, ts, "-qm", os.path.join(scratch, "out.qm")],
                                     check=True, capture_output=True, text=True).stdout
            counts = re.search(r"(\d+) finished and (\d+) unfinished", release)
            if not counts or counts.group(2) != "0":
                failures.append(f"{os.path.basename(ts)}: lrelease says: {release.strip()}")
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
