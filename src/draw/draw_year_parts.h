// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

// Pieces shared by the two modes of the year drawing; not for use outside draw_year*.cpp.

#include "draw/canvas.h"
#include "model/calendar/year_figures.h"
#include "model/core/app_state.h"
#include "model/core/calendar_names.h"

namespace cyc::year_parts {

// "Born on: 1964 Nov 18  9 h", ending with a line break; the name from the date book
// follows on the next line at `nameX` when the dates were taken from the book.
void WriteBornOnLine(Canvas& canvas, const AppState& state, const CalendarNames& names,
                     double nameX);

void DrawYearCharts(Canvas& canvas, const YearFigures& figures, const AppState& state,
                    const CalendarNames& names, bool onPaper);
void DrawYearCalendars(Canvas& canvas, const YearFigures& figures, const AppState& state,
                       const CalendarNames& names, bool onPaper);

}  // namespace cyc::year_parts
