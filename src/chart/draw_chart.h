// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include "canvas/canvas.h"
#include "chart/chart_look.h"
#include "core/app_state.h"
#include "core/calendar_names.h"
#include "core/chart_figures.h"
#include "core/chart_frame.h"

namespace cyc {

// The font the chart writes in; an empty family is the desktop's user-interface font.
FontSpec ChartFont();
// The chart font on a window's canvas: ChartFont() grown with a window larger than
// designed. The readout writes in it too.
FontSpec WindowChartFont(const Canvas& canvas);

struct ChartDrawOptions {
    // Set while the window's picture is printed or copied: no sunken frames.
    bool captureMode = false;
    // Set for the window: text grows with a window larger than designed.
    bool scaleTextWithWindow = false;
};

// The chart's frame on `canvas`, and the same frame given to the canvas as its scale.
ChartFrame ChartFrameOf(const Canvas& canvas, const AppState& state);
void SetChartScale(Canvas& canvas, const ChartFrame& frame);

// Redraws the whole month chart from the state and what it shows.
void DrawChart(Canvas& canvas, const AppState& state, const ChartFigures& figures,
               const CalendarNames& names, const ChartDrawOptions& options = {});
// The same, computing the figures first.
void DrawChart(Canvas& canvas, const AppState& state, const CalendarNames& names,
               const ChartDrawOptions& options = {});

void DrawGrid(Canvas& canvas, const AppState& state, const ChartFigures& figures,
              const ChartLook& look = {});
void DrawDayAxis(Canvas& canvas, const AppState& state, const ChartFigures& figures,
                 const ChartLook& look = {});
void DrawSunkenFrames(Canvas& canvas, const AppState& state, const ChartFrame& frame, Colour dark,
                      Colour light);

}  // namespace cyc
