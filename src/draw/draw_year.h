// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>

#include "draw/canvas.h"
#include "model/calendar/year_figures.h"
#include "model/core/app_state.h"
#include "model/core/calendar_names.h"
#include "model/core/surface.h"

namespace cyc {

// What the entire-year window shows: twelve small charts or twelve small calendars.
enum class YearMode { Charts, Calendars };

// The year view writes in Times New Roman, 8 points, at every drawing.
FontSpec YearFont();

// "Year 2024": the window caption, also while no chart exists ("Year 0101").
std::string YearCaption(const AppState& state);

// Draws the whole year of `figures` for the first person. Without a chart it draws
// nothing, so that the last picture stays. Where the year is drawn:
// - a picture (a file, a test) at the designed text size;
// - the year window, whose text grows when the window is larger than designed;
// - paper, where the surface is not cleared and the drawing leaves margins on the right
//   and at the bottom of the page.
void DrawYear(Canvas& canvas, const YearFigures& figures, const AppState& state,
              const CalendarNames& names, YearMode mode, Surface surface = Surface::Picture);
// The same, computing the figures first.
void DrawYear(Canvas& canvas, const AppState& state, const CalendarNames& names, YearMode mode,
              Surface surface = Surface::Picture);

}  // namespace cyc
