// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "draw/canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/recording_canvas.h"

namespace cyc {
namespace {

TEST(PrintedNumber, HasItsSignPlaceBeforeAndABlankAfter) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {9, " 9 "},       {-9, "-9 "},       {0, " 0 "},
        {-0.0, " 0 "},    {31, " 31 "},      {1234567, " 1234567 "},
        {57.6, " 57.6 "}, {-0.25, "-0.25 "}, {3.14159265, " 3.141593 "},
        {100.0, " 100 "}, {-2024, "-2024 "}, {0.5, " 0.5 "},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatPrintedNumber(c.value), c.text) << c.value;
}

// Print joins a list of strings and numbers into one text output: numbers take the printed-number
// form and strings go in unchanged, so {100, " %"} becomes " 100 " + " %" = " 100  %".
TEST(PrintedNumber, ItemsOfOneOutputFollowEachOtherWithoutGaps) {
    RecordingCanvas canvas;
    canvas.SetScale(0, 0, 800, 600);
    const struct {
        std::initializer_list<TextItem> items;
        const char* text;
    } cases[] = {
        {{"Date:", 9, ",  ", "Monday"}, "Date: 9 ,  Monday"},
        {{100, " %"}, " 100  %"},
        {{" Born on: ", "1964 Nov 18", " ", 9, "h"}, " Born on: 1964 Nov 18  9 h"},
        {{2.5}, " 2.5 "},
        {{std::string("a"), "b", std::string_view("c")}, "abc"},
    };
    for (const auto& c : cases) {
        // Reset clears the records so each case's output is the only text checked.
        canvas.Reset();
        canvas.Print(c.items);
        ASSERT_EQ(canvas.Texts().size(), 1u);
        EXPECT_EQ(canvas.Texts()[0].text, c.text);
    }
}

// Where the text position stands after an output: at the end of the text when the output
// continues the line, else at the left edge one text line lower.
TEST(TextOutput, EndsWithALineBreakUnlessItContinuesTheLine) {
    // `left` is the user-space left edge set by SetScale; `toLeftEdge` says whether the position
    // should wrap back to it after the output.
    struct Case {
        double left;
        const char* text;
        LineEnd end;
        bool toLeftEdge;
    };
    for (const Case& c :
         {Case{0, "abc", LineEnd::Break, true}, Case{0, "abc", LineEnd::Continue, false},
          Case{2, "abc", LineEnd::Break, true}, Case{0, "", LineEnd::Break, true},
          Case{0, "", LineEnd::Continue, false}}) {
        SCOPED_TRACE(std::string(c.text) + (c.end == LineEnd::Break ? " break" : " continue"));
        RecordingCanvas canvas(800, 600);
        // Starting at left + 5 keeps the position off the edge, so a wrap shows as a change of x;
        // the left = 2 case shows the wrap goes to the scale's edge, not to 0.
        canvas.SetScale(c.left, 0, c.left + 40, 30);
        canvas.MoveTo({c.left + 5, 7});
        canvas.PrintText(c.text, c.end);
        const UserPoint after = canvas.Position();
        if (c.toLeftEdge) {
            EXPECT_EQ(after.x, c.left);
            EXPECT_DOUBLE_EQ(after.y, 7 + canvas.TextHeight());
        } else {
            // Continuing advances x by the text's width and keeps y unchanged.
            EXPECT_DOUBLE_EQ(after.x, c.left + 5 + canvas.TextWidth(c.text));
            EXPECT_EQ(after.y, 7);
        }
        // An empty output moves the position but draws nothing.
        EXPECT_EQ(canvas.Texts().size(), std::string(c.text).empty() ? 0u : 1u);
    }
}

TEST(TextOutput, ContinuedItemsStandBackToBack) {
    RecordingCanvas canvas(800, 600);
    canvas.SetScale(0, 0, 80, 60);
    canvas.MoveTo({1, 2});
    canvas.PrintText("P  ", LineEnd::Continue);
    canvas.Print({0.5});
    const auto texts = canvas.Texts();
    ASSERT_EQ(texts.size(), 2u);
    // The number starts exactly where the continued text ended: 1 plus the width of "P  ", on the
    // same y.
    EXPECT_EQ(texts[1].a, (UserPoint{1 + canvas.TextWidth("P  "), 2}));
}

// A line that starts where the previous line output ended continues it; anything else
// (a move, a text, a box, a line from elsewhere) starts a new run. Backends batch the runs.
TEST(LineRuns, ContinueOnlyFromTheEndOfTheLastLine) {
    // `what` names the step in failure messages; `continues` is whether that line should join the
    // run before it.
    struct Step {
        const char* what;
        bool continues;
    };
    RecordingCanvas canvas;
    canvas.SetScale(0, 0, 10, 10);
    std::vector<Step> expected;
    canvas.MoveTo({0, 0});
    canvas.LineTo({1, 1});
    expected.push_back({"first LineTo after a move", false});
    canvas.LineTo({2, 0});
    expected.push_back({"LineTo from the pen", true});
    // This line starts at (2, 0), where the last LineTo ended, so it continues the run even though
    // its colour differs.
    canvas.Line({2, 0}, {3, 1}, Palette(4));
    expected.push_back({"Line from the last end, other colour", true});
    // (5, 5) is not the previous end (3, 1), so a new run begins here.
    canvas.Line({5, 5}, {6, 6});
    expected.push_back({"Line from elsewhere", false});
    canvas.PrintText("x");
    canvas.LineTo({7, 7});
    expected.push_back({"LineTo after a text", false});
    canvas.Box({0, 0}, {1, 1}, Palette(0), false);
    canvas.LineTo({2, 2});
    expected.push_back({"LineTo after a box", false});
    canvas.Clear(Palette(7));
    canvas.LineTo({3, 3});
    expected.push_back({"LineTo after clearing", false});

    // Only line operations appear in Lines(); the text, box and clear steps leave no entry there,
    // so there are exactly seven.
    const auto lines = canvas.Lines();
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].continues, expected[i].continues) << expected[i].what;
    }
    EXPECT_EQ(lines[2].pen.colour, Palette(4));
    // The position ends at the target of the last LineTo.
    EXPECT_EQ(canvas.Position(), (UserPoint{3, 3}));
}

TEST(Scale, UserAndDeviceCoordinatesMeetAtTheEdges) {
    RecordingCanvas canvas(564, 376);
    // User x runs from 0 to 31.05 and y from -2 to 12 over a 564 by 376 device area, and each user
    // edge maps onto a device edge.
    canvas.SetScale(0, -2, 31.05, 12);
    EXPECT_DOUBLE_EQ(canvas.DeviceX(0), 0);
    EXPECT_DOUBLE_EQ(canvas.DeviceX(31.05), 564);
    EXPECT_DOUBLE_EQ(canvas.DeviceY(-2), 0);
    EXPECT_DOUBLE_EQ(canvas.DeviceY(12), 376);
    // Mapping to device coordinates and back returns the user value within 1e-12.
    for (double x : {0.0, 3.25, 17.5, 31.0}) EXPECT_NEAR(canvas.UserX(canvas.DeviceX(x)), x, 1e-12);
    for (double y : {-2.0, 0.0, 5.0, 11.0}) EXPECT_NEAR(canvas.UserY(canvas.DeviceY(y)), y, 1e-12);
}

}  // namespace
}  // namespace cyc
