// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "draw/style_targets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "draw/recording_canvas.h"
#include "model/core/colour.h"
#include "model/files/settings_file.h"
#include "model/menus/menu_tree.h"
#include "support/scratch_folder.h"

namespace cyc {
namespace {

using Kind = RecordedOp::Kind;

// A state whose styles and colours all differ, so that a wrong field shows.
AppState DistinctState() {
    // Slot 0 of each per-slot array is left at 0, so a target that read slot 0 instead of its own
    // would fail; slots 1 to 4 and the grid each get a different style and colour.
    AppState state;
    state.CurveStyle = {0, 1, 2, 3, 4};
    state.GridStyle = 6;
    state.CurveColor = {0, Palette(12), Palette(10), Palette(9), Palette(13)};
    state.GridColor = Palette(14);
    return state;
}

// Each case pairs a target with the style, sample colour and marker top it must read from
// DistinctState. AllCurves has no single style, so it gets no style and no marker, and its sample
// is black.
TEST(StyleTargets, EachTargetReadsItsOwnStyleAndColour) {
    struct Case {
        StyleTarget target;
        std::optional<int> style;
        Colour colour;
        std::optional<int> markerTop;
    };
    // Marker tops follow 120 + 360 × style for styles 0 to 4. The grid's style 6 would give 2280
    // by that rule, but the marker stays on the last row at 1920.
    const std::vector<Case> cases{
        {StyleTarget::Physical, 1, Palette(12), 480},
        {StyleTarget::Emotional, 2, Palette(10), 840},
        {StyleTarget::Intellectual, 3, Palette(9), 1200},
        // The grid, Bold Solid: the sixth row, not 2280.
        {StyleTarget::Grid, 6, Palette(14), 1920},
        // All curves: black, unmarked.
        {StyleTarget::AllCurves, std::nullopt, Palette(0), std::nullopt},
        {StyleTarget::Intuitional, 4, Palette(13), 1560},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("target " + std::to_string(static_cast<int>(c.target)));
        // A fresh state for each case keeps one case's reads from depending on another's.
        const AppState state = DistinctState();
        EXPECT_EQ(CurrentStyle(state, c.target), c.style);
        EXPECT_EQ(StyleSampleColour(state, c.target), c.colour);
        EXPECT_EQ(StyleMarkerTop(state, c.target), c.markerTop);
    }
}

// Stored styles 0 to 4 give 120, 480, 840, 1200 and 1560, each 360 apart. Styles 5 and 6 share the
// final row at 1920. Values outside 0 to 6 give no marker at all.
TEST(StyleTargets, MarkerRowFollowsTheStyle) {
    AppState state;
    const std::vector<std::pair<int, std::optional<int>>> cases{
        {0, 120},
        {1, 480},
        {2, 840},
        {3, 1200},
        {4, 1560},
        {5, 1920},  // invisible lands on the Bold Solid row
        {6, 1920},
        // Only a damaged settings file holds these; there is no row to point at.
        {-1, std::nullopt},
        {7, std::nullopt},
        {32767, std::nullopt},
    };
    for (const auto& [style, top] : cases) {
        // Only slot 1 is rewritten, since Physical reads it. The cast matches the int16 element
        // type; 32767 is that type's largest value.
        state.CurveStyle[1] = static_cast<std::int16_t>(style);
        EXPECT_EQ(StyleMarkerTop(state, StyleTarget::Physical), top) << "style " << style;
    }
}

// Each case starts from curves {0, 0, 1, 2, 3} and grid 4, applies kBoldSolid, and expects exactly
// one entry to become 6.
TEST(StyleTargets, ChoiceGoesIntoTheTargetOnly) {
    struct Case {
        StyleTarget target;
        PerSlot<std::int16_t> curves;
        int grid;
    };
    const std::vector<Case> cases{
        {StyleTarget::Physical, {0, 6, 1, 2, 3}, 4},
        {StyleTarget::Emotional, {0, 0, 6, 2, 3}, 4},
        {StyleTarget::Intellectual, {0, 0, 1, 6, 3}, 4},
        {StyleTarget::Grid, {0, 0, 1, 2, 3}, 6},
        {StyleTarget::Intuitional, {0, 0, 1, 2, 6}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("target " + std::to_string(static_cast<int>(c.target)));
        AppState state;
        state.CurveStyle = {0, 0, 1, 2, 3};
        state.GridStyle = 4;
        EXPECT_TRUE(ApplyStyleChoice(state, c.target, kBoldSolid));
        EXPECT_EQ(state.CurveStyle, c.curves);
        EXPECT_EQ(state.GridStyle, c.grid);
    }
}

// Dot lands as 2 in slots 1 to 4. Slot 0 and the grid's 6 stay as they were.
TEST(StyleTargets, DotForAllCurvesSetsAllFourAndLeavesTheGrid) {
    AppState state = DistinctState();
    EXPECT_TRUE(ApplyStyleChoice(state, StyleTarget::AllCurves, kDot));
    EXPECT_EQ(state.CurveStyle, (PerSlot<std::int16_t>{0, 2, 2, 2, 2}));
    EXPECT_EQ(state.GridStyle, 6);
}

// A refused style returns false and leaves every stored style as DistinctState set it. kInvisible
// is among the refused, even though a stored value may hold it.
TEST(StyleTargets, OnlyOfferedStylesAreStored) {
    for (const int style : {-1, int{kInvisible}, 7}) {
        AppState state = DistinctState();
        EXPECT_FALSE(ApplyStyleChoice(state, StyleTarget::AllCurves, style)) << style;
        EXPECT_EQ(state.CurveStyle, (PerSlot<std::int16_t>{0, 1, 2, 3, 4})) << style;
    }
}

// The settings file can carry the invisible style that ApplyStyleChoice refuses. After a round
// trip, both a curve target and the grid must still point their marker at row 1920.
TEST(StyleTargets, InvisibleStyleFromTheSettingsFileMarksTheBoldSolidRow) {
    const test::ScratchFolder dir("cyclarium-style-targets-");
    const std::filesystem::path file = SettingsFilePath(dir);

    AppState saved;
    saved.CurveStyle[2] = kInvisible;
    saved.GridStyle = kInvisible;
    ASSERT_TRUE(WriteSettings(file, saved));

    AppState state;
    ReadSettings(file, state);
    // This check confirms the read kept the invisible value, so the marker check tests the mapping
    // rather than a default style.
    ASSERT_EQ(state.CurveStyle[2], kInvisible);
    for (const StyleTarget target : {StyleTarget::Emotional, StyleTarget::Grid}) {
        EXPECT_EQ(StyleMarkerTop(state, target), 1920) << "target " << static_cast<int>(target);
    }
}

// The background Palette(11) differs from every colour in DistinctState, so the clear and the line
// can be told apart. The scale is the sample box's own size.
class StyleSampleDrawing : public ::testing::Test {
  protected:
    RecordingCanvas canvas;
    AppState state = DistinctState();

    void SetUp() override {
        state.BackColor = Palette(11);
        canvas.SetScale(0, 0, kStyleSampleWidth, kStyleSampleHeight);
    }
};

// Every box index is passed as a pen style. A box draws exactly two operations: a clear, then one
// line at y 100. Only the kBoldSolid box gets width 2.
TEST_F(StyleSampleDrawing, ClearsToTheChartBackgroundThenDrawsTheLine) {
    for (int box = 0; box < kStyleSampleCount; ++box) {
        SCOPED_TRACE("box " + std::to_string(box));
        canvas.Reset();
        DrawStyleSample(canvas, state, StyleTarget::Emotional, box);
        const std::vector<RecordedOp>& ops = canvas.Ops();
        ASSERT_EQ(ops.size(), 2u);
        EXPECT_EQ(ops[0].kind, Kind::Clear);
        EXPECT_EQ(ops[0].pen.colour, Palette(11));
        EXPECT_EQ(ops[1].kind, Kind::Line);
        EXPECT_EQ(ops[1].a, (UserPoint{0, 100}));
        // Past the box's right edge at 1335: the line is cut by the box, never short.
        EXPECT_EQ(ops[1].b, (UserPoint{2000, 100}));
        EXPECT_EQ(ops[1].pen, (Pen{Palette(10), box, box == kBoldSolid ? 2 : 1}));
    }
}

// The black sample keeps its colour even when it matches the background.
TEST_F(StyleSampleDrawing, AllCurvesAreSampledInBlackOnTheBackground) {
    state.BackColor = Palette(0);  // a black chart shows black samples as empty boxes
    DrawStyleSample(canvas, state, StyleTarget::AllCurves, kDashDot);
    ASSERT_EQ(canvas.Lines().size(), 1u);
    EXPECT_EQ(canvas.Lines()[0].pen, (Pen{Palette(0), kDashDot, 1}));
    EXPECT_EQ(canvas.Ops()[0].pen.colour, Palette(0));
}

// A default state gives Intellectual the Dot style, whose row is 840. The marker text starts at x
// 60 on that row. AllCurves has no row, so it draws nothing.
TEST(StyleMarkerDrawing, WritesTheMarkerBesideTheCurrentRow) {
    RecordingCanvas canvas;
    canvas.SetScale(0, 0, kStyleDialogWidth, kStyleDialogHeight);
    AppState state;
    DrawStyleMarker(canvas, state, StyleTarget::Intellectual);  // Dot by default
    ASSERT_EQ(canvas.Ops().size(), 1u);
    const RecordedOp* marker = canvas.FindText(">>");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->a, (UserPoint{60, 840}));
    EXPECT_EQ(marker->font, (FontSpec{"Arial", 8.25, true}));
    EXPECT_EQ(marker->pen.colour, Palette(0));

    canvas.Reset();
    DrawStyleMarker(canvas, state, StyleTarget::AllCurves);
    EXPECT_TRUE(canvas.Ops().empty());
}

}  // namespace
}  // namespace cyc
