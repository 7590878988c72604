// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "draw/draw_calendar.h"

#include <algorithm>
#include <array>

#include "draw/fitted_text.h"
#include "draw/look.h"
#include "model/calendar/month_grid.h"
#include "model/core/calendar_marks.h"
#include "model/core/colour_sets.h"
#include "model/core/translate.h"

namespace cyc {
namespace {

constexpr std::array<const char*, 8> kWeekdayHeader = {"",
                                                       CYC_TRANSLATABLE("Chart", "Sun"),
                                                       CYC_TRANSLATABLE("Chart", "Mon"),
                                                       CYC_TRANSLATABLE("Chart", "Tue"),
                                                       CYC_TRANSLATABLE("Chart", "Wed"),
                                                       CYC_TRANSLATABLE("Chart", "Thu"),
                                                       CYC_TRANSLATABLE("Chart", "Fri"),
                                                       CYC_TRANSLATABLE("Chart", "Sat")};

constexpr double kDefaultPointSize = look::kTextPoints;
constexpr double kLargestPointSize = 15;
const FontSpec kPaperFont{"", look::kPaperTextPoints};

void DrawGrid(Canvas& canvas) {
    constexpr double d = kCalendarGridShift;
    const Colour dark = Palette(8);
    const Colour light = Palette(15);
    canvas.SetPenWidth(look::kThinPen);
    for (int i = 1; i <= 7; ++i) canvas.Line({i - d, 1 - d}, {i - d, 7 - d}, dark);
    for (int i = 1; i <= 6; ++i) canvas.Line({1 - d, i - d}, {8 - d, i - d}, dark);
    // Dark on the upper left, white on the lower right: the grid looks pressed in.
    canvas.SetPenWidth(look::kBoldPen);
    canvas.Line({1 - d, 1 - d}, {1 - d, 7 - d}, dark);
    canvas.Line({1 - d, 1 - d}, {8 - d, 1 - d}, dark);
    canvas.Line({1, 7 - d}, {8 - d, 7 - d}, light);
    canvas.Line({8 - d, 1 - d}, {8 - d, 7 - d}, light);
    canvas.SetPenWidth(look::kThinPen);
}

// Paper has no light to fall on it: lines on the whole numbers, the border twice as wide.
void DrawPaperGrid(Canvas& canvas) {
    const Colour grey = Palette(8);
    canvas.SetPenWidth(look::kThinPen);
    for (int i = 1; i <= 7; ++i) canvas.Line({i * 1.0, 1}, {i * 1.0, 7}, grey);
    for (int i = 1; i <= 6; ++i) canvas.Line({1, i * 1.0}, {8, i * 1.0}, grey);
    canvas.SetPenWidth(look::kBoldPen);
    canvas.Line({1, 1}, {1, 7}, grey);
    canvas.Line({1, 1}, {8, 1}, grey);
    canvas.Line({1, 7}, {8, 7}, grey);
    canvas.Line({8, 1}, {8, 7}, grey);
    canvas.SetPenWidth(look::kThinPen);
}

void DrawWeekdayHeader(Canvas& canvas, int weekStartDay) {
    for (int i = 1; i <= 7; ++i) {
        canvas.MoveTo({static_cast<double>(i), 0.4});
        PrintFitting(
            canvas,
            Translate("Chart",
                      kWeekdayHeader[static_cast<std::size_t>(WeekdayInColumn(i, weekStartDay))]),
            0.9);
    }
}

// Paper is white whatever the window's background; on a dark background text turns light.
Colour CalendarInk(const CalendarFigures& figures, bool onPaper, Colour ink) {
    return onPaper ? ink : InkOn(figures.background, ink);
}

void DrawDayLabels(Canvas& canvas, const CalendarFigures& figures, bool onPaper) {
    for (int day = 1; day <= figures.monthLength; ++day) {
        const GridCell cell = CellOfDay(figures.firstColumn, day);
        const auto i = static_cast<std::size_t>(day);
        const std::string& label = onPaper ? figures.paperDayLabel[i] : figures.dayLabel[i];
        const bool today = day == figures.today;
        canvas.SetDrawColour(CalendarInk(figures, onPaper,
                                         today                  ? Palette(4)
                                         : IsMarkedLabel(label) ? Palette(1)
                                                                : Palette(0)));
        canvas.SetBold(today);
        canvas.MoveTo({cell.column + 0.1, cell.row + 0.1});
        if (onPaper) {
            canvas.PrintText(label);
        } else {
            // A day with several marks is written smaller rather than across the cell's edge.
            PrintFitting(canvas, label, 0.85);
        }
        canvas.SetDrawColour(CalendarInk(figures, onPaper, Palette(0)));
        canvas.SetBold(false);
    }
}

}  // namespace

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

void DrawCalendar(Canvas& canvas, const CalendarFigures& figures, Surface surface) {
    const bool onPaper = surface == Surface::Paper;
    const FontSpec font = onPaper ? kPaperFont : CalendarFont(canvas);
    canvas.SetFont(font);
    // Lines grow with the text, so that a large calendar does not turn into hairlines.
    if (!onPaper) canvas.SetPenScale(font.pointSize / kDefaultPointSize);
    canvas.SetScale(0, 0, kCalendarUnits, kCalendarUnits);
    if (!onPaper) canvas.Clear(figures.background);
    canvas.SetDrawColour(CalendarInk(figures, onPaper, Palette(0)));
    canvas.SetLineStyle(kSolid);
    canvas.SetPenWidth(look::kThinPen);

    if (onPaper) {
        DrawPaperGrid(canvas);
        canvas.SetDrawColour(Palette(0));
    } else {
        DrawGrid(canvas);
    }
    DrawWeekdayHeader(canvas, figures.weekStartDay);

    const bool choosersWords = figures.choosersVisible && !onPaper;
    if (choosersWords) {
        canvas.MoveTo({kMonthScrollPlace.left, 7.3});
        canvas.PrintText(Translate("Chart", "Month"));
        canvas.MoveTo({kYearScrollPlace.left, 7.3});
        canvas.PrintText(Translate("Chart", "Year"));
    } else {
        // Without the choosers the month's title stands where they would.
        canvas.MoveTo({1, 7.3});
        canvas.PrintText(figures.caption);
    }

    DrawDayLabels(canvas, figures, onPaper);
    canvas.Finish();
}

}  // namespace cyc
