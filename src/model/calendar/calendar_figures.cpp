// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/calendar/calendar_figures.h"

#include <algorithm>

#include "model/calendar/month_grid.h"
#include "model/core/calendar_marks.h"
#include "model/core/chart_figures.h"
#include "model/core/date_format.h"
#include "model/core/dates.h"
#include "model/core/moon_phase.h"
#include "model/core/view_colours.h"

namespace cyc {
namespace {

// Clamped while still an int, so a value beyond the bounds is pulled into range before the
// narrowing cast.
std::int16_t Clamp16(int value, int low, int high) {
    return static_cast<std::int16_t>(std::clamp(value, low, high));
}

// Sets shownMonth, the two scroll values and choosersVisible, which every other figure in
// ComputeCalendarFigures is derived from.
void ChooseShownMonth(CalendarFigures& figures, const CalendarState& calendar,
                      const AppState& state, const Clock& clock) {
    // With a chart the choosers stay hidden (choosersVisible keeps its false) and only mirror the
    // chart's start month, clamped; the shown month itself takes the start date unclamped.
    if (state.HasChart()) {
        const CivilDate start = CivilFromDate(state.ChartStart());
        figures.yearScroll = Clamp16(start.year, kYearScrollMin, kYearScrollMax);
        figures.monthScroll = Clamp16(start.month, kMonthScrollMin, kMonthScrollMax);
        figures.shownMonth = {static_cast<std::int16_t>(start.year),
                              static_cast<std::int16_t>(start.month)};
        return;
    }
    figures.yearScroll = calendar.YearScroll;
    figures.monthScroll = calendar.MonthScroll;
    // A fresh opening replaces the kept chooser values with the clock's month; KeepShownMonth
    // clears the flag, so this happens only until the window keeps its figures.
    if (calendar.StartAtToday) {
        const Moment now = clock.Now();
        figures.yearScroll = static_cast<std::int16_t>(now.year);
        figures.monthScroll = static_cast<std::int16_t>(now.month);
    }
    // The choosers cannot leave their ranges; neither can a value kept for them.
    figures.yearScroll = Clamp16(figures.yearScroll, kYearScrollMin, kYearScrollMax);
    figures.monthScroll = Clamp16(figures.monthScroll, kMonthScrollMin, kMonthScrollMax);
    figures.shownMonth = {figures.yearScroll, figures.monthScroll};
    figures.choosersVisible = true;
}

}  // namespace

CalendarFigures ComputeCalendarFigures(const CalendarState& calendar, const AppState& state,
                                       const Clock& clock, const CalendarNames& names) {
    CalendarFigures figures;
    // Must come first: the grid, caption, moon check, today and labels below all read the month
    // chosen here.
    ChooseShownMonth(figures, calendar, state, clock);
    const YearMonth month = figures.shownMonth;
    figures.weekStartDay = WeekStartDay(state);
    figures.firstColumn = FirstColumn(month, figures.weekStartDay);
    figures.monthLength = MonthLength(month);
    figures.grid = MonthGrid(month, figures.weekStartDay);
    figures.caption = FormatMonthYear(MakeDate(month.Year, month.Month, 1), names);
    figures.moonAvailable = MoonPhaseAvailable(month.Year);
    figures.background = CalendarBackground(state);
    const Moment now = clock.Now();
    // today stays 0 unless the clock's year and month are the shown ones, so no cell is marked in
    // any other month.
    if (now.year == month.Year && now.month == month.Month) figures.today = now.day;
    const ChartFigures chart = ComputeChartFigures(state);
    // Day d fills entry d for days 1 to monthLength; entry 0 and entries past the month's end stay
    // empty strings.
    for (int day = 1; day <= figures.monthLength; ++day) {
        const auto i = static_cast<std::size_t>(day);
        figures.dayLabel[i] = CalendarDayLabel(state, chart, day);
        figures.paperDayLabel[i] = CalendarDayLabel(state, chart, day, true);
    }
    return figures;
}

// Takes figures from ComputeCalendarFigures; clearing StartAtToday makes the next computation read
// the kept chooser values instead of jumping back to the current month.
void KeepShownMonth(const CalendarFigures& figures, CalendarState& calendar) {
    calendar.ShownMonth = figures.shownMonth;
    calendar.MonthScroll = figures.monthScroll;
    calendar.YearScroll = figures.yearScroll;
    calendar.FirstColumn = static_cast<std::int16_t>(figures.firstColumn);
    calendar.MonthLength = static_cast<std::int16_t>(figures.monthLength);
    calendar.MonthGrid = figures.grid;
    calendar.StartAtToday = false;
}

}  // namespace cyc
