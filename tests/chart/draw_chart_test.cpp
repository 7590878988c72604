// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "draw/draw_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "draw/recording_canvas.h"
#include "model/core/calendar_names.h"
#include "support/chart_fixture.h"

namespace cyc {
namespace {

using Kind = RecordedOp::Kind;
using test::ChartFor;

// Calendar names shared by every drawing in this file; each call reads them and none changes them,
// so one constant instance serves all tests.
const EnglishCalendarNames kNames;

// Draws on a 564 by 376 recording canvas and returns it by value, so a test can inspect every
// recorded operation; capture selects Surface::Picture, the copy and print path, instead of
// Surface::Window.
RecordingCanvas Draw(AppState& state, bool capture = false) {
    RecordingCanvas canvas(564, 376);
    DrawChart(canvas, state, kNames, capture ? Surface::Picture : Surface::Window);
    return canvas;
}

// The comparison is exact, so only lines whose two ends have identical x count as vertical.
bool IsVertical(const RecordedOp& op) {
    return op.a.x == op.b.x;
}

// Collects the x of each vertical line in the grid colour that runs exactly from y 0 to y 10, in
// drawing order; axis ticks, which run from 5 to 4.75, and lines in other colours do not match.
std::vector<double> VerticalGridXs(const RecordingCanvas& canvas, Colour grid) {
    std::vector<double> xs;
    for (const RecordedOp& op : canvas.Lines()) {
        if (op.pen.colour == grid && IsVertical(op) && op.a.y == 0 && op.b.y == 10)
            xs.push_back(op.a.x);
    }
    return xs;
}

TEST(DrawChart, WithoutAChartMonthOnlyGridFramesAndTheHintAppear) {
    AppState state;
    // A default AppState carries no chart, so only the empty month's grid, the frames and the hint
    // are drawn.
    const RecordingCanvas canvas = Draw(state);
    // A first start says where to begin, centred in the plot in the chart's font, and on
    // a patch of the background so that no grid line runs through it.
    const auto texts = canvas.Texts();
    // Exactly one text is drawn: the hint, with no day labels, title or legend.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Dates \u2192 Dates to enter a birth date");
    EXPECT_EQ(texts[0].font, ChartFont());
    const double width = canvas.TextWidth(texts[0].text);
    // The hint's centre lands at x 15, half of the 30-unit scale width checked below.
    EXPECT_NEAR(texts[0].a.x + width / 2, 15, 1e-9);
    // The hint's top lies below y 2 and its bottom above y 3, so it sits inside that band of the
    // plot.
    EXPECT_GT(texts[0].a.y, 2);
    EXPECT_LT(texts[0].a.y + canvas.TextHeight(), 3);
    // The first of the two boxes is the background patch behind the hint; the second is the
    // toolbar frame.
    const auto patches = canvas.OpsOfKind(Kind::Box);
    ASSERT_EQ(patches.size(), 2u);
    // The patch reaches past the text on both sides.
    EXPECT_LT(patches[0].a.x, texts[0].a.x);
    EXPECT_GT(patches[0].b.x, texts[0].a.x + width);
    EXPECT_EQ(patches[0].pen.colour, state.BackColor);
    // The hint is for the window only: no copy or print carries it.
    EXPECT_TRUE(Draw(state, true).Texts().empty());
    const ChartFigures figures = ComputeChartFigures(state);
    EXPECT_EQ(figures.ChartScaleWidth, 30);
    EXPECT_EQ(figures.ChartScaleHeight, 14);
    // Expected grid positions: every 2 units from 0 to 30, then 30 once more, because the right
    // edge line is drawn after the spaced lines even when the last spaced line already falls on
    // it; 17 values in all.
    std::vector<double> expected;
    for (int x = 0; x <= 30; x += 2) expected.push_back(x);
    expected.push_back(30);
    EXPECT_EQ(VerticalGridXs(canvas, state.GridColor), expected);
    // Eleven horizontal grid lines, 0 to 10, across the whole width.
    int horizontal = 0;
    for (const RecordedOp& op : canvas.Lines()) {
        // A line counts as horizontal when both ends have the same y; each one must reach the
        // right edge at x 30.
        if (op.pen.colour == state.GridColor && op.a.y == op.b.y) {
            ++horizontal;
            EXPECT_EQ(op.b.x, 30);
        }
    }
    EXPECT_EQ(horizontal, 11);
    // Toolbar frame: one filled box in the background colour, eight bevel lines in total.
    const auto boxes = Draw(state, true).OpsOfKind(Kind::Box);
    ASSERT_EQ(boxes.size(), 0u) << "no frames in a copy";
    const auto framed = canvas.OpsOfKind(Kind::Box);
    ASSERT_EQ(framed.size(), 2u);
    // The frame is the second box, drawn after the hint patch.
    const RecordedOp frame = framed[1];
    EXPECT_TRUE(frame.filled);
    EXPECT_EQ(frame.pen.colour, state.BackColor);
    // The frame's top edge sits at -1.9, outside the grid's 0 to 10 band.
    EXPECT_NEAR(frame.a.y, -1.9, 1e-9);
}

TEST(DrawChart, WideGridInALongMonthAndItsDayLabels) {
    // December 2024 has 31 days, so the month ends at x 31.
    AppState state = ChartFor(2024, 12);
    state.GridSpacing = 7;
    const RecordingCanvas canvas = Draw(state);
    // Spacing 7 gives lines at 0, 7, 14, 21 and 28, and the month's end line at 31 follows.
    EXPECT_EQ(VerticalGridXs(canvas, state.GridColor), (std::vector<double>{0, 7, 14, 21, 28, 31}));
    for (int label : {7, 14, 21, 28}) {
        // Day labels carry one space on each side of the number.
        const RecordedOp* text = canvas.FindText(" " + std::to_string(label) + " ");
        ASSERT_NE(text, nullptr) << label;
        // Each label sits one unit left of its grid line, on the middle axis at y 5; for example,
        // 14 is drawn at (13, 5).
        EXPECT_EQ(text->a, (UserPoint{label - 1.0, 5}));
    }
    // Day 0's label would fall left of the visible area: it is left out.
    EXPECT_EQ(canvas.FindText(" 0 "), nullptr);
}

TEST(DrawChart, HiddenGridStillDrawsAxisTicksAndLabels) {
    // February 2024 has 29 days.
    AppState state = ChartFor(2024, 2);
    state.GridShown = false;
    const RecordingCanvas canvas = Draw(state);
    EXPECT_TRUE(VerticalGridXs(canvas, state.GridColor).empty());
    int ticks = 0;
    for (const RecordedOp& op : canvas.Lines()) {
        // A tick is a vertical line from the axis at y 5 up to 4.75; these are drawn whether or
        // not the grid is shown.
        if (IsVertical(op) && op.a.y == 5 && op.b.y == 4.75) ++ticks;
    }
    EXPECT_EQ(ticks, 30);  // 0 to 29
    EXPECT_NE(canvas.FindText(" 28 "), nullptr);
}

TEST(DrawChart, GridPenWidthFollowsItsStyle) {
    // Style 5 is left out of this loop; of the styles checked, only 6 gets a pen two wide.
    for (int style : {0, 1, 2, 3, 4, 6}) {
        AppState state;
        state.GridStyle = static_cast<std::int16_t>(style);
        const RecordingCanvas canvas = Draw(state);
        const auto lines = canvas.Lines();
        // The first line drawn in the grid colour stands for the whole grid.
        const auto grid = std::find_if(lines.begin(), lines.end(), [&](const RecordedOp& op) {
            return op.pen.colour == state.GridColor;
        });
        ASSERT_NE(grid, lines.end());
        EXPECT_EQ(grid->pen.style, style);
        EXPECT_EQ(grid->pen.width, style == 6 ? 2 : 1);
    }
}

TEST(DrawChart, ADamagedGridSpacingCannotHangTheDrawing) {
    // For a spacing of zero or below, only the left edge and the month's end line at 31 appear, so
    // no spaced lines are drawn and the drawing finishes.
    for (int spacing : {0, -3}) {
        AppState state = ChartFor(2024, 5);
        state.GridSpacing = static_cast<std::int16_t>(spacing);
        const RecordingCanvas canvas = Draw(state);
        EXPECT_EQ(VerticalGridXs(canvas, state.GridColor), (std::vector<double>{0, 31}));
    }
}

// In the window, text grows with a window larger than designed, by the smaller of the
// two ratios, and never shrinks below its designed size; copies and files keep it.
TEST(DrawChart, WindowTextGrowsWithALargerWindowOnly) {
    // Canvas size, which surface is drawn on, and the point size expected for text in the default
    // font.
    struct Case {
        double width;
        double height;
        bool scaled;
        double pointSize;
    };
    // 564 by 354 keeps 8.25; 400 by 300 is smaller and still keeps 8.25; 1128 by 708 doubles both
    // ratios to 16.5; 1920 by 708 has ratios of about 3.4 and 2, and the smaller one gives 16.5; a
    // Picture at 1128 by 708 keeps 8.25.
    for (const Case& c :
         {Case{564, 354, true, 8.25}, Case{400, 300, true, 8.25}, Case{1128, 708, true, 16.5},
          Case{1920, 708, true, 16.5}, Case{1128, 708, false, 8.25}}) {
        SCOPED_TRACE(c.width);
        AppState state = ChartFor(2024, 5);
        RecordingCanvas canvas(c.width, c.height);
        DrawChart(canvas, state, kNames, c.scaled ? Surface::Window : Surface::Picture);
        const auto texts = canvas.Texts();
        ASSERT_FALSE(texts.empty());
        for (const RecordedOp& text : texts) {
            // Texts in a named font family are skipped; only the default font is checked.
            if (text.font.family.empty()) {
                EXPECT_NEAR(text.font.pointSize, c.pointSize, 1e-9);
            }
        }
    }
}

TEST(DrawChart, CapturedPictureHasNoSunkenFrames) {
    AppState state = ChartFor(2024, 5);
    const RecordingCanvas framed = Draw(state);
    const RecordingCanvas captured = Draw(state, true);
    // The window draw has exactly eight more lines than the captured one: the bevel lines of the
    // sunken frames.
    EXPECT_EQ(framed.Lines().size() - captured.Lines().size(), 8u);
    EXPECT_TRUE(captured.OpsOfKind(Kind::Box).empty());
}

TEST(DrawChart, BottomPanelFrameSpansTheMonth) {
    AppState state = ChartFor(2024, 2);
    const RecordingCanvas canvas = Draw(state);
    const auto lines = canvas.Lines();
    // The fourth line from the end is the top of the bottom panel's frame; it runs from 0.2 to
    // 28.8, which is 0.2 inside each end of the 29-day month, at y 10.1, just below the grid's
    // bottom at 10.
    const RecordedOp& top = lines[lines.size() - 4];
    EXPECT_NEAR(top.a.x, 0.2, 1e-12);
    EXPECT_NEAR(top.a.y, 10.1, 1e-12);
    EXPECT_NEAR(top.b.x, 28.8, 1e-12);
    // The top edge uses Palette(8); the last line, at y 11.6, uses Palette(15).
    EXPECT_EQ(top.pen.colour, Palette(8));
    EXPECT_EQ(lines.back().pen.colour, Palette(15));
    EXPECT_NEAR(lines.back().a.y, 11.6, 1e-12);
}

}  // namespace
}  // namespace cyc
