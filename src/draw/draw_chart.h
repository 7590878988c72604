// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include "draw/canvas.h"
#include "model/commands/chart_look.h"
#include "model/core/app_state.h"
#include "model/core/calendar_names.h"
#include "model/core/chart_figures.h"
#include "model/core/chart_frame.h"

namespace cyc {

// The font the chart writes in; an empty family is the desktop's user-interface font.
FontSpec ChartFont();
// The chart font in `frame`: ChartFont() grown as the frame's text. The readout writes in
// it too.
FontSpec ChartFontIn(const ChartFrame& frame);

// The chart's frame on `canvas` for `surface`, and a frame given to the canvas as its
// scale.
ChartFrame ChartFrameOf(const Canvas& canvas, const AppState& state,
                        Surface surface = Surface::Window);
void SetChartScale(Canvas& canvas, const ChartFrame& frame);

// Draws the whole month chart from the state and what it shows, in `frame`, which says
// the surface. A window gets the sunken frames and the empty chart's hint; a picture is
// the window's without them. Paper leaves the page uncleared, draws the header first and
// the curves over it, moves the legend up to make room for the names block and the note
// at the bottom, draws bold lines twice as wide so they stay bold at the printer's
// resolution and always writes the birth dates.
void DrawChart(Canvas& canvas, const AppState& state, const ChartFigures& figures,
               const CalendarNames& names, const ChartFrame& frame);
// The same in the frame of `surface` on the canvas.
void DrawChart(Canvas& canvas, const AppState& state, const ChartFigures& figures,
               const CalendarNames& names, Surface surface = Surface::Picture);
// The same, computing the figures first.
void DrawChart(Canvas& canvas, const AppState& state, const CalendarNames& names,
               Surface surface = Surface::Picture);

void DrawGrid(Canvas& canvas, const AppState& state, const ChartFigures& figures,
              const ChartLook& look = {});
void DrawDayAxis(Canvas& canvas, const AppState& state, const ChartFigures& figures,
                 const ChartLook& look = {});
void DrawSunkenFrames(Canvas& canvas, const AppState& state, const ChartFrame& frame, Colour dark,
                      Colour light);

}  // namespace cyc
