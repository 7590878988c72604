#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Cyclarium developers
"""Every help page has its translation in each language folder, with the same anchors and the
same links, and every link inside the help leads to a page and anchor that exist.

Usage: help_pages_agree.py HELP_FOLDER
"""
import sys
from html.parser import HTMLParser
from pathlib import Path


class PageParts(HTMLParser):
    def __init__(self):
        super().__init__()
        self.anchors = set()
        self.links = []

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        for key in ("id", "name"):
            if key in attrs and tag in ("a", "h1", "h2", "h3", "p", "div", "span", "table"):
                self.anchors.add(attrs[key])
        if tag == "a" and "href" in attrs:
            self.links.append(attrs["href"])
        if tag == "link" and "href" in attrs:
            self.links.append(attrs["href"])


def parts(path):
    parser = PageParts()
    parser.feed(path.read_text(encoding="utf-8"))
    return parser


def check_links(folder, pages, problems):
    for name, page in pages.items():
        for link in page.links:
            if "://" in link or link.startswith("mailto:"):
                continue
            target, _, anchor = link.partition("#")
            target = target or name
            if not (folder / target).exists() and not (folder.parent / target).exists():
                problems.append(f"{folder.name}/{name}: link to missing {target}")
            elif anchor and target in pages and anchor not in pages[target].anchors:
                problems.append(f"{folder.name}/{name}: link to missing anchor {link}")


def main():
    help_folder = Path(sys.argv[1])
    english = {p.name: parts(p) for p in sorted(help_folder.glob("*.html"))}
    problems = []
    check_links(help_folder, english, problems)
    languages = [d for d in sorted(help_folder.iterdir()) if d.is_dir()]
    if not languages:
        problems.append("no translated help found")
    for folder in languages:
        translated = {p.name: parts(p) for p in sorted(folder.glob("*.html"))}
        for name, page in english.items():
            if name not in translated:
                problems.append(f"{folder.name}/{name}: missing")
                continue
            other = translated[name]
            if other.anchors != page.anchors:
                problems.append(f"{folder.name}/{name}: anchors differ: "
                                f"{sorted(page.anchors ^ other.anchors)}")
            if sorted(other.links) != sorted(page.links):
                problems.append(f"{folder.name}/{name}: links differ: "
                                f"{sorted(set(page.links) ^ set(other.links))}")
        for name in translated:
            if name not in english:
                problems.append(f"{folder.name}/{name}: no English page")
        check_links(folder, translated, problems)
    for problem in problems:
        print(problem)
    print(f"{len(english)} pages, {len(languages)} translation(s), {len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
