// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

namespace cyc {

// Where the chart's drawing differs between the window and paper. The window takes the
// defaults; a printed page moves the legend up to make room for the names and the note,
// draws bold lines twice as wide so they stay bold at the printer's resolution, and
// always writes the birth dates (the names go into a block of their own).
struct ChartLook {
    int boldPenWidth = 2;
    double personLineX = 0.2;
    // Paper writes "Born on: " with the date even when the names came from the book.
    bool birthDatesAlways = false;
    double cyclesY = 10.3;
    double legendSampleY = 10.4;
    double legendNameY = 10.5;
    double firstZodiacY = -1.2;
    // Horizontal grid lines and axes end at the last day rather than the surface's width.
    bool linesEndAtLastDay = false;
    // An odd month's last day gets a label of its own, which the grid's steps skip.
    bool labelOddLastDay = false;
    // Text and the axis take a light ink on a dark chart background; paper is white
    // whatever the background, so its ink stays as given.
    bool inkFollowsBackground = true;
};

inline ChartLook PaperChartLook() {
    ChartLook look;
    look.boldPenWidth = 4;
    look.personLineX = 0;
    look.birthDatesAlways = true;
    look.cyclesY = 10.1;
    look.legendSampleY = 10.2;
    look.legendNameY = 10.3;
    look.firstZodiacY = -0.6;
    look.linesEndAtLastDay = true;
    look.labelOddLastDay = true;
    look.inkFollowsBackground = false;
    return look;
}

}  // namespace cyc
