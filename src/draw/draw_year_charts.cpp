// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <string>
#include <vector>

#include "draw/draw_year.h"
#include "draw/draw_year_parts.h"
#include "draw/look.h"
#include "model/core/colour_sets.h"
#include "model/core/date_format.h"
#include "model/core/translate.h"

namespace cyc::year_parts {
namespace {

// Twelve boxes, 31 days wide and 20 high, in three rows of four; the surface leaves room
// for the title above and the born-on line and legend below.
constexpr double kLeft = -3;
constexpr double kRight = 127;
constexpr double kBottom = 80;
// Paper gets the same boxes on a larger surface, leaving margins right and below.
constexpr double kPaperRight = 133;
constexpr double kPaperBottom = 82;
constexpr double kBoxWidth = 31;
constexpr double kBoxHeight = 20;
constexpr double kBoxesTop = 10;
constexpr double kBoxesRight = 124;
constexpr double kAmplitude = 9.5;
constexpr double kMajorTick = 0.9;
constexpr double kMinorTick = 0.4;
constexpr int kLastTickDay = 31;  // every box, whatever its month's length

constexpr double kFooterY = 73;
constexpr double kLegendLength = 14;
constexpr double kLegendX[] = {0, 62, 78, 94, 110};

std::string TitleText(const YearFigures& figures, const AppState& state) {
    std::string title = Translate("Chart", "Biorhythms - Year %1");
    if (state.SecondaryShown()) {
        title = Translate("Chart", "Secondary Biorhythms - Year %1");
    } else if (state.Family == CycleFamily::IChing) {
        title = Translate("Chart", "I-Ching Biorhythms - Year %1");
    }
    return FillIn(title, FormatPadded(figures.year, 4));
}

double ZeroLineOfRow(int row) {
    return kBoxesTop + kBoxHeight / 2 + kBoxHeight * row;
}

void DrawBoxes(Canvas& canvas, Colour ink) {
    canvas.SetDrawColour(ink);
    for (int k = 0; k <= 4; ++k) {
        canvas.Line({kBoxWidth * k, kBoxesTop}, {kBoxWidth * k, kBoxesTop + 3 * kBoxHeight});
    }
    for (int k = 0; k <= 6; ++k) {
        const double y = kBoxesTop + kBoxHeight / 2 * k;
        canvas.Line({0, y}, {kBoxesRight, y});
    }
}

void DrawDayTicks(Canvas& canvas, double numberOffset) {
    for (int row = 0; row < 3; ++row) {
        const double y0 = ZeroLineOfRow(row);
        for (int column = 0; column < 4; ++column) {
            const double x0 = kBoxWidth * column;
            for (int t = 0; t <= 28; t += 7) {
                canvas.Line({x0 + t, y0}, {x0 + t, y0 - kMajorTick});
                if (t == 0) continue;
                canvas.MoveTo({x0 + t - numberOffset, y0});
                canvas.Print({t});
            }
            for (int t = 0; t <= kLastTickDay; ++t) {
                canvas.Line({x0 + t, y0}, {x0 + t, y0 - kMinorTick});
            }
        }
    }
}

// One point a day, from the start of the first day to the start of the next month.
void DrawCurves(Canvas& canvas, const YearFigures& figures, const AppState& state) {
    for (int month = 1; month <= 12; ++month) {
        const YearMonthFigures& shown = figures.months[static_cast<std::size_t>(month)];
        const double x0 = kBoxWidth * ((month - 1) % 4);
        const double centre = ZeroLineOfRow((month - 1) / 4);
        for (std::size_t i = 0; i < figures.curves.size(); ++i) {
            const YearCurve& curve = figures.curves[i];
            const std::vector<double>& values = shown.curveValues[i];
            auto y = [&](int t) {
                return centre - kAmplitude * values[static_cast<std::size_t>(t)];
            };
            // Thin in every style: a bold pen would fill these small boxes.
            canvas.SetLineStyle(state.CurveStyle[curve.slot]);
            canvas.SetPenWidth(look::kThinPen);
            // The first segment is drawn with both ends given: a pen position set by
            // MoveTo would count as the end of the previous curve's run and get joined.
            const Colour colour = state.CurveColor[curve.slot];
            canvas.Line({x0, y(0)}, {x0 + 1, y(1)}, colour);
            for (int t = 2; t <= shown.length; ++t) canvas.LineTo({x0 + t, y(t)}, colour);
        }
    }
}

void DrawLegend(Canvas& canvas, const AppState& state, const std::vector<YearCurve>& curves) {
    for (const YearCurve& curve : curves) {
        const double x = kLegendX[curve.slot];
        canvas.SetLineStyle(state.CurveStyle[curve.slot]);
        canvas.Line({x, kFooterY}, {x + kLegendLength, kFooterY}, state.CurveColor[curve.slot]);
        canvas.MoveTo({x, kFooterY + 1});
        canvas.PrintText(Translate("Cycle", curve.label.c_str()));
    }
    canvas.SetLineStyle(kSolid);
}

}  // namespace

void DrawYearCharts(Canvas& canvas, const YearFigures& figures, const AppState& state,
                    const CalendarNames& names, bool onPaper) {
    canvas.SetScale(kLeft, 0, onPaper ? kPaperRight : kRight, onPaper ? kPaperBottom : kBottom);
    // Paper is white whatever the window's background; on a dark one the text turns light.
    const auto ink = [&](Colour colour) {
        return onPaper ? colour : InkOn(figures.background, colour);
    };
    canvas.SetDrawColour(ink(Palette(0)));

    // Title, month names, tick numbers and the born-on line are all bold.
    canvas.SetBold(true);
    canvas.MoveTo({0, 4});
    canvas.PrintText(TitleText(figures, state));
    for (int month = 1; month <= 12; ++month) {
        const int row = (month - 1) / 4;
        const int column = (month - 1) % 4;
        canvas.MoveTo({10 + kBoxWidth * column, kBoxesTop + kBoxHeight * row});
        canvas.PrintText(names.MonthName(month));
    }
    DrawBoxes(canvas, ink(Palette(0)));
    DrawDayTicks(canvas, onPaper ? 1.0 : 0.5);

    DrawCurves(canvas, figures, state);

    canvas.SetLineStyle(kSolid);
    canvas.SetPenWidth(look::kThinPen);
    canvas.SetDrawColour(ink(state.SecondaryShown() || onPaper ? Palette(1) : Palette(0)));
    canvas.MoveTo({0, kFooterY});
    WriteBornOnLine(canvas, state, names, canvas.ScaleLeft());
    canvas.SetBold(false);

    DrawLegend(canvas, state, figures.curves);
}

}  // namespace cyc::year_parts
