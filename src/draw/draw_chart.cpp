// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "draw/draw_chart.h"

#include <sstream>
#include <string>

#include "draw/bevel_frame.h"
#include "draw/draw_curves.h"
#include "draw/draw_header.h"
#include "draw/empty_chart_hint.h"
#include "draw/fitted_text.h"
#include "draw/look.h"
#include "draw/zodiac.h"
#include "model/core/colour_sets.h"
#include "model/menus/toolbar_layout.h"

namespace cyc {
namespace {

// Vertical grid lines and day labels step by the grid spacing. A spacing below one day
// (only a damaged settings file gives one) would never reach the end of the month, so
// such a grid gets its first and last lines only.
bool UsableSpacing(int spacing) {
    // Used by both DrawGrid and DrawDayAxis, so the grid lines and the day numbers are skipped on
    // the same condition.
    return spacing >= 1;
}

// The note always prints at this fixed size; it does not grow with the frame's text scale the way
// the chart font does.
constexpr double kNoteFontSize = 9;

// Prints nothing unless names come from the date book and the text is non-empty. Otherwise each
// line prints in bold, starting at y 10.1, just below the plot's 0..10 rows.
void WriteNamesBlock(Canvas& canvas, const AppState& state) {
    if (!state.NamesFromBook || state.PrintNamesText.empty()) return;
    canvas.MoveTo({0, 10.1});
    canvas.SetBold(true);
    std::istringstream lines(state.PrintNamesText);
    for (std::string line; std::getline(lines, line);) canvas.PrintText(line);
    canvas.SetBold(false);
}

void WriteNote(Canvas& canvas, const AppState& state) {
    if (state.PrintNote.empty()) return;
    // The caller's font is saved because the note switches to the small size. The grid, axis
    // numbers and curve labels drawn after it must not inherit that size.
    const FontSpec before = canvas.Font();
    FontSpec small = before;
    small.pointSize = kNoteFontSize;
    canvas.SetFont(small);
    canvas.MoveTo({0, 11.4});
    // The note box takes line breaks; each line goes below the previous one.
    std::istringstream lines(state.PrintNote);
    for (std::string line; std::getline(lines, line);) canvas.PrintText(line);
    // Restoring here is what keeps DrawChartOnPaper's later steps in the frame's chart font.
    canvas.SetFont(before);
}

}  // namespace

// The point size is look::kTextPoints before any scaling; ChartFontIn multiplies it by the frame's
// text scale.
FontSpec ChartFont() {
    return FontSpec{"", look::kTextPoints};
}

FontSpec ChartFontIn(const ChartFrame& frame) {
    FontSpec font = ChartFont();
    font.pointSize *= frame.TextScale();
    return font;
}

// The frame is built from the canvas's device size and dots per inch, so the same state gives
// different frames on a window, a picture and paper.
ChartFrame ChartFrameOf(const Canvas& canvas, const AppState& state, Surface surface) {
    return ChartFrame(state, canvas.DeviceWidth(), canvas.DeviceHeight(), canvas.DotsPerInch(),
                      surface);
}

// Maps the frame's user rectangle onto the canvas. Every coordinate drawn afterwards (days across,
// 0..10 down, header above 0) is in these units.
void SetChartScale(Canvas& canvas, const ChartFrame& frame) {
    canvas.SetScale(frame.Left(), frame.Top(), frame.Right(), frame.Bottom());
}

void DrawGrid(Canvas& canvas, const AppState& state, const ChartFigures& figures,
              const ChartLook& look) {
    if (!state.GridShown) return;
    canvas.SetDrawColour(state.GridColor);
    canvas.SetLineStyle(state.GridStyle);
    // Only the bold solid style takes the look's bold pen width; every other style draws one unit
    // wide.
    canvas.SetPenWidth(state.GridStyle == kBoldSolid ? look.boldPenWidth : 1);
    if (UsableSpacing(state.GridSpacing)) {
        // Example: spacing 7 in a 31-day month draws lines at 0, 7, 14, 21 and 28.
        for (int x = 0; x <= state.DaysShown(); x += state.GridSpacing)
            canvas.Line({x * 1.0, 0}, {x * 1.0, 10});
    } else {
        canvas.Line({0, 0}, {0, 10});
    }
    // The loop's step rarely lands on the last day, so the closing line is drawn separately; in
    // the example above it is at 31. It can coincide with a loop line.
    canvas.Line({state.DaysShown() * 1.0, 0}, {state.DaysShown() * 1.0, 10});
    // Horizontal lines either stop at the last day (paper's look) or run the full scale width,
    // which can reach past the last day.
    const double lineEnd = look.linesEndAtLastDay ? state.DaysShown() : figures.ChartScaleWidth;
    // Draws eleven rows, one at each whole unit from 0 to 10.
    for (int y = 0; y <= 10; ++y) canvas.Line({0, y * 1.0}, {lineEnd, y * 1.0});
    // The line style and pen are reset so the axis and curves drawn next do not take the grid's
    // dashed or bold style.
    canvas.SetLineStyle(kSolid);
    canvas.SetPenWidth(look::kThinPen);
}

void DrawDayAxis(Canvas& canvas, const AppState& state, const ChartFigures& figures,
                 const ChartLook& look) {
    if (!state.HasChart()) return;
    canvas.SetDrawColour(ChartInk(state, look, Palette(0)));
    const double axisEnd = look.linesEndAtLastDay ? state.DaysShown() : figures.ChartScaleWidth;
    // The day axis sits at y 5, the middle of the 0..10 plot. A tick 0.25 units tall marks each
    // day from 0 to the last.
    canvas.Line({0, 5}, {axisEnd, 5});
    for (int x = 0; x <= state.DaysShown(); ++x) canvas.Line({x * 1.0, 5}, {x * 1.0, 4.75});
    if (!UsableSpacing(state.GridSpacing)) return;
    for (int x = 0; x <= state.DaysShown(); x += state.GridSpacing) {
        // Day 0's number would start left of the window's edge, where none of it shows.
        if (x - 1.0 < canvas.ScaleLeft()) continue;
        // A number starts one unit left of its day line; for example, day 7 is written from x 6.
        canvas.MoveTo({x - 1.0, 5});
        canvas.Print({x});
    }
    // When the look asks for it, an odd month length also labels its last day. For example, 31 is
    // written from x 30 even when the spacing steps past it.
    if (look.labelOddLastDay && state.DaysShown() % 2 == 1) {
        canvas.MoveTo({state.DaysShown() - 1.0, 5});
        canvas.Print({state.DaysShown()});
    }
}

void DrawSunkenFrames(Canvas& canvas, const AppState& state, const ChartFrame& frame, Colour dark,
                      Colour light) {
    // Each frame is padded by 0.1 units beyond what it encloses.
    constexpr double w = 0.1;
    const UserRect first = ToolbarIconRect(frame, ToolbarIconId::Exit);
    const UserRect last = ToolbarIconRect(frame, ToolbarIconId::About);
    // The filled box paints the strip behind the toolbar icons, from the Exit icon to the About
    // icon, in the background colour before its bevel is drawn.
    canvas.Box({first.left - w, first.top - w}, {last.right + w, last.bottom + w}, state.BackColor,
               true);
    DrawBevelLines(canvas, {first.left - w, first.top - w, last.right + w, last.bottom + w}, dark,
                   light);
    // A second bevel encloses the area below the plot, from y 10.2 to 11.5, inset 0.3 units from
    // both ends of the day range.
    DrawBevelLines(canvas, {0.3 - w, 10.2 - w, state.DaysShown() - 0.3 + w, 11.5 + w}, dark, light);
}

namespace {

// Paper has room below the chart for the names from the book and the note; the page is
// not cleared and the curves go over the header.
void DrawChartOnPaper(Canvas& canvas, const AppState& state, const ChartFigures& figures,
                      const CalendarNames& names, const ChartFrame& frame) {
    const ChartLook look = PaperChartLook();
    FontSpec font = ChartFontIn(frame);
    // Strikethrough is turned off in the font before it is applied to the canvas.
    font.strikethrough = false;
    canvas.SetFont(font);
    SetChartScale(canvas, frame);
    canvas.SetDrawColour(Palette(0));
    canvas.SetLineStyle(kSolid);
    canvas.SetPenWidth(look::kThinPen);
    // On paper the header is drawn first and the grid and curves are drawn over it, the reverse of
    // the window order.
    DrawHeader(canvas, state, figures, names, look);
    if (state.HasChart() && state.ZodiacOn) {
        DrawZodiacSigns(canvas, state, figures.zodiac, look.firstZodiacY);
    }
    // The header and zodiac may change the draw colour, so the text blocks below start again from
    // palette entry 0.
    canvas.SetDrawColour(Palette(0));
    WriteNamesBlock(canvas, state);
    WriteNote(canvas, state);
    DrawGrid(canvas, state, figures, look);
    DrawDayAxis(canvas, state, figures, look);
    for (int slot = 1; slot <= kLastSlot; ++slot) DrawCurve(canvas, state, figures, slot, look);
    canvas.Finish();
}

}  // namespace

void DrawChart(Canvas& canvas, const AppState& state, const ChartFigures& figures,
               const CalendarNames& names, const ChartFrame& frame) {
    if (frame.DrawnOn() == Surface::Paper) {
        DrawChartOnPaper(canvas, state, figures, names, frame);
        return;
    }
    canvas.SetFont(ChartFontIn(frame));
    SetChartScale(canvas, frame);
    // Lines grow with the text, so a larger window draws thicker pens in proportion.
    canvas.SetPenScale(frame.TextScale());
    canvas.Clear(state.BackColor);
    // Palette entry 0 goes through InkOn against the background colour before it is set as the
    // draw colour.
    canvas.SetDrawColour(InkOn(state.BackColor, Palette(0)));
    canvas.SetLineStyle(kSolid);
    canvas.SetPenWidth(look::kThinPen);
    // These calls take the default ChartLook, so the grid lines and axis run to the full scale
    // width.
    DrawGrid(canvas, state, figures);
    DrawDayAxis(canvas, state, figures);
    for (int slot = 1; slot <= kLastSlot; ++slot) DrawCurve(canvas, state, figures, slot);
    DrawHeader(canvas, state, figures, names);
    // This gate tests the chart year against kNoChartYear rather than calling HasChart, as the
    // paper path does.
    if (state.ChartMonth.Year > kNoChartYear && state.ZodiacOn)
        DrawZodiacSigns(canvas, state, figures.zodiac);
    // A Picture stops here: it gets neither the empty-chart hint nor the sunken frames.
    if (frame.DrawnOn() == Surface::Window) {
        DrawEmptyChartHint(canvas, state, figures.ChartScaleWidth);
        DrawSunkenFrames(canvas, state, frame, Palette(8), Palette(15));
    }
    canvas.Finish();
}

void DrawChart(Canvas& canvas, const AppState& state, const ChartFigures& figures,
               const CalendarNames& names, Surface surface) {
    DrawChart(canvas, state, figures, names, ChartFrameOf(canvas, state, surface));
}

void DrawChart(Canvas& canvas, const AppState& state, const CalendarNames& names, Surface surface) {
    // The figures are computed from the state on every call; callers that already hold figures
    // should use the overload that takes them.
    DrawChart(canvas, state, ComputeChartFigures(state), names, surface);
}

}  // namespace cyc
