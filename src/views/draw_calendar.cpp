// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "views/draw_calendar.h"

#include <algorithm>
#include <array>

#include "canvas/fitted_text.h"
#include "core/calendar_marks.h"
#include "core/chart_figures.h"
#include "core/date_format.h"
#include "core/dates.h"
#include "core/moon_phase.h"
#include "views/month_grid.h"

namespace cyc {
namespace {

constexpr std::array<const char*, 8> kWeekdayHeader = {"",    "Sun", "Mon", "Tue",
                                                       "Wed", "Thu", "Fri", "Sat"};

constexpr double kDefaultPointSize = 8.25;
constexpr double kLargestPointSize = 15;

std::int16_t Clamp16(int value, int low, int high) {
    return static_cast<std::int16_t>(std::clamp(value, low, high));
}

void DrawGrid(Canvas& canvas) {
    constexpr double d = kCalendarGridShift;
    const Colour dark = Palette(8);
    const Colour light = Palette(15);
    canvas.SetPenWidth(1);
    for (int i = 1; i <= 7; ++i) canvas.Line({i - d, 1 - d}, {i - d, 7 - d}, dark);
    for (int i = 1; i <= 6; ++i) canvas.Line({1 - d, i - d}, {8 - d, i - d}, dark);
    // Dark on the upper left, white on the lower right: the grid looks pressed in.
    canvas.SetPenWidth(2);
    canvas.Line({1 - d, 1 - d}, {1 - d, 7 - d}, dark);
    canvas.Line({1 - d, 1 - d}, {8 - d, 1 - d}, dark);
    canvas.Line({1, 7 - d}, {8 - d, 7 - d}, light);
    canvas.Line({8 - d, 1 - d}, {8 - d, 7 - d}, light);
    canvas.SetPenWidth(1);
}

void DrawWeekdayHeader(Canvas& canvas) {
    for (int i = 1; i <= 7; ++i) {
        canvas.MoveTo({static_cast<double>(i), 0.4});
        PrintFitting(canvas, kWeekdayHeader[static_cast<std::size_t>(i)], 0.9);
    }
}

bool IsToday(const Moment& now, YearMonth month, int day) {
    return now.year == month.Year && now.month == month.Month && now.day == day;
}

void DrawDayLabels(Canvas& canvas, const CalendarState& calendar, const AppState& state,
                   const Clock& clock) {
    const Moment now = clock.Now();
    const ChartFigures figures = ComputeChartFigures(state);
    for (int day = 1; day <= calendar.MonthLength; ++day) {
        const GridCell cell = CellOfDay(calendar.FirstWeekday, day);
        const std::string label = CalendarDayLabel(state, figures, day);
        canvas.SetDrawColour(IsMarkedLabel(label) ? Palette(1) : Palette(0));
        canvas.SetBold(false);
        if (IsToday(now, calendar.ShownMonth, day)) {
            canvas.SetDrawColour(Palette(4));
            canvas.SetBold(true);
        }
        canvas.MoveTo({cell.column + 0.1, cell.row + 0.1});
        // A day with several marks is written smaller rather than across the cell's edge.
        PrintFitting(canvas, label, 0.85);
        canvas.SetDrawColour(Palette(0));
        canvas.SetBold(false);
    }
}

}  // namespace

void DrawCalendarWeekdays(Canvas& canvas) {
    DrawWeekdayHeader(canvas);
}

Colour CalendarBackground(AppState& state) {
    if (state.CalendarBackColor < 0 || state.CalendarBackColor > 0xFFFFFF) {
        state.CalendarBackColor = Palette(7);
    }
    // 0 is what the settings hold until a colour is chosen. Taken as black it would hide
    // the black day numbers, so it stands for the window's own light grey.
    if (state.CalendarBackColor == 0) return Palette(7);
    return state.CalendarBackColor;
}

bool ChooseShownMonth(CalendarState& calendar, AppState& state, const Clock& clock) {
    bool choosersVisible = false;
    if (state.HasChart()) {
        const CivilDate start = CivilFromDate(state.ChartStart);
        calendar.YearScroll = Clamp16(start.year, kYearScrollMin, kYearScrollMax);
        calendar.MonthScroll = Clamp16(start.month, kMonthScrollMin, kMonthScrollMax);
        calendar.ShownMonth = {static_cast<std::int16_t>(start.year),
                               static_cast<std::int16_t>(start.month)};
    } else {
        // Any mode but "drawn since" counts as a fresh opening, so a window opened without
        // the chart window's help still starts at the current month, not in the year 101.
        if (state.CalendarOpenMode != 2) {
            const Moment now = clock.Now();
            calendar.YearScroll = Clamp16(now.year, kYearScrollMin, kYearScrollMax);
            calendar.MonthScroll = Clamp16(now.month, kMonthScrollMin, kMonthScrollMax);
        }
        // The choosers cannot leave their ranges; neither can a value kept for them.
        calendar.YearScroll = Clamp16(calendar.YearScroll, kYearScrollMin, kYearScrollMax);
        calendar.MonthScroll = Clamp16(calendar.MonthScroll, kMonthScrollMin, kMonthScrollMax);
        calendar.ShownMonth = {calendar.YearScroll, calendar.MonthScroll};
        choosersVisible = true;
    }
    state.CalendarOpenMode = 2;
    return choosersVisible;
}

FontSpec CalendarFont(const Canvas& canvas) {
    // Sized from the cell in points; at the window's designed size this gives the usual
    // desktop size, and a calendar stretched over a large screen stays readable from a
    // distance instead of showing small numbers in big empty squares.
    const double pointsPerPixel = 72.0 / canvas.DotsPerInch();
    const double cellWidth = canvas.DeviceWidth() / kCalendarUnits * pointsPerPixel;
    const double cellHeight = canvas.DeviceHeight() / kCalendarUnits * pointsPerPixel;
    const double fitting = std::min(cellWidth * 0.16, cellHeight * 0.32);
    return FontSpec{"", std::clamp(fitting, kDefaultPointSize, kLargestPointSize)};
}

CalendarDrawResult DrawCalendar(Canvas& canvas, CalendarState& calendar, AppState& state,
                                const Clock& clock, const CalendarNames& names) {
    CalendarDrawResult result;
    canvas.SetFont(CalendarFont(canvas));
    canvas.SetScale(0, 0, kCalendarUnits, kCalendarUnits);
    canvas.Clear(CalendarBackground(state));
    canvas.SetDrawColour(Palette(0));
    canvas.SetLineStyle(kSolid);
    canvas.SetPenWidth(1);

    DrawGrid(canvas);
    DrawWeekdayHeader(canvas);

    result.choosersVisible = ChooseShownMonth(calendar, state, clock);
    if (result.choosersVisible) {
        canvas.MoveTo({kMonthScrollPlace.left, 7.3});
        canvas.PrintText("Month");
        canvas.MoveTo({kYearScrollPlace.left, 7.3});
        canvas.PrintText("Year");
    }

    calendar.FirstWeekday = static_cast<std::int16_t>(FirstWeekday(calendar.ShownMonth));
    calendar.MonthLength = static_cast<std::int16_t>(MonthLength(calendar.ShownMonth));

    const Date first = MakeDate(calendar.ShownMonth.Year, calendar.ShownMonth.Month, 1);
    result.caption = FormatMonthYear(first, names);
    if (state.HasChart()) {
        canvas.MoveTo({1, 7.3});
        canvas.PrintText(result.caption);
    }

    calendar.MonthGrid = MonthGrid(calendar.ShownMonth);
    result.moonAvailable = MoonPhaseAvailable(calendar.ShownMonth.Year);

    DrawDayLabels(canvas, calendar, state, clock);
    canvas.Finish();
    return result;
}

}  // namespace cyc
