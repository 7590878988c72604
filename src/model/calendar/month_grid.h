// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include "model/calendar/calendar_state.h"
#include "model/core/app_state.h"

namespace cyc {

struct GridCell {
    int row = 0;     // 1..6
    int column = 0;  // 1..7, Sunday first
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// Weekday of the month's first day: 1 = Sunday ... 7 = Saturday.
int FirstWeekday(YearMonth month);

// Days in the month, 28 to 31.
int MonthLength(YearMonth month);

// The cell of `day` (1-based) in a month whose first day falls on `firstWeekday`; the 42
// cells are counted row by row.
GridCell CellOfDay(int firstWeekday, int day);

// The 6 x 7 table of day numbers, 0 in the cells before the first and after the last day.
MonthGridTable MonthGrid(YearMonth month);

}  // namespace cyc
