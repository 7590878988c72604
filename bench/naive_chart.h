// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

class QPainter;

namespace cyc::bench {

// The month chart as a straightforward QPainter program would draw it: everything computed
// and laid out again at each call, with no canvas in between and nothing kept. It is the
// yardstick the program's own drawing is measured against, so it draws what the chart
// window shows for one person in December 2026: background, grid, axis and day numbers,
// the four curves with their styles and end labels, the header, the legend with the risky
// days, and the sunken frames, in the same colours and a font that grows with the window.
void DrawNaiveChart(QPainter& painter, int width, int height);

}  // namespace cyc::bench
