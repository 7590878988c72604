// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "print/calendar_page.h"

#include "core/calendar_marks.h"
#include "core/chart_figures.h"
#include "core/date_format.h"
#include "core/dates.h"
#include "views/draw_calendar.h"
#include "views/month_grid.h"

namespace cyc {
namespace {

// Draws the 7 x 6 day grid in calendar units: thin grey lines at x = 1..7 and y = 1..6 first, then
// a 2-wide outline from (1,1) to (8,7) over them, so only the outer edge is bold. The pen is left
// at width 1 for the text that follows.
void DrawPaperGrid(Canvas& canvas) {
    const Colour grey = Palette(8);
    canvas.SetPenWidth(1);
    for (int i = 1; i <= 7; ++i) canvas.Line({i * 1.0, 1}, {i * 1.0, 7}, grey);
    for (int i = 1; i <= 6; ++i) canvas.Line({1, i * 1.0}, {8, i * 1.0}, grey);
    canvas.SetPenWidth(2);
    canvas.Line({1, 1}, {1, 7}, grey);
    canvas.Line({1, 1}, {8, 1}, grey);
    canvas.Line({1, 7}, {8, 7}, grey);
    canvas.Line({8, 1}, {8, 7}, grey);
    canvas.SetPenWidth(1);
}

}  // namespace

void DrawCalendarPage(Canvas& canvas, CalendarState& calendar, AppState& state, const Clock& clock,
                      const CalendarNames& names) {
    // Every setting the page draws with (font, pen width, line style, scale and colour) is set
    // here, so the drawing does not depend on what the canvas held before.
    canvas.SetFont(FontSpec{"", 10});
    canvas.SetPenWidth(1);
    canvas.SetLineStyle(kSolid);
    canvas.SetScale(0, 0, kCalendarUnits, kCalendarUnits);
    canvas.SetDrawColour(Palette(0));
    DrawPaperGrid(canvas);
    canvas.SetDrawColour(Palette(0));
    DrawCalendarWeekdays(canvas);

    // The month is chosen first. FirstWeekday, MonthLength and MonthGrid are then refilled from
    // ShownMonth, so they always describe the month drawn; CellOfDay below depends on
    // FirstWeekday.
    ChooseShownMonth(calendar, state, clock);
    calendar.FirstWeekday = static_cast<std::int16_t>(FirstWeekday(calendar.ShownMonth));
    calendar.MonthLength = static_cast<std::int16_t>(MonthLength(calendar.ShownMonth));
    calendar.MonthGrid = MonthGrid(calendar.ShownMonth);
    // The title sits at y 7.3, just below the grid's bottom edge at 7.
    canvas.MoveTo({1, 7.3});
    canvas.PrintText(
        FormatMonthYear(MakeDate(calendar.ShownMonth.Year, calendar.ShownMonth.Month, 1), names));

    // The clock is read once and the figures are computed once, so every day's label and
    // today-check use the same values.
    const Moment now = clock.Now();
    const ChartFigures figures = ComputeChartFigures(state);
    for (int day = 1; day <= calendar.MonthLength; ++day) {
        const GridCell cell = CellOfDay(calendar.FirstWeekday, day);
        const std::string label = CalendarDayLabel(state, figures, day, true);
        const bool today = now.year == calendar.ShownMonth.Year &&
                           now.month == calendar.ShownMonth.Month && now.day == day;
        // Today takes priority over a mark. A marked day that is also today is drawn in Palette(4)
        // and bold, not in Palette(1).
        canvas.SetDrawColour(today ? Palette(4) : IsMarkedLabel(label) ? Palette(1) : Palette(0));
        canvas.SetBold(today);
        // Each label starts 0.1 unit inside its cell's top-left corner.
        canvas.MoveTo({cell.column + 0.1, cell.row + 0.1});
        canvas.PrintText(label);
        // Colour and bold are reset after each day, so the next day's choice starts from plain
        // text.
        canvas.SetDrawColour(Palette(0));
        canvas.SetBold(false);
    }
    canvas.Finish();
}

}  // namespace cyc
