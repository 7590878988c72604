#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Cyclarium developers
"""The month chart of `cyclarium-cli chart --month 2026-12 --birth 1964-11-18T09 --size
1920x1080` drawn with matplotlib, as a script a user might write: the yardstick for the
command-line tool's picture speed. Usage: chart_matplotlib.py OUTPUT.png"""
import math
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

DAYS = 31
DAYS_LIVED = 22658.625  # on 2026-12-01 0 h for a birth on 1964-11-18 9 h
CYCLES = [
    ("Physical", 23, "#000000", "-"),
    ("Emotional", 28, "#800000", "--"),
    ("Intellectual", 33, "#008000", ":"),
    ("Intuitional", 38, "#800080", "-"),
]


def value(period, day):
    return math.sin(2 * math.pi * (DAYS_LIVED + day) / period)


def main():
    figure = plt.figure(figsize=(19.2, 10.8), dpi=100, facecolor="#c0c0c0")
    axes = figure.add_axes([0.0, 0.2, 1.0, 0.72], facecolor="#c0c0c0")
    halves = [h / 2 for h in range(2 * DAYS + 1)]
    risky_lines = []
    for name, period, colour, style in CYCLES:
        axes.plot(halves, [value(period, d) for d in halves], color=colour, linestyle=style,
                  linewidth=1, label=name)
        letters = name[:2] if period == 33 else name[0]
        axes.text(0.1, value(period, 0), letters)
        axes.text(DAYS - 0.6, value(period, DAYS), letters)
        # Day d stands at x = d - 1; a risky day is one whose value is the first of a new sign.
        risky = [d + 1 for d in range(1, DAYS)
                 if (value(period, d - 1) < 0) != (value(period, d) < 0)]
        risky_lines.append(" ".join(str(d) for d in risky))
    axes.axhline(0, color="black", linewidth=1)
    axes.set_xlim(0, DAYS)
    axes.set_ylim(-1, 1)
    axes.set_xticks(range(0, DAYS + 1, 2))
    axes.set_yticks([y / 5 for y in range(-5, 6)])
    axes.grid(True, color="#0000ff", linewidth=1)
    axes.set_title("December 2026", fontweight="bold")
    figure.text(0.01, 0.95, "Born on: 1964 Nov 18  9 h")
    legend = axes.legend(loc="upper center", bbox_to_anchor=(0.5, -0.05), ncol=4, frameon=True)
    legend.get_frame().set_facecolor("#c0c0c0")
    figure.text(0.3, 0.05, "Risky Days:   " + "      ".join(risky_lines))
    figure.savefig(sys.argv[1], dpi=100, facecolor=figure.get_facecolor())


if __name__ == "__main__":
    main()
