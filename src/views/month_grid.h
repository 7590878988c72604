#pragma once

#include <string>
#include <string_view>

#include "core/app_state.h"
#include "views/calendar_state.h"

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

// The letters that mark a slot's sign change: P, E, In and Iu in the primary family,
// A, S, Sp in the I-Ching family (taken from the slot names).
std::string SlotMarkLetters(const AppState& state, int slot);

// The calendar text of `day` of the chart's month: a blank and the day number, then for
// each slot that changes sign during the day its letters and "+" (entering its positive
// phase) or "-", in slot order, for example " 12P+In-". The marks come from the chart's
// last drawing (DayValue and RiskyDay) and appear only while a chart is shown with risky
// days on; otherwise the label is just the number.
std::string CalendarDayLabel(const AppState& state, int day);

// A label that carries at least one mark.
bool IsMarkedLabel(std::string_view label);

}  // namespace cyc
