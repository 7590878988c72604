// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <string>

#include "draw/draw_year.h"
#include "draw/draw_year_parts.h"
#include "draw/fitted_text.h"
#include "model/calendar/month_grid.h"
#include "model/core/colour_sets.h"
#include "model/core/date_format.h"
#include "model/core/translate.h"

namespace cyc {
namespace year_parts {
namespace {

// The weekday abbreviations are indexed by weekday minus one, so the first entry corresponds to
// weekday 1.
constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed",
                                     "Thu", "Fri", "Sat"};  // looked up under "Chart"

constexpr double kLegendX = 13;
constexpr double kFooterY = 27;
// The paper legend differs from the window legend only in the spacing before "Iu".
const char* const kPrimaryLegend = CYC_TRANSLATABLE(
    "Chart", "P - Physical,  E - Emotional,  In - Intellectual,  Iu - Intuitional Cycle");
const char* const kPaperPrimaryLegend = CYC_TRANSLATABLE(
    "Chart", "P - Physical,  E - Emotional,  In - Intellectual, Iu - Intuitional Cycle");
const char* const kIChingLegend =
    CYC_TRANSLATABLE("Chart", "A - Aesthetic,  S - Self-Awareness,  Sp - Spiritual Cycle");
const char* const kSignLegend =
    CYC_TRANSLATABLE("Chart", "+:  Cycle enters Positive Phase;  -:  Cycle enters Negative Phase");

// Where a month's block of cells starts: four months to a band, three bands.
struct Block {
    double x;  // 8p + 2
    double y;  // 8b + 4
};

// Example: month 6 gives column (5 % 4) = 1 and band 5 / 4 = 1, so its block starts at x 10, y 12.
Block BlockOf(int month) {
    return {8.0 * ((month - 1) % 4) + 2, 8.0 * ((month - 1) / 4) + 4};
}

void DrawDayLabels(Canvas& canvas, const YearFigures& figures) {
    for (int month = 1; month <= 12; ++month) {
        const YearMonthFigures& shown = figures.months[static_cast<std::size_t>(month)];
        const Block block = BlockOf(month);
        // The loop stops at the month's length; the months are indexed 1..12 in the figures.
        for (int day = 1; day <= shown.length; ++day) {
            const GridCell cell = CellOfDay(shown.firstColumn, day);
            // CellOfDay turns the day and the month's first column into an offset within the
            // block.
            canvas.MoveTo({block.x + cell.column, block.y + cell.row});
            // The label's leading blank keeps it apart from the cell on its left.
            PrintFitting(canvas, shown.dayLabel[static_cast<std::size_t>(day)], 1);
        }
    }
}

void DrawMonthHeads(Canvas& canvas, const CalendarNames& names, int weekStartDay) {
    for (int month = 1; month <= 12; ++month) {
        const Block block = BlockOf(month);
        canvas.SetBold(true);
        // The month name sits one unit right of and one unit above the block's corner. The weekday
        // heads then fill columns 1..7 of the block's top row.
        canvas.MoveTo({block.x + 1, block.y - 1});
        canvas.PrintText(names.MonthName(month));
        canvas.SetBold(false);
        for (int d = 1; d <= 7; ++d) {
            canvas.MoveTo({block.x + d, block.y});
            // WeekdayInColumn maps a column to a weekday for the given week start. The
            // abbreviation is shrunk to fit 0.9 units.
            PrintFitting(canvas,
                         Translate("Chart", kWeekdays[WeekdayInColumn(d, weekStartDay) - 1]), 0.9);
        }
    }
}

void DrawFooter(Canvas& canvas, const AppState& state, const CalendarNames& names, bool onPaper) {
    canvas.SetBold(true);
    canvas.MoveTo({3, kFooterY});
    // The birth line is bold; when names come from the book, the name is also placed at x 3.
    WriteBornOnLine(canvas, state, names, 3);
    canvas.SetBold(false);

    canvas.MoveTo({kLegendX, kFooterY});
    const char* primary = onPaper ? kPaperPrimaryLegend : kPrimaryLegend;
    canvas.PrintText(
        Translate("Chart", state.Family == CycleFamily::IChing ? kIChingLegend : primary));
    // The sign legend starts at the legend's x again, on whatever line the canvas is at after the
    // family legend.
    canvas.MoveTo({kLegendX, canvas.Position().y});
    canvas.PrintText(Translate("Chart", kSignLegend));
}

// Draws one rectangle enclosing all twelve month blocks, with its bottom edge on the footer line.
void DrawFrame(Canvas& canvas) {
    canvas.Line({2.2, 2.5}, {34.8, 2.5});
    canvas.Line({2.2, 2.5}, {2.2, 27});
    canvas.Line({34.8, 2.5}, {34.8, 27});
    canvas.Line({2.2, 27}, {34.8, 27});
}

}  // namespace

void DrawYearCalendars(Canvas& canvas, const YearFigures& figures, const AppState& state,
                       const CalendarNames& names, bool onPaper) {
    // Saved so paper's smaller font can be undone at the end.
    const FontSpec before = canvas.Font();
    if (onPaper) {
        // Small print: twelve months of day labels share one sheet.
        FontSpec small = before;
        // Paper uses a fixed 7-point font without strikethrough.
        small.pointSize = 7;
        small.strikethrough = false;
        canvas.SetFont(small);
    }
    // The x range is 2..35 in a window. On paper it widens to 37 with the same drawing, which
    // leaves a right margin; the footer at 27 of 30 leaves room at the bottom.
    canvas.SetScale(2, 0, onPaper ? 37 : 35, 30);
    // Light text on a dark window background; paper is white whatever that is.
    canvas.SetDrawColour(onPaper ? Palette(0) : InkOn(figures.background, Palette(0)));
    canvas.SetBold(false);

    DrawDayLabels(canvas, figures);
    DrawMonthHeads(canvas, names, figures.weekStartDay);

    // Secondary mode has no calendar of its own: its marks are the primary cycles'.
    canvas.SetBold(true);
    canvas.MoveTo({3, 1});
    canvas.PrintText(FillIn(state.Family == CycleFamily::IChing
                                ? Translate("Chart", "I-Ching Biorhythms - Year %1")
                                : Translate("Chart", "Biorhythms - Year %1"),
                            FormatPadded(figures.year, 4)));
    DrawFooter(canvas, state, names, onPaper);
    // Only paper changed the font, so only paper restores the caller's font.
    if (onPaper) canvas.SetFont(before);
    DrawFrame(canvas);
}

}  // namespace year_parts

}  // namespace cyc
