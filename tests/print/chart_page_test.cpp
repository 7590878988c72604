// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "draw/draw_chart.h"
#include "draw/recording_canvas.h"
#include "model/core/chart_figures.h"
#include "support/chart_fixture.h"

namespace cyc {
namespace {

using test::ChartFor;
using test::SetSecondPerson;

// English calendar names for every drawing here, which is why the expected texts read "Nov" and
// "Mar".
const EnglishCalendarNames kNames;

// Draws the chart as a picture on an 800 by 600 recording canvas, so tests compare recorded
// operations in chart units instead of pixels.
RecordingCanvas Screen(const AppState& state) {
    RecordingCanvas canvas(800, 600);
    DrawChart(canvas, state, kNames, Surface::Picture);
    return canvas;
}

RecordingCanvas Paper(const AppState& state) {
    RecordingCanvas canvas(794, 1123);
    DrawChart(canvas, state, kNames, Surface::Paper);
    return canvas;
}

// Returns the first text operation whose text begins with `start`; rfind from position 0 only
// tests the prefix. The pointer points into the canvas and is valid only while that canvas lives.
const RecordedOp* TextStartingWith(const RecordingCanvas& canvas, const std::string& start) {
    for (const RecordedOp& op : canvas.Ops()) {
        if (op.kind == RecordedOp::Kind::Text && op.text.rfind(start, 0) == 0) return &op;
    }
    return nullptr;
}

// Matches the start point exactly, so the expected point must equal the one the drawing computes,
// e.g. {15, 10.4} on the screen.
const RecordedOp* LineFrom(const RecordingCanvas& canvas, UserPoint a) {
    for (const RecordedOp& op : canvas.Ops()) {
        if (op.kind == RecordedOp::Kind::Line && op.a == a) return &op;
    }
    return nullptr;
}

// One element of the chart as the window draws it and as the page draws it.
struct PaperDifference {
    const char* element;
    // Runs on a fresh state before both drawings; `look` then reduces the canvas to a string, so a
    // single row compares the screen and the paper.
    std::function<void(AppState&)> prepare;
    std::function<std::string(const RecordingCanvas&)> look;
    std::string screen;
    std::string paper;
};

// Gives "absent" for null, otherwise the text and its start point with std::to_string's six
// decimals, e.g. "Cycles: @11.000000,10.300000".
std::string Where(const RecordedOp* op) {
    if (!op) return "absent";
    return op->text + " @" + std::to_string(op->a.x) + "," + std::to_string(op->a.y);
}

TEST(ChartPage, DiffersFromTheWindowWhereThePaperNeedsIt) {
    const std::vector<PaperDifference> table = {
        {"first person line", [](AppState&) {},
         [](const RecordingCanvas& c) {
             // The screen writes the first line with a leading blank at x 0.2, and the paper
             // writes it without the blank at x 0. Looking for both forms shows which one is
             // absent.
             return Where(TextStartingWith(c, " Born on:")) + "|" +
                    Where(TextStartingWith(c, "Born on:"));
         },
         " Born on: 1964 Nov 18  9 h @0.200000,-0.500000|absent",
         "absent|Born on: 1964 Nov 18  9 h @0.000000,-0.500000"},
        {"book name replaced by the birth date",
         [](AppState& s) {
             s.NamesFromBook = true;
             s.FirstName = "Ann Example";
         },
         [](const RecordingCanvas& c) {
             return Where(c.FindText("Ann Example")) + "|" + Where(TextStartingWith(c, "Born on:"));
         },
         "Ann Example @0.200000,-0.500000|absent",
         "absent|Born on: 1964 Nov 18  9 h @0.000000,-0.500000"},
        {"legend caption", [](AppState&) {},
         [](const RecordingCanvas& c) { return Where(c.FindText("Cycles:")); },
         "Cycles: @11.000000,10.300000", "Cycles: @11.000000,10.100000"},
        {"legend name", [](AppState&) {},
         [](const RecordingCanvas& c) { return Where(c.FindText("Physical")); },
         "Physical @15.000000,10.500000", "Physical @15.000000,10.300000"},
        {"legend sample line", [](AppState&) {},
         [](const RecordingCanvas& c) {
             // The two flags concatenate: "10" means the sample line starts at y 10.4 (screen) and
             // "01" means it starts at 10.2 (paper), 0.2 higher like the caption and the name.
             return std::to_string(LineFrom(c, {15, 10.4}) != nullptr) +
                    std::to_string(LineFrom(c, {15, 10.2}) != nullptr);
         },
         "10", "01"},
        {"bold curve pen", [](AppState& s) { s.CurveStyle[1] = kBoldSolid; },
         [](const RecordingCanvas& c) {
             // The sample line starts 0.1 below the caption, at 10.3 + 0.1 on the screen and 10.1
             // + 0.1 on paper. The same bold style then gives pen width 2 on the screen and 4 on
             // paper.
             const RecordedOp* op = LineFrom(c, {15, c.FindText("Cycles:")->a.y + 0.1});
             return op ? std::to_string(op->pen.width) : "none";
         },
         "2", "4"},
        {"odd month's last label", [](AppState&) {},
         [](const RecordingCanvas& c) {
             // December has 31 days, and only the paper writes the " 31 " label, at x 30.
             for (const RecordedOp& op : c.Ops())
                 if (op.text == " 31 ") return Where(&op);
             return std::string("absent");
         },
         "absent", " 31  @30.000000,5.000000"},
        {"horizontal grid line end", [](AppState&) {},
         [](const RecordingCanvas& c) {
             // The grid line at y 3 ends at x 31 on both surfaces, so this row pins a place where
             // they agree.
             const RecordedOp* op = LineFrom(c, {0, 3});
             return op ? std::to_string(op->b.x) : "none";
         },
         "31.000000", "31.000000"},
        {"zodiac glyph", [](AppState& s) { s.ZodiacOn = true; },
         [](const RecordingCanvas& c) {
             // The zodiac glyph is the only text looked for by its font family. Its y is -1.2 on
             // the screen and -0.6 on paper.
             for (const RecordedOp& op : c.Texts())
                 if (op.font.family == "DejaVu Sans") return std::to_string(op.a.y);
             return std::string("absent");
         },
         "-1.200000", "-0.600000"},
    };
    // Each row starts from a new state, so one row's `prepare` cannot change another row's
    // drawing.
    for (const PaperDifference& row : table) {
        AppState state = ChartFor(2024, 12);
        state.GridSpacing = 2;
        row.prepare(state);
        EXPECT_EQ(row.look(Screen(state)), row.screen) << row.element << " on the screen";
        EXPECT_EQ(row.look(Paper(state)), row.paper) << row.element << " on paper";
    }
}

TEST(ChartPage, UsesThePageCoordinatesAndWritesNoSunkenFramesOrToolbar) {
    AppState state = ChartFor(2024, 11);
    state.GridSpacing = 7;
    RecordingCanvas paper = Paper(state);
    // The paper's user coordinates run from x 0 to 32 and from y -1 to 13 (top -1 plus height 14).
    EXPECT_DOUBLE_EQ(paper.ScaleLeft(), 0);
    EXPECT_DOUBLE_EQ(paper.ScaleTop(), -1);
    EXPECT_DOUBLE_EQ(paper.ScaleWidth(), 32);
    EXPECT_DOUBLE_EQ(paper.ScaleHeight(), 14);
    // No Box and no Clear operations: the paper has no sunken frames or toolbar area to draw.
    EXPECT_TRUE(paper.OpsOfKind(RecordedOp::Kind::Box).empty());
    EXPECT_TRUE(paper.OpsOfKind(RecordedOp::Kind::Clear).empty());
    // A 30-day month gets no extra label.
    EXPECT_EQ(paper.FindText(" 30 "), nullptr);
    EXPECT_NE(paper.FindText(" 28 "), nullptr);
    for (const RecordedOp& text : paper.Texts()) EXPECT_FALSE(text.font.strikethrough) << text.text;
}

TEST(ChartPage, WritesTheNamesBlockOnlyForBookPersonsAndTheNoteSmaller) {
    AppState state = ChartFor(2024, 11, 2);
    SetSecondPerson(state, {1970, 3, 4, 12});
    state.PrintNamesText = "Biorhythms for:\n  Ann\n  Bob";
    state.PrintNote = "Printed by tester on 11-02-2024";
    RecordingCanvas withoutBook = Paper(state);
    // With NamesFromBook off, the names block is not written even though PrintNamesText is set.
    EXPECT_EQ(withoutBook.FindText("Biorhythms for:"), nullptr);
    // The second line keeps its blank on paper.
    EXPECT_EQ(Where(TextStartingWith(withoutBook, " Born on:")),
              " Born on: 1970 Mar 04  12 h @0.000000,5.300000");

    state.NamesFromBook = true;
    state.FirstName = "Ann";
    state.SecondName = "Bob";
    RecordingCanvas book = Paper(state);
    const RecordedOp* title = book.FindText("Biorhythms for:");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->a, (UserPoint{0, 10.1}));
    EXPECT_TRUE(title->font.bold);
    const RecordedOp* bob = book.FindText("  Bob");
    ASSERT_NE(bob, nullptr);
    EXPECT_GT(bob->a.y, book.FindText("  Ann")->a.y);
    EXPECT_EQ(bob->a.x, 0);
    // FindText matches whole texts, so the indented "  Ann" of the block is found but no text that
    // is only "Ann".
    EXPECT_EQ(book.FindText("Ann"), nullptr);  // no name in the header lines

    const RecordedOp* note = book.FindText("Printed by tester on 11-02-2024");
    ASSERT_NE(note, nullptr);
    // The note starts at y 11.4 in a 9-point, non-bold font; a second note line goes below it at x
    // 0.
    EXPECT_EQ(note->a, (UserPoint{0, 11.4}));
    EXPECT_EQ(note->font.pointSize, 9);
    EXPECT_FALSE(note->font.bold);
    state.PrintNote = "first line\nsecond line";
    const RecordingCanvas twoLines = Paper(state);
    ASSERT_NE(twoLines.FindText("second line"), nullptr);
    EXPECT_EQ(twoLines.FindText("second line")->a.x, 0);
    EXPECT_GT(twoLines.FindText("second line")->a.y, 11.4);
    // Texts after the note are back in the chart's size.
    EXPECT_EQ(book.Texts().back().font.pointSize, ChartFont().pointSize);
}

}  // namespace
}  // namespace cyc
