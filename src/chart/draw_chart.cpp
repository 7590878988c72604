// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "chart/draw_chart.h"

#include "canvas/bevel_frame.h"
#include "canvas/fitted_text.h"
#include "chart/draw_curves.h"
#include "chart/draw_header.h"
#include "chart/empty_chart_hint.h"
#include "chart/toolbar_layout.h"
#include "chart/zodiac.h"

namespace cyc {
namespace {

// Vertical grid lines and day labels step by the grid spacing. A spacing below one day
// (only a damaged settings file gives one) would never reach the end of the month, so
// such a grid gets its first and last lines only.
bool UsableSpacing(int spacing) {
    // Spacing 0 would leave x at 0 in the loops below, and a negative one would step away from the
    // month's end.
    return spacing >= 1;
}

}  // namespace

FontSpec ChartFont() {
    // An 8.25-point font with an empty family name.
    return FontSpec{"", 8.25};
}

FontSpec WindowChartFont(const Canvas& canvas) {
    // The chart's inside at the designed window size, below the menu bar.
    constexpr double kDesignWidth = 564;
    constexpr double kDesignHeight = 354;
    FontSpec font = ChartFont();
    // WindowTextScale measures the canvas against 564 by 354, and its factor multiplies the point
    // size: a factor of 2 would give 16.5 points.
    font.pointSize *= WindowTextScale(canvas, kDesignWidth, kDesignHeight);
    return font;
}

ChartFrame ChartFrameOf(const Canvas& canvas, const AppState& state) {
    // The frame comes from the device's size and DPI as well as the state, so a canvas of another
    // size or DPI gets another frame.
    return ChartFrame(state, canvas.DeviceWidth(), canvas.DeviceHeight(), canvas.DotsPerInch());
}

void SetChartScale(Canvas& canvas, const ChartFrame& frame) {
    // After this the canvas draws in chart units. The functions below use days along x and the
    // band from 0 to 10 for the grid and curves.
    canvas.SetScale(frame.Left(), frame.Top(), frame.Right(), frame.Bottom());
}

void DrawGrid(Canvas& canvas, const AppState& state, const ChartFigures& figures,
              const ChartLook& look) {
    // Vertical lines fall every GridSpacing days from 0, plus one at DaysShown: 30 days with
    // spacing 7 gives lines at 0, 7, 14, 21, 28 and 30. There are eleven horizontal lines, at 0 to
    // 10. Style and width are set back to solid and 1 at the end, so later drawing starts plain.
    if (!state.GridShown) return;
    canvas.SetDrawColour(state.GridColor);
    canvas.SetLineStyle(state.GridStyle);
    canvas.SetPenWidth(state.GridStyle == kBoldSolid ? look.boldPenWidth : 1);
    if (UsableSpacing(state.GridSpacing)) {
        for (int x = 0; x <= state.DaysShown; x += state.GridSpacing)
            canvas.Line({x * 1.0, 0}, {x * 1.0, 10});
    } else {
        canvas.Line({0, 0}, {0, 10});
    }
    canvas.Line({state.DaysShown * 1.0, 0}, {state.DaysShown * 1.0, 10});
    // The look chooses whether horizontal lines stop at the last day or run across the chart
    // scale's full width.
    const double lineEnd = look.linesEndAtLastDay ? state.DaysShown : figures.ChartScaleWidth;
    for (int y = 0; y <= 10; ++y) canvas.Line({0, y * 1.0}, {lineEnd, y * 1.0});
    canvas.SetLineStyle(kSolid);
    canvas.SetPenWidth(1);
}

void DrawDayAxis(Canvas& canvas, const AppState& state, const ChartFigures& figures,
                 const ChartLook& look) {
    if (!state.HasChart()) return;
    canvas.SetDrawColour(Palette(0));
    const double axisEnd = look.linesEndAtLastDay ? state.DaysShown : figures.ChartScaleWidth;
    // The axis lies at 5, with a tick for each day reaching to 4.75. Day numbers are printed every
    // GridSpacing days, starting one unit left of their day.
    canvas.Line({0, 5}, {axisEnd, 5});
    for (int x = 0; x <= state.DaysShown; ++x) canvas.Line({x * 1.0, 5}, {x * 1.0, 4.75});
    if (!UsableSpacing(state.GridSpacing)) return;
    for (int x = 0; x <= state.DaysShown; x += state.GridSpacing) {
        // Day 0's number would start left of the window's edge, where none of it shows.
        if (x - 1.0 < canvas.ScaleLeft()) continue;
        canvas.MoveTo({x - 1.0, 5});
        canvas.Print({x});
    }
    // An odd last day gets its own label too: with 31 days and spacing 2 the labels are 2 to 30
    // and then 31.
    if (look.labelOddLastDay && state.DaysShown % 2 == 1) {
        canvas.MoveTo({state.DaysShown - 1.0, 5});
        canvas.Print({state.DaysShown});
    }
}

// One sunken bevel surrounds toolbar icons 0 to 9 with a margin of 0.1, after that area is filled
// with the background. A second outlines the strip from 10.2 to 11.5, inset 0.3 days from each
// end.
void DrawSunkenFrames(Canvas& canvas, const AppState& state, const ChartFrame& frame, Colour dark,
                      Colour light) {
    constexpr double w = 0.1;
    const UserRect first = ToolbarIconRect(frame, 0);
    const UserRect last = ToolbarIconRect(frame, 9);
    canvas.Box({first.left - w, first.top - w}, {last.right + w, last.bottom + w}, state.BackColor,
               true);
    DrawBevelLines(canvas, {first.left - w, first.top - w, last.right + w, last.bottom + w}, dark,
                   light);
    DrawBevelLines(canvas, {0.3 - w, 10.2 - w, state.DaysShown - 0.3 + w, 11.5 + w}, dark, light);
}

void DrawChart(Canvas& canvas, const AppState& state, const ChartFigures& figures,
               const CalendarNames& names, const ChartDrawOptions& options) {
    // The order matters. Font and scale come first, then the clear, then the grid and axis under
    // the curves, with the header and zodiac on top. DrawGrid and DrawDayAxis get the default
    // ChartLook here.
    canvas.SetFont(options.scaleTextWithWindow ? WindowChartFont(canvas) : ChartFont());
    const ChartFrame frame = ChartFrameOf(canvas, state);
    SetChartScale(canvas, frame);
    canvas.Clear(state.BackColor);
    canvas.SetDrawColour(Palette(0));
    canvas.SetLineStyle(kSolid);
    canvas.SetPenWidth(1);
    DrawGrid(canvas, state, figures);
    DrawDayAxis(canvas, state, figures);
    for (int slot = 1; slot <= kLastSlot; ++slot) DrawCurve(canvas, state, figures, slot);
    DrawHeader(canvas, state, figures, names);
    // Zodiac signs are drawn only once a month has been chosen.
    if (state.ChartMonth.Year > kNoChartYear && state.ZodiacOn)
        DrawZodiacSigns(canvas, state, figures.zodiac);
    // Capture mode leaves out the empty-chart hint and the sunken frames, so a printed or copied
    // picture holds only the chart.
    if (!options.captureMode) DrawEmptyChartHint(canvas, state, figures.ChartScaleWidth);
    if (!options.captureMode) DrawSunkenFrames(canvas, state, frame, Palette(8), Palette(15));
    canvas.Finish();
}

void DrawChart(Canvas& canvas, const AppState& state, const CalendarNames& names,
               const ChartDrawOptions& options) {
    // Works out the figures from the state, then draws with them.
    DrawChart(canvas, state, ComputeChartFigures(state), names, options);
}

}  // namespace cyc
