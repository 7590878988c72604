/*
 * Lays out a month on the calendar's 6 by 7 grid, Sunday first, and builds each day's text. That
 * text is the day number plus a mark for every slot whose cycle changes sign that day, read from
 * the chart's last drawing.
 */
#include "views/month_grid.h"

#include "core/cycle_math.h"
#include "core/dates.h"

namespace cyc {

int FirstWeekday(YearMonth month) {
    return WeekdayOf(MakeDate(month.Year, month.Month, 1));
}

int MonthLength(YearMonth month) {
    return MakeDate(month.Year, month.Month + 1, 1) - MakeDate(month.Year, month.Month, 1);
}

GridCell CellOfDay(int firstWeekday, int day) {
    // k is the day's place among the 42 cells counted from 1; e.g. a month starting on Wednesday
    // (4): day 1 gives k = 4, row 1 column 4, and day 5 gives k = 8, row 2 column 1.
    const int k = firstWeekday + day - 1;
    return {(k - 1) / kCalendarColumns + 1, (k - 1) % kCalendarColumns + 1};
}

MonthGridTable MonthGrid(YearMonth month) {
    MonthGridTable grid{};
    const int first = FirstWeekday(month);
    const int length = MonthLength(month);
    for (int day = 1; day <= length; ++day) {
        const GridCell cell = CellOfDay(first, day);
        grid[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)] =
            static_cast<std::int16_t>(day);
    }
    return grid;
}

std::string SlotMarkLetters(const AppState& state, int slot) {
    if (slot == 4) return "Iu";
    const std::string& name = state.CycleName[static_cast<std::size_t>(slot)];
    // Slot 3 takes two letters of its name, every other slot one.
    return name.substr(0, slot == 3 ? 2 : 1);
}

std::string CalendarDayLabel(const AppState& state, int day) {
    std::string label = " " + std::to_string(day);
    // Entry day - 1 says whether a sign change happens during the day; entry day is the
    // value at its end, so the last usable day is one short of the arrays' end.
    if (!state.HasChart() || state.RiskyDaysOn == 0 || day < 1 || day >= kDayArraySize) {
        return label;
    }
    const auto before = static_cast<std::size_t>(day - 1);
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        // A -1 in the entry for the day before means this slot's cycle does not change sign during
        // the day.
        if (state.RiskyDay[static_cast<std::size_t>(slot)][before] == -1) continue;
        label += SlotMarkLetters(state, slot);
        label += CycleRisesDuringDay(state, slot, day) ? '+' : '-';
    }
    return label;
}

bool IsMarkedLabel(std::string_view label) {
    return !label.empty() && (label.back() == '+' || label.back() == '-');
}

}  // namespace cyc
