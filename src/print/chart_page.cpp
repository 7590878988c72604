// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "print/chart_page.h"

#include <sstream>

#include "chart/chart_look.h"
#include "chart/draw_chart.h"
#include "chart/draw_curves.h"
#include "chart/draw_header.h"
#include "chart/zodiac.h"

namespace cyc {
namespace {

// Point size of the note, set smaller than the chart font while the note is written.
constexpr double kNoteFontSize = 9;

// Written only when names come from the book and there is text. Each line of PrintNamesText is
// printed in bold, starting at y 10.1, each line below the one before.
void WriteNamesBlock(Canvas& canvas, const AppState& state) {
    if (!state.NamesFromBook() || state.PrintNamesText.empty()) return;
    canvas.MoveTo({0, 10.1});
    canvas.SetBold(true);
    std::istringstream lines(state.PrintNamesText);
    for (std::string line; std::getline(lines, line);) canvas.PrintText(line);
    canvas.SetBold(false);
}

// Starts at y 11.4, below the names block. The caller's font is saved and restored afterwards, so
// later drawing keeps the chart font.
void WriteNote(Canvas& canvas, const AppState& state) {
    if (state.PrintNote.empty()) return;
    const FontSpec before = canvas.Font();
    FontSpec small = before;
    small.pointSize = kNoteFontSize;
    canvas.SetFont(small);
    canvas.MoveTo({0, 11.4});
    // The note box takes line breaks; each line goes below the previous one.
    std::istringstream lines(state.PrintNote);
    for (std::string line; std::getline(lines, line);) canvas.PrintText(line);
    canvas.SetFont(before);
}

}  // namespace

// Only the right edge depends on the state. For example, 31 days shown gives x from 0 to 33; the
// other edges keep the struct's defaults.
ChartPageScale ChartPageScaleOf(const AppState& state) {
    ChartPageScale scale;
    scale.right = state.DaysShown + 2.0;
    return scale;
}

void DrawChartPage(Canvas& canvas, const AppState& state, const ChartFigures& screenFigures,
                   const CalendarNames& names) {
    const ChartLook look = PaperChartLook();
    FontSpec font = ChartFont();
    // Strikethrough is cleared from the chart font for paper.
    font.strikethrough = false;
    canvas.SetFont(font);
    const ChartPageScale scale = ChartPageScaleOf(state);
    canvas.SetScale(scale.left, scale.top, scale.right, scale.bottom);
    // A copy, so the scale size can be overwritten without touching the caller's figures. The
    // width matches scale.right, and 14 is the span from top -1 to bottom 13.
    ChartFigures figures = screenFigures;
    figures.ChartScaleWidth = state.DaysShown + 2;
    figures.ChartScaleHeight = 14;

    canvas.SetDrawColour(Palette(0));
    canvas.SetLineStyle(kSolid);
    canvas.SetPenWidth(1);
    DrawHeader(canvas, state, figures, names, look);
    if (state.HasChart() && state.ZodiacOn) {
        DrawZodiacSigns(canvas, state, figures.zodiac, look.firstZodiacY);
    }
    // Colour is reset after the header and zodiac before the text blocks.
    canvas.SetDrawColour(Palette(0));
    WriteNamesBlock(canvas, state);
    WriteNote(canvas, state);
    // Grid and axis are painted before the curves so the curves lie on top. Slots are painted in
    // order 1..kLastSlot, each over the ones before.
    DrawGrid(canvas, state, figures, look);
    DrawDayAxis(canvas, state, figures, look);
    for (int slot = 1; slot <= kLastSlot; ++slot) DrawCurve(canvas, state, figures, slot, look);
    canvas.Finish();
}

}  // namespace cyc
