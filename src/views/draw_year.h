// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>

#include "canvas/canvas.h"
#include "core/app_state.h"
#include "core/calendar_names.h"

namespace cyc {

// What the entire-year window shows: twelve small charts or twelve small calendars.
enum class YearMode { Charts, Calendars };

// The year view writes in Times New Roman, 8 points, at every drawing.
FontSpec YearFont();

// "Year 2024": the window caption, also while no chart exists ("Year 0101").
std::string YearCaption(const AppState& state);

// A background colour outside 0..0xFFFFFF (only a damaged settings file gives one) is
// replaced by white, and the replacement stays in the state. Returns the colour to use.
Colour CheckYearBackColor(AppState& state);

// The label of a day in the year's calendars: a blank, the day number, then for each slot
// whose cycle changes sign during that day its letters and "+" (entering the positive
// phase) or "-" (entering the negative phase), for example " 13P-In+". Computed for the
// first person from the cycle formulas, whatever the chart shows; no Iu in the I-Ching
// family.
std::string YearCalendarDayLabel(const AppState& state, int year, int month, int day);

// Draws the whole year of ChartMonth's year for the first person. Without a chart it
// draws nothing, so that the last picture stays. The secondary curves to show are read
// from the chart window's Sec, Passion, Wisdom and Mastery check marks.
// Where the year is drawn:
// - a picture (a file, a test) at the designed text size;
// - the year window, whose text grows when the window is larger than designed;
// - paper, where the surface is not cleared and the drawing leaves margins on the right
//   and at the bottom of the page.
enum class YearSurface { Picture, Window, Paper };
void DrawYear(Canvas& canvas, AppState& state, const CalendarNames& names, YearMode mode,
              YearSurface surface = YearSurface::Picture);

}  // namespace cyc
