// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/calendar/calendar_state.h"
#include "model/core/app_state.h"
#include "model/core/calendar_names.h"
#include "model/core/clock.h"
#include "model/core/colour.h"

namespace cyc {

// Ranges of the month and year choosers.
constexpr int kMonthScrollMin = 1;
constexpr int kMonthScrollMax = 12;
constexpr int kMonthScrollLargeStep = 3;
constexpr int kYearScrollMin = kEarliestYear;
constexpr int kYearScrollMax = kLatestYear;
constexpr int kYearScrollLargeStep = 10;

// What the month calendar shows, computed from the calendar's fields and the state alone;
// the drawing, the window and the printed page read it.
struct CalendarFigures {
    // The month shown. While a chart exists that is the chart's month; without one the
    // choosers rule, and a fresh opening first sets them to the current month.
    YearMonth shownMonth{};
    // The choosers' values for that month, kept in range.
    std::int16_t monthScroll = kMonthScrollMin;
    std::int16_t yearScroll = kNoChartYear;
    // The month and year choosers with their words, exactly when no chart exists.
    bool choosersVisible = false;
    int weekStartDay = 1;  // the weekday of the first column, 1 = Sunday
    int firstColumn = 1;   // the column of the month's first day
    int monthLength = 30;
    MonthGridTable grid{};
    std::string caption;  // the shown month, "mmmm yyyy"
    bool moonAvailable = false;
    Colour background = 0;
    int today = 0;  // the day of the shown month that is today, 0 when none is
    // Day labels with their marks, entry d for day d: the window's, and paper's with one
    // letter for slot 3.
    std::array<std::string, 32> dayLabel{};
    std::array<std::string, 32> paperDayLabel{};
};

CalendarFigures ComputeCalendarFigures(const CalendarState& calendar, const AppState& state,
                                       const Clock& clock, const CalendarNames& names);

// The window keeps what its figures chose: the shown month and its grid in the calendar's
// fields (its presses read them); later drawings follow the choosers.
void KeepShownMonth(const CalendarFigures& figures, CalendarState& calendar);

}  // namespace cyc
