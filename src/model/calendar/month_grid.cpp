// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/calendar/month_grid.h"

#include "model/core/dates.h"

namespace cyc {

// Maps a month onto the 6 x 7 calendar grid. The weekday of the month's first day and the chosen
// week start give the column of day 1; each later day's cell follows by counting cells row by row
// from there. WeekStartDay turns the state's week option into a weekday. FirstColumn and
// MonthLength feed MonthGrid, which writes day numbers into a table that is zero everywhere else.
int FirstWeekday(YearMonth month) {
    return WeekdayOf(MakeDate(month.Year, month.Month, 1));
}

int MonthLength(YearMonth month) {
    // Dates subtract to a count of days, so the month's length is the gap between its first day
    // and the following month's first day.
    return MakeDate(month.Year, month.Month + 1, 1) - MakeDate(month.Year, month.Month, 1);
}

int WeekStartDay(const AppState& state) {
    switch (state.FirstDayOfWeek) {
        case WeekStart::Monday:
            return 2;
        case WeekStart::Locale:
            return state.LocaleFirstWeekday >= 1 && state.LocaleFirstWeekday <= 7
                       ? state.LocaleFirstWeekday
                       : 1;
        case WeekStart::Sunday:
            break;
    }
    return 1;
}

int WeekdayInColumn(int column, int weekStartDay) {
    // Example: a Monday start (2) and column 7 give (1 + 6) % 7 + 1 = 1, Sunday.
    return (weekStartDay - 1 + column - 1) % kCalendarColumns + 1;
}

int FirstColumn(YearMonth month, int weekStartDay) {
    // Adding kCalendarColumns keeps the dividend non-negative. Example: a Sunday first day (1)
    // with a Monday start (2) gives (1 - 2 + 7) % 7 + 1 = 7.
    return (FirstWeekday(month) - weekStartDay + kCalendarColumns) % kCalendarColumns + 1;
}

GridCell CellOfDay(int firstColumn, int day) {
    const int k = firstColumn + day - 1;
    // Example: firstColumn 7 and day 2 give k = 8, so row 2, column 1.
    return {(k - 1) / kCalendarColumns + 1, (k - 1) % kCalendarColumns + 1};
}

MonthGridTable MonthGrid(YearMonth month, int weekStartDay) {
    MonthGridTable grid{};
    const int first = FirstColumn(month, weekStartDay);
    const int length = MonthLength(month);
    for (int day = 1; day <= length; ++day) {
        const GridCell cell = CellOfDay(first, day);
        grid[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)] =
            static_cast<std::int16_t>(day);
    }
    return grid;
}

}  // namespace cyc
