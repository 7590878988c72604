// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "draw/reader_text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "draw/recording_canvas.h"

namespace cyc {
namespace {

using Kind = RecordedOp::Kind;

TEST(ReaderText, PagesCoverLinesOneToSeventyNineInOrder) {
    ASSERT_EQ(ReaderLines().size(), 80u);
    struct Expected {
        int first, last;
        const char* actionName;
        const char* caption;
        const char* title;
    };
    const Expected expected[] = {
        {1, 19, "page1Action", "&What are Biorhythms          ", "What are Biorhythms"},
        {20, 30, "page2Action", "&Reading a Biorhythms Study", "Reading a Biorhythms Study"},
        {31, 44, "page3Action", "&Consistency of two persons", "Consistency of two persons"},
        {45, 59, "page4Action", "&For more thorough interpretation",
         "For more thorough interpretation..."},
        {60, 79, "page5Action", "&Secondary Biorhythms", "Secondary Biorhythms"},
    };
    // Tracks the line after the previous page's last, so each page must start exactly there.
    int next = 1;
    for (int p = 1; p <= kReaderPageCount; ++p) {
        SCOPED_TRACE(p);
        const ReaderPage& page = ReaderPageAt(p);
        const Expected& want = expected[p - 1];
        EXPECT_EQ(page.number, p);
        EXPECT_EQ(page.firstLine, want.first);
        EXPECT_EQ(page.firstLine, next) << "pages leave no gap and do not overlap";
        EXPECT_EQ(page.lastLine, want.last);
        EXPECT_EQ(page.actionName, want.actionName);
        EXPECT_EQ(page.caption, want.caption);
        EXPECT_EQ(ReaderLine(page.firstLine), want.title);
        EXPECT_TRUE(IsReaderTitleLine(page.firstLine));
        next = page.lastLine + 1;
    }
    EXPECT_EQ(next, kReaderLineCount);
}

TEST(ReaderText, EmptyLinesAreExactlyThoseOfTheLayout) {
    // Line 0, the line under each title, and the last line of pages 1 to 3.
    const std::set<int> layout{0, 2, 19, 21, 30, 32, 44, 46, 61};
    for (int i = 0; i < kReaderLineCount; ++i) {
        EXPECT_EQ(ReaderLine(i).empty(), layout.count(i) == 1) << "line " << i;
    }
}

TEST(ReaderText, LinesFitTheWindowAndUsePlainText) {
    for (int i = 0; i < kReaderLineCount; ++i) {
        const std::string_view line = ReaderLine(i);
        EXPECT_LE(line.size(), static_cast<std::size_t>(kReaderMaxLineLength)) << "line " << i;
        for (const char c : line) {
            // Printers and every font have these; no tabs or typographic quotes.
            EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "line " << i;
        }
        if (!line.empty() && i != 12 && i != 13 && i != 14) {
            EXPECT_NE(line.front(), ' ') << "line " << i;
        }
        if (!line.empty()) {
            EXPECT_NE(line.back(), ' ') << "line " << i;
        }
    }
}

TEST(ReaderText, PageOneListsTheThreeCyclesIndented) {
    const int first = ReaderPageAt(1).firstLine;
    const int last = ReaderPageAt(1).lastLine;
    const std::string_view items[] = {
        "        - 23-Day Cycle For Physical Strength And Endurance",
        "        - 28-Day Cycle For Emotional Activity",
        "        - 33-Day Cycle For Intellectual Activity",
    };
    // Keeps the last matching line. The other two items must follow it directly and in order.
    int found = -1;
    for (int i = first; i <= last; ++i) {
        if (ReaderLine(i) == items[0]) found = i;
    }
    ASSERT_NE(found, -1);
    EXPECT_EQ(ReaderLine(found + 1), items[1]);
    EXPECT_EQ(ReaderLine(found + 2), items[2]);
}

TEST(ReaderText, OnlyTheFiveTitlesAreTitleLines) {
    int titles = 0;
    // Also probes lines -1 and 80, so out-of-range numbers must not count as titles.
    for (int i = -1; i <= kReaderLineCount; ++i) titles += IsReaderTitleLine(i) ? 1 : 0;
    EXPECT_EQ(titles, 5);
    for (const int line : {1, 20, 31, 45, 60}) EXPECT_TRUE(IsReaderTitleLine(line));
}

TEST(ReaderText, OutOfRangeLineIsEmpty) {
    EXPECT_TRUE(ReaderLine(-1).empty());
    // 80 is one past the last line.
    EXPECT_TRUE(ReaderLine(80).empty());
}

TEST(ReaderPaging, ButtonsAndCheckMarksFollowThePage) {
    struct Case {
        int page;
        bool previous, next;
    };
    for (const Case c : {Case{1, false, true}, Case{2, true, true}, Case{3, true, true},
                         Case{4, true, true}, Case{5, true, false}}) {
        SCOPED_TRACE(c.page);
        const ReaderControls controls = ReaderControlsFor(c.page);
        EXPECT_EQ(controls.page, c.page);
        EXPECT_EQ(controls.previousEnabled, c.previous);
        EXPECT_EQ(controls.nextEnabled, c.next);
        for (int i = 0; i < kReaderPageCount; ++i) {
            // Entry i of the checked array belongs to page i + 1, and only the current page's
            // entry is set.
            EXPECT_EQ(controls.checked[static_cast<std::size_t>(i)], i + 1 == c.page);
        }
    }
}

TEST(ReaderPaging, StepsMoveOnePageAndStopAtTheEnds) {
    EXPECT_EQ(NextReaderPage(1), 2);
    EXPECT_EQ(NextReaderPage(4), 5);
    EXPECT_EQ(NextReaderPage(5), 5);
    EXPECT_EQ(PreviousReaderPage(5), 4);
    EXPECT_EQ(PreviousReaderPage(2), 1);
    EXPECT_EQ(PreviousReaderPage(1), 1);
}

TEST(ReaderPaging, PageNumbersOutsideTheTextAreTakenAsTheNearestPage) {
    // Numbers below 1 clamp to page 1 and numbers above 5 clamp to page 5.
    EXPECT_EQ(ReaderControlsFor(0).page, 1);
    EXPECT_EQ(ReaderControlsFor(-7).page, 1);
    EXPECT_EQ(ReaderControlsFor(6).page, 5);
    EXPECT_EQ(ReaderPageAt(99).number, 5);
    EXPECT_EQ(NextReaderPage(42), 5);
}

// 6495 x 4515 twips at 96 dpi, the reader's designed inside.
RecordingCanvas DrawPage(int page) {
    // 6495 * 96 / 1440 = 433 px and 4515 * 96 / 1440 = 301 px, so the canvas scale works out to
    // those twips.
    RecordingCanvas canvas(433, 301, 96);
    DrawReaderPage(canvas, page);
    return canvas;
}

TEST(DrawReaderPage, WritesThePageLinesFromTheTopLeftInTwips) {
    for (int p = 1; p <= kReaderPageCount; ++p) {
        SCOPED_TRACE(p);
        const RecordingCanvas canvas = DrawPage(p);
        ASSERT_FALSE(canvas.Ops().empty());
        // The first operation clears the page in the reader's background colour.
        EXPECT_EQ(canvas.Ops().front().kind, Kind::Clear);
        EXPECT_EQ(canvas.Ops().front().pen.colour, kReaderBackground);
        EXPECT_NEAR(canvas.ScaleWidth(), 6495, 1);
        EXPECT_NEAR(canvas.ScaleHeight(), 4515, 1);

        const ReaderPage& page = ReaderPageAt(p);
        std::vector<RecordedOp> texts = canvas.Texts();
        // Empty lines take their place but write nothing.
        int written = 0;
        // Each non-empty line of the page adds one text operation; empty lines add none.
        for (int i = page.firstLine; i <= page.lastLine; ++i) written += !ReaderLine(i).empty();
        ASSERT_EQ(static_cast<int>(texts.size()), written);

        EXPECT_EQ(texts[0].text, ReaderLine(page.firstLine));
        // The title starts 100 twips from the left and 500 twips down.
        EXPECT_DOUBLE_EQ(texts[0].a.x, 100);
        EXPECT_DOUBLE_EQ(texts[0].a.y, 500);
        EXPECT_TRUE(texts[0].font.underline);
        EXPECT_TRUE(texts[0].font.bold);
        EXPECT_EQ(texts[0].font.family, "MS Sans Serif");
        EXPECT_DOUBLE_EQ(texts[0].font.pointSize, 8.25);
        EXPECT_EQ(texts[0].pen.colour, Palette(0));
        for (std::size_t k = 1; k < texts.size(); ++k) {
            EXPECT_FALSE(texts[k].font.underline) << texts[k].text;
            EXPECT_DOUBLE_EQ(texts[k].a.x, 100) << texts[k].text;
            EXPECT_GT(texts[k].a.y, texts[k - 1].a.y) << texts[k].text;
        }
    }
}

TEST(DrawReaderPage, EveryLineIsOneTextLineBelowTheOneBefore) {
    const ReaderPage& page = ReaderPageAt(1);
    const RecordingCanvas canvas = DrawPage(1);
    // Line height in pixels times 1440 / 96, i.e. times 15, gives twips.
    const double lineHeight = RecordingCanvas::LineHeightPx(ReaderFont()) * 1440.0 / 96.0;
    // The empty line under the title still takes its line: the third line of the page is
    // the second text written.
    const std::vector<RecordedOp> texts = canvas.Texts();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[1].text, ReaderLine(page.firstLine + 2));
    // The title is at 500 and the empty line under it takes one line, so the second text is two
    // line heights down.
    EXPECT_NEAR(texts[1].a.y, 500 + 2 * lineHeight, 1e-9);
    EXPECT_NEAR(texts[2].a.y, 500 + 3 * lineHeight, 1e-9);
}

TEST(DrawReaderPage, TheLastPageFitsTheDesignedWindow) {
    // Page 5 is the longest; with the recording canvas's generous line height its last
    // line still starts inside the designed 4515 twips.
    const std::vector<RecordedOp> texts = DrawPage(5).Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().text, ReaderLine(79));
    // The last line must start above the designed bottom edge at 4515 twips.
    EXPECT_LT(texts.back().a.y, 4515);
}

}  // namespace
}  // namespace cyc
