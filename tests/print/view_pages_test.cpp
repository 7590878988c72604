// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "draw/draw_calendar.h"
#include "draw/draw_year.h"
#include "draw/reader_text.h"
#include "draw/recording_canvas.h"
#include "draw/view_print_jobs.h"
#include "model/core/calendar_names.h"
#include "model/core/clock.h"
#include "support/chart_fixture.h"

namespace cyc {
namespace {

using test::ChartFor;

// Checks the paper versions of the calendar, year and reader pages by drawing into a
// RecordingCanvas, which keeps each drawing operation with its text, pen, font and position for
// the tests to search. The calendar and year tests draw the same figures to a window surface and
// to paper and compare the two. The reader test runs the print job's countPages, then drawPage for
// each page, and checks how the lines are spread over the pages. The two helpers search the
// recorded text: HasText asks FindText for the string, and AnyTextContains looks for a part of any
// text.
const EnglishCalendarNames kNames;

bool HasText(const RecordingCanvas& canvas, const std::string& text) {
    return canvas.FindText(text) != nullptr;
}

bool AnyTextContains(const RecordingCanvas& canvas, const std::string& part) {
    const auto texts = canvas.Texts();
    return std::any_of(texts.begin(), texts.end(), [&](const RecordedOp& op) {
        return op.text.find(part) != std::string::npos;
    });
}

TEST(CalendarPage, PlainGridTitleAlwaysAndOneLetterForSlotThree) {
    // A fixed clock keeps the figures that depend on today the same on every run.
    const FixedClock clock{Moment{2025, 3, 14, 10}};
    // I-Ching: the screen marks slot 3 "Sp", paper "S" as slot 2.
    AppState state = ChartFor(2024, 11);
    state.Family = CycleFamily::IChing;
    state.CycleName = {"", "Aesthetic", "S-Awareness", "Spiritual", "Intuitional"};
    const CalendarFigures figures = ComputeCalendarFigures(CalendarState{}, state, clock, kNames);
    RecordingCanvas screen(330, 190);
    DrawCalendar(screen, figures, Surface::Window);
    RecordingCanvas paper(794, 1123);
    DrawCalendar(paper, figures, Surface::Paper);

    EXPECT_TRUE(AnyTextContains(screen, "Sp"));
    EXPECT_FALSE(AnyTextContains(paper, "Sp"));
    // On paper slot 3 gets one letter followed by a sign.
    EXPECT_TRUE(AnyTextContains(paper, "S+") || AnyTextContains(paper, "S-"));
    // Grid lines on the whole numbers, borders 2 wide, all grey; no white bevel.
    for (const RecordedOp& line : paper.Lines()) {
        EXPECT_EQ(line.pen.colour, Palette(8));
        // Every paper line starts on a whole-number x, in palette grey.
        EXPECT_EQ(line.a.x, std::round(line.a.x));
    }
    // There are no Clear operations, so the paper page gets no painted background.
    EXPECT_TRUE(paper.OpsOfKind(RecordedOp::Kind::Clear).empty());
    EXPECT_EQ(paper.FindText("November 2024")->a, (UserPoint{1, 7.3}));

    // Without a chart the page still gets the title of the month chosen, and no chooser words.
    AppState noChart;
    CalendarState chosen;
    chosen.StartAtToday = false;
    chosen.MonthScroll = 2;
    chosen.YearScroll = 2030;
    // Reset drops the recorded operations, so the checks below see only the second drawing.
    paper.Reset();
    DrawCalendar(paper, ComputeCalendarFigures(chosen, noChart, clock, kNames), Surface::Paper);
    EXPECT_TRUE(HasText(paper, "February 2030"));
    // "Month" and "Year" are the choosers' captions, and they stay off paper.
    EXPECT_FALSE(HasText(paper, "Month"));
    EXPECT_FALSE(HasText(paper, "Year"));
}

TEST(YearPage, LeavesMarginsAndWritesTheBornOnLineInBlue) {
    AppState state = ChartFor(2024, 11);
    RecordingCanvas screen(800, 600);
    RecordingCanvas paper(1123, 794);
    // Each drawing gets its own copy because DrawYear takes the state by non-const reference.
    AppState a = state;
    DrawYear(screen, a, kNames, YearMode::Charts);
    AppState b = state;
    DrawYear(paper, b, kNames, YearMode::Charts, Surface::Paper);
    EXPECT_DOUBLE_EQ(screen.ScaleWidth(), 130);
    // The paper scale is wider and taller than the screen's, which leaves margins around the
    // charts.
    EXPECT_DOUBLE_EQ(paper.ScaleWidth(), 136);
    EXPECT_DOUBLE_EQ(paper.ScaleHeight(), 82);
    EXPECT_FALSE(paper.OpsOfKind(RecordedOp::Kind::Clear).size());
    const RecordedOp* bornOnScreen = screen.FindText("Born on: 1964 Nov 18  9 h");
    const RecordedOp* bornOnPaper = paper.FindText("Born on: 1964 Nov 18  9 h");
    ASSERT_TRUE(bornOnScreen && bornOnPaper);
    EXPECT_EQ(bornOnScreen->pen.colour, Palette(0));
    EXPECT_EQ(bornOnPaper->pen.colour, Palette(1));
    // Tick numbers one unit left of their ticks.
    EXPECT_EQ(screen.FindText(" 7 ")->a.x, 6.5);
    EXPECT_EQ(paper.FindText(" 7 ")->a.x, 6);

    paper.Reset();
    const FontSpec before = paper.Font();
    DrawYear(paper, b, kNames, YearMode::Calendars, Surface::Paper);
    EXPECT_DOUBLE_EQ(paper.ScaleWidth(), 35);
    EXPECT_TRUE(
        HasText(paper, "P - Physical,  E - Emotional,  In - Intellectual, Iu - Intuitional Cycle"));
    EXPECT_EQ(paper.FindText(" 1")->font.pointSize, 7);
    // The day numbers are drawn at 7 points, yet the canvas ends on the year font's size.
    EXPECT_EQ(paper.Font().pointSize, YearFont().pointSize);
    (void)before;
}

TEST(ReaderPrint, FlowsAllLinesOverThePagesWithTheTitlesUnderlined) {
    PrintJob job = ReaderTextJob();
    // A page that holds 30 lines of the recording canvas's 10-point text.
    const double lineHeight = RecordingCanvas::LineHeightPx(FontSpec{"", 10});
    RecordingCanvas page(700, lineHeight * 30.5);
    ASSERT_TRUE(job.countPages);
    const int pages = job.countPages(page);
    // 80 lines at 30 a page split as 30, 30 and 20.
    EXPECT_EQ(pages, 3);  // 80 lines, 30 a page
    std::vector<std::string> printed;
    std::vector<std::string> underlined;
    for (int i = 0; i < pages; ++i) {
        page.Reset();
        job.drawPage(page, i);
        for (const RecordedOp& op : page.Texts()) {
            printed.push_back(op.text);
            if (op.font.underline) underlined.push_back(op.text);
            // Each line's bottom lies within the page, allowing 1e-6 for rounding.
            EXPECT_LT(op.a.y + lineHeight, page.DeviceHeight() + 1e-6);
        }
    }
    std::vector<std::string> expected;
    for (int i = 0; i < kReaderLineCount; ++i) {
        // Blank reader lines take up space but draw no text, so they are left out of the expected
        // list.
        if (!ReaderLine(i).empty()) expected.emplace_back(ReaderLine(i));
    }
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(underlined.size(), 5u);
    EXPECT_EQ(underlined.front(), "What are Biorhythms");
    EXPECT_EQ(ReaderLinesPerPage(100, 0), kReaderLineCount);
}

}  // namespace
}  // namespace cyc
