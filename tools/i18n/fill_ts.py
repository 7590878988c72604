#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Cyclarium developers
"""Writes the texts of a language's table (de_texts.py) into its .ts file after lupdate.

    tools/i18n/fill_ts.py translations/cyclarium_de.ts tools/i18n/de_texts.py

Entries the table does not know stay unfinished, and are listed, so that lrelease and the
translation test show what is missing. Linguist can edit the .ts file as well; this script
only fills in, it never clears a translation that is there.
"""
import html
import re
import runpy
import sys

MESSAGE = re.compile(r"(<message[^>]*>)(.*?)(</message>)", re.S)
CONTEXT = re.compile(r"<context>\s*<name>(.*?)</name>(.*?)</context>", re.S)


def decode(raw):
    raw = re.sub(r'<byte value="x([0-9a-fA-F]+)"/>', lambda m: chr(int(m.group(1), 16)), raw)
    return html.unescape(raw)


def encode(text):
    text = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    text = text.replace("'", "&apos;").replace('"', "&quot;")
    return text.replace("\r", '<byte value="xd"/>')


def main(ts_path, table_path):
    table = runpy.run_path(table_path)["TEXTS"]
    text = open(ts_path, encoding="utf-8").read()
    missing = []

    def fill_context(match):
        name = decode(match.group(1))
        texts = table.get(name, {})

        def fill_message(m):
            body = m.group(2)
            source = decode(re.search(r"<source>(.*?)</source>", body, re.S).group(1))
            comment = re.search(r"<comment>(.*?)</comment>", body, re.S)
            key = (source, decode(comment.group(1))) if comment else source
            translation = texts.get(key)
            current = re.search(r"<translation([^>]*)>(.*?)</translation>", body, re.S)
            if 'type="vanished"' in current.group(1) or 'type="obsolete"' in current.group(1):
                return m.group(0)
            if translation is None:
                if current.group(2) == "":
                    missing.append((name, key))
                return m.group(0)
            body = body[: current.start()] + "<translation>" + encode(translation) + \
                "</translation>" + body[current.end():]
            return m.group(1) + body + m.group(3)

        return match.group(0).replace(match.group(2), MESSAGE.sub(fill_message, match.group(2)))

    text = CONTEXT.sub(fill_context, text)
    open(ts_path, "w", encoding="utf-8").write(text)
    for name, key in missing:
        print(f"unfinished: {name}: {key!r}", file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
