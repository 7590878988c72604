// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include "canvas/canvas.h"
#include "core/app_state.h"
#include "core/calendar_names.h"
#include "core/chart_figures.h"

namespace cyc {

// The chart's user coordinates on a page: x from 0 to DaysShown + 2, y from -1 (top) to 13,
// stretched over the printable area, so the chart's proportions follow the paper.
struct ChartPageScale {
    double left = 0;
    double top = -1;
    double right = 0;
    double bottom = 13;
};
ChartPageScale ChartPageScaleOf(const AppState& state);

// The month chart of `state` drawn for paper: the window's drawing with the paper's
// differences (wider bold lines, legend moved up, birth dates instead of names, the names
// block and the note at the bottom, no toolbar, no frames).
void DrawChartPage(Canvas& canvas, const AppState& state, const ChartFigures& figures,
                   const CalendarNames& names);

}  // namespace cyc
