#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Cyclarium developers
"""Writes starting inputs for the fuzz targets into DIR/<target>/.

Small valid files let the fuzzer start from the formats; the long ones take it straight
to the paths that short inputs never reach: a birth list past its 998 entries and a
settings file of several megabytes.
"""
import os
import sys

CRLF = "\r\n"


def settings_records():
    # What the program writes after its defaults, one eight-digit record a line.
    values = [12632256, 0, 128, 32768, 16711680, 0, 1, 2, 0, 2, 1, 1, 1, 1, 1, 0,
              1964, 11, 18, 9, 2026, 12, 13, 15, 0, 0, 23000000, 28000000, 33000000,
              0, 0, 0, 0, 8388736, 0, 1, 38000000]
    return "".join(f"{v:08d}{CRLF}" for v in values) + CRLF


def birth_line(index):
    name = f"Person {index:04d} M\u00fcller".encode("cp1252")
    year = 1900 + index % 120
    month = 1 + index % 12
    day = 1 + index % 28
    hour = index % 25
    return name.ljust(40, b" ")[:40] + f"{year:04d}{month:02d}{day:02d}{hour:02d}".encode() + b"\r\n"


def write(path, data):
    with open(path, "wb") as out:
        out.write(data if isinstance(data, bytes) else data.encode("latin-1"))


def main():
    root = sys.argv[1]
    settings = os.path.join(root, "settings_reader_fuzz")
    book = os.path.join(root, "birth_list_fuzz")
    os.makedirs(settings, exist_ok=True)
    os.makedirs(book, exist_ok=True)

    records = settings_records()
    write(os.path.join(settings, "defaults.ini"), records)
    write(os.path.join(settings, "short.ini"), records[:100])
    # Five megabytes: the whole record set, then lines that never end the file early.
    filler = ("99999999" + CRLF) * (5 * 1024 * 1024 // 10)
    write(os.path.join(settings, "five-megabytes.ini"), records + filler)

    write(os.path.join(book, "three.lst"), b"".join(birth_line(i) for i in range(3)))
    write(os.path.join(book, "full-book.lst"), b"".join(birth_line(i) for i in range(998)))
    write(os.path.join(book, "past-the-end.lst"), b"".join(birth_line(i) for i in range(1005)))


if __name__ == "__main__":
    main()
