// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include "draw/canvas.h"
#include "model/calendar/calendar_figures.h"
#include "model/core/surface.h"

namespace cyc {

// The calendar draws in user coordinates 0..9 across and down, whatever the window's size.
constexpr double kCalendarUnits = 9;
// The grid lines sit this far left of and above the whole-number cell corners.
constexpr double kCalendarGridShift = 0.05;

// Where a chooser control sits, in user units; its height (and a text box's width) stays
// as designed.
struct ChooserPlace {
    double left;
    double top;
    double width;  // 0: the designed width
};
constexpr ChooserPlace kMonthScrollPlace{1, 8, 3};
constexpr ChooserPlace kMonthTextPlace{3, 7.1, 0};
constexpr ChooserPlace kYearScrollPlace{5, 8, 3};
constexpr ChooserPlace kYearTextPlace{7, 7.1, 0};

// The window's font for a drawing surface: the desktop font at its usual size, growing
// with the day cells when the window is made large.
FontSpec CalendarFont(const Canvas& canvas);

// Draws the month calendar of `figures`: the background, the grid, the weekday header,
// the choosers' words or the month's title, and the day labels, marked days in blue and
// today in bold dark red. In a window or a picture the grid looks pressed in and the
// labels fit their cells; paper gets a plain grey grid on an uncleared page, the month's
// title always, no choosers' words and one-letter marks for slot 3.
void DrawCalendar(Canvas& canvas, const CalendarFigures& figures,
                  Surface surface = Surface::Picture);

}  // namespace cyc
