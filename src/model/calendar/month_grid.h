// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include "model/calendar/calendar_state.h"
#include "model/core/app_state.h"

namespace cyc {

struct GridCell {
    int row = 0;     // 1..6
    int column = 0;  // 1..7, the week's first day in column 1
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// Weekday of the month's first day: 1 = Sunday ... 7 = Saturday.
int FirstWeekday(YearMonth month);

// Days in the month, 28 to 31.
int MonthLength(YearMonth month);

// The weekday in the calendars' first column (1 = Sunday ... 7 = Saturday) as the state's
// week option gives it; a locale weekday out of range counts as Sunday.
int WeekStartDay(const AppState& state);

// The weekday shown in `column` (1..7) of a week starting on `weekStartDay`.
int WeekdayInColumn(int column, int weekStartDay);

// The column (1..7) of the month's first day in a week starting on `weekStartDay`.
int FirstColumn(YearMonth month, int weekStartDay);

// The cell of `day` (1-based) in a month whose first day lies in column `firstColumn`; the
// 42 cells are counted row by row.
GridCell CellOfDay(int firstColumn, int day);

// The 6 x 7 table of day numbers, 0 in the cells before the first and after the last day.
MonthGridTable MonthGrid(YearMonth month, int weekStartDay = 1);

}  // namespace cyc
