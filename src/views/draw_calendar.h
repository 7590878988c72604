// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>

#include "canvas/canvas.h"
#include "core/app_state.h"
#include "core/calendar_names.h"
#include "core/clock.h"
#include "views/calendar_state.h"

namespace cyc {

// The calendar draws in user coordinates 0..9 across and down, whatever the window's size.
constexpr double kCalendarUnits = 9;
// The grid lines sit this far left of and above the whole-number cell corners.
constexpr double kCalendarGridShift = 0.05;

// Ranges of the month and year choosers.
constexpr int kMonthScrollMin = 1;
constexpr int kMonthScrollMax = 12;
constexpr int kMonthScrollLargeStep = 3;
constexpr int kYearScrollMin = kEarliestYear;
constexpr int kYearScrollMax = kLatestYear;
constexpr int kYearScrollLargeStep = 10;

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

// What a drawing tells the window about its controls.
struct CalendarDrawResult {
    std::string caption;           // the shown month, "mmmm yyyy"
    bool choosersVisible = false;  // the month and year choosers with their text boxes
    bool moonAvailable = false;    // the lunar phase item is enabled
};

// The calendar's background. A colour outside 0..0xFFFFFF (a damaged settings file) is
// replaced by light grey, and the replacement is kept.
Colour CalendarBackground(AppState& state);

// Decides the month the calendar shows and sets CalendarOpenMode to 2. While a chart
// exists that is the chart's month. Without one the choosers rule; a fresh opening from
// the chart window first sets them to the current month. Returns whether the choosers
// are shown, which is exactly when no chart exists.
bool ChooseShownMonth(CalendarState& calendar, AppState& state, const Clock& clock);

// The window's font for a drawing surface: the desktop font at its usual size, growing
// with the day cells when the window is made large.
FontSpec CalendarFont(const Canvas& canvas);

// The weekday names above the grid's columns, "Sun" to "Sat".
void DrawCalendarWeekdays(Canvas& canvas);

// Draws the month calendar: background, sunken grid, weekday header, the choosers' words
// or the month title, and the day labels with their marks (blue), today in bold dark red.
// Fills ShownMonth, FirstWeekday, MonthLength and MonthGrid.
CalendarDrawResult DrawCalendar(Canvas& canvas, CalendarState& calendar, AppState& state,
                                const Clock& clock, const CalendarNames& names);

}  // namespace cyc
