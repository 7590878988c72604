// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/core/app_state.h"
#include "model/core/colour.h"

namespace cyc {

// One curve of the year's charts.
struct YearCurve {
    int slot;       // colour, style and legend column
    bool averaged;  // a secondary cycle: the average of the slot and its partner
    std::string label;
};

// One month of the year, for the first person.
struct YearMonthFigures {
    int length = 0;
    int firstColumn = 1;  // the column of the month's first day
    // For each of the year's curves, in their order, the value at the start of every day
    // from the first to the start of the next month (length + 1 values).
    std::vector<std::vector<double>> curveValues;
    // Entry d: the calendar label of day d, as YearCalendarDayLabel gives it.
    std::array<std::string, 32> dayLabel{};
};

// What the entire-year view shows, computed from the state alone: the year of ChartMonth,
// the curves shown (in secondary mode the secondary cycles the chart shows), each month's
// values and day labels, the background.
struct YearFigures {
    int year = 0;
    std::vector<YearCurve> curves;
    std::array<YearMonthFigures, 13> months{};  // entries 1..12
    Colour background = 0;
    int weekStartDay = 1;  // the weekday of the calendars' first column, 1 = Sunday
};

YearFigures ComputeYearFigures(const AppState& state);

// The label of a day in the year's calendars: a blank, the day number, then for each slot
// whose cycle changes sign during that day its letters and "+" (entering the positive
// phase) or "-" (entering the negative phase), for example " 13P-In+". Computed for the
// first person from the cycle formulas, whatever the chart shows; no Iu in the I-Ching
// family.
std::string YearCalendarDayLabel(const AppState& state, int year, int month, int day);

}  // namespace cyc
