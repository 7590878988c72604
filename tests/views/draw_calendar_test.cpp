// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "draw/draw_calendar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/draw_chart.h"
#include "draw/recording_canvas.h"
#include "model/calendar/month_grid.h"
#include "model/core/calendar_marks.h"
#include "model/core/clock.h"
#include "model/core/view_colours.h"
#include "support/chart_fixture.h"

namespace cyc {
namespace {

using Kind = RecordedOp::Kind;
using test::ChartFor;

const EnglishCalendarNames kNames;
constexpr double d = kCalendarGridShift;

class DrawCalendarTest : public ::testing::Test {
  protected:
    // The calendar window's inside at its designed size.
    RecordingCanvas canvas{330, 190};
    CalendarState calendar;
    FixedClock clock{Moment{2025, 3, 14, 10}};

    // As the window draws: figures first, the shown month kept, then the drawing.
    CalendarFigures Draw(AppState& state) {
        canvas.Reset();
        const CalendarFigures figures = ComputeCalendarFigures(calendar, state, clock, kNames);
        KeepShownMonth(figures, calendar);
        DrawCalendar(canvas, figures, Surface::Window);
        return figures;
    }

    // The text drawn with its top-left corner at (x, y), or null.
    const RecordedOp* TextAt(double x, double y) const {
        for (const RecordedOp& op : canvas.Ops()) {
            if (op.kind == Kind::Text && std::abs(op.a.x - x) < 1e-9 &&
                std::abs(op.a.y - y) < 1e-9) {
                return &op;
            }
        }
        return nullptr;
    }

    const RecordedOp* DayLabel(int day) const {
        const GridCell cell = CellOfDay(calendar.FirstColumn, day);
        return TextAt(cell.column + 0.1, cell.row + 0.1);
    }

    std::vector<const RecordedOp*> BoldTexts() const {
        std::vector<const RecordedOp*> bold;
        for (const RecordedOp& op : canvas.Ops()) {
            if (op.kind == Kind::Text && op.font.bold) bold.push_back(&op);
        }
        return bold;
    }
};

// A chart of March 2025 (31 days from a Saturday) for the default person.
AppState DrawnChart() {
    AppState state = ChartFor(2025, 3);
    state.CalendarBackColor = Palette(7);
    return state;
}

std::string Label(const AppState& state, int day) {
    return CalendarDayLabel(state, ComputeChartFigures(state), day);
}

TEST_F(DrawCalendarTest, SunkenGridAndWeekdayHeader) {
    AppState state = DrawnChart();
    Draw(state);
    EXPECT_EQ(canvas.Ops().front().kind, Kind::Clear);
    EXPECT_EQ(canvas.Ops().front().pen.colour, Palette(7));

    const std::vector<RecordedOp> lines = canvas.Lines();
    ASSERT_EQ(lines.size(), 7u + 6u + 4u);
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(lines[i].pen.colour, Palette(8)) << i;
        EXPECT_EQ(lines[i].pen.width, 1) << i;
    }
    EXPECT_EQ(lines[0].a, (UserPoint{1 - d, 1 - d}));
    EXPECT_EQ(lines[6].b, (UserPoint{7 - d, 7 - d}));
    EXPECT_EQ(lines[12].a, (UserPoint{1 - d, 6 - d}));
    EXPECT_EQ(lines[12].b, (UserPoint{8 - d, 6 - d}));
    // Borders two wide: dark on the left and top, white on the bottom and right.
    struct Border {
        UserPoint from, to;
        Colour colour;
    };
    const Border borders[] = {{{1 - d, 1 - d}, {1 - d, 7 - d}, Palette(8)},
                              {{1 - d, 1 - d}, {8 - d, 1 - d}, Palette(8)},
                              {{1, 7 - d}, {8 - d, 7 - d}, Palette(15)},
                              {{8 - d, 1 - d}, {8 - d, 7 - d}, Palette(15)}};
    for (int i = 0; i < 4; ++i) {
        const RecordedOp& line = lines[13 + static_cast<std::size_t>(i)];
        EXPECT_EQ(line.a, borders[i].from) << i;
        EXPECT_EQ(line.b, borders[i].to) << i;
        EXPECT_EQ(line.pen.colour, borders[i].colour) << i;
        EXPECT_EQ(line.pen.width, 2) << i;
    }
    const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (int i = 1; i <= 7; ++i) {
        const RecordedOp* header = TextAt(i, 0.4);
        ASSERT_NE(header, nullptr) << i;
        EXPECT_EQ(header->text, days[i - 1]);
    }
}

TEST_F(DrawCalendarTest, WeekStartOrdersTheHeaderAndPlacesTheFirstDay) {
    struct Case {
        int month;  // of 2025: June starts on a Sunday, September on a Monday
        WeekStart start;
        std::int8_t localeDay;
        const char* firstHeader;
        const char* lastHeader;
        GridCell dayOne;
        GridCell lastDay;  // day 30 of both months
    };
    const std::vector<Case> cases{
        {6, WeekStart::Sunday, 1, "Sun", "Sat", {1, 1}, {5, 2}},
        {6, WeekStart::Monday, 1, "Mon", "Sun", {1, 7}, {6, 1}},
        {9, WeekStart::Sunday, 1, "Sun", "Sat", {1, 2}, {5, 3}},
        {9, WeekStart::Monday, 1, "Mon", "Sun", {1, 1}, {5, 2}},
        // The locale's choice: Monday, and Saturday as some regions start their weeks.
        {9, WeekStart::Locale, 2, "Mon", "Sun", {1, 1}, {5, 2}},
        {9, WeekStart::Locale, 7, "Sat", "Fri", {1, 3}, {5, 4}},
        // A locale weekday out of range counts as Sunday.
        {9, WeekStart::Locale, 9, "Sun", "Sat", {1, 2}, {5, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + " " + c.firstHeader + " " +
                     std::to_string(c.localeDay));
        AppState state = ChartFor(2025, c.month);
        state.FirstDayOfWeek = c.start;
        state.LocaleFirstWeekday = c.localeDay;
        const CalendarFigures figures = Draw(state);
        ASSERT_NE(TextAt(1, 0.4), nullptr);
        EXPECT_EQ(TextAt(1, 0.4)->text, c.firstHeader);
        ASSERT_NE(TextAt(7, 0.4), nullptr);
        EXPECT_EQ(TextAt(7, 0.4)->text, c.lastHeader);
        const RecordedOp* one = TextAt(c.dayOne.column + 0.1, c.dayOne.row + 0.1);
        ASSERT_NE(one, nullptr);
        EXPECT_EQ(one->text, figures.dayLabel[1]);
        const RecordedOp* last = TextAt(c.lastDay.column + 0.1, c.lastDay.row + 0.1);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->text, figures.dayLabel[30]);
        // What presses read: the kept grid holds the same days in the same cells.
        EXPECT_EQ(calendar.MonthGrid[c.dayOne.row][c.dayOne.column], 1);
        EXPECT_EQ(calendar.MonthGrid[c.lastDay.row][c.lastDay.column], 30);
    }
}

TEST_F(DrawCalendarTest, WithAChartItShowsTheChartsMonthWithMarks) {
    AppState state = DrawnChart();
    calendar.MonthScroll = 7;
    calendar.YearScroll = 1999;
    const CalendarFigures result = Draw(state);

    EXPECT_EQ(result.caption, "March 2025");
    EXPECT_FALSE(result.choosersVisible);
    EXPECT_TRUE(result.moonAvailable);
    EXPECT_FALSE(calendar.StartAtToday);
    // The choosers follow the chart, ready for when the chart goes away.
    EXPECT_EQ(calendar.MonthScroll, 3);
    EXPECT_EQ(calendar.YearScroll, 2025);
    EXPECT_EQ(calendar.ShownMonth.Year, 2025);
    EXPECT_EQ(calendar.ShownMonth.Month, 3);
    EXPECT_EQ(calendar.FirstColumn, 7);
    EXPECT_EQ(calendar.MonthLength, 31);
    EXPECT_EQ(calendar.MonthGrid[6][2], 31);

    const RecordedOp* title = TextAt(1, 7.3);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "March 2025");
    EXPECT_EQ(canvas.FindText("Month"), nullptr);
    EXPECT_EQ(canvas.FindText("Year"), nullptr);

    // Every day once, in its cell; marked days blue, the others black, today bold dark red.
    EXPECT_EQ(canvas.Texts().size(), 7u + 1u + 31u);
    for (int day = 1; day <= 31; ++day) {
        SCOPED_TRACE(day);
        const RecordedOp* label = DayLabel(day);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, Label(state, day));
        const Colour colour = day == 14                    ? Palette(4)
                              : IsMarkedLabel(label->text) ? Palette(1)
                                                           : Palette(0);
        EXPECT_EQ(label->pen.colour, colour);
        EXPECT_EQ(label->font.bold, day == 14);
    }
    EXPECT_EQ(DayLabel(5)->text, " 5P-E-");
    EXPECT_EQ(DayLabel(31)->a, (UserPoint{2.1, 6.1}));
}

TEST_F(DrawCalendarTest, TodayIsHighlightedOnlyInItsOwnMonth) {
    AppState state = DrawnChart();
    struct Case {
        Moment now;
        int boldDay;  // 0: none
    };
    const Case cases[] = {
        {{2025, 3, 5, 0}, 5},  // a marked day: today's colour wins
        {{2025, 3, 31, 23}, 31},
        {{2025, 4, 14, 9}, 0},  // same day number, other month
        {{2024, 3, 14, 9}, 0},  // same month, other year
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boldDay);
        clock.Set(c.now);
        Draw(state);
        const std::vector<const RecordedOp*> bold = BoldTexts();
        if (c.boldDay == 0) {
            EXPECT_TRUE(bold.empty());
            continue;
        }
        ASSERT_EQ(bold.size(), 1u);
        EXPECT_EQ(bold[0], DayLabel(c.boldDay));
        EXPECT_EQ(bold[0]->pen.colour, Palette(4));
        EXPECT_EQ(bold[0]->text, Label(state, c.boldDay));
    }
}

TEST_F(DrawCalendarTest, WithoutAChartAFreshOpeningShowsTheCurrentMonthAndTheChoosers) {
    AppState state;  // no chart
    state.CalendarBackColor = Palette(7);
    clock.Set({2024, 5, 20, 8});
    const CalendarFigures result = Draw(state);

    EXPECT_TRUE(result.choosersVisible);
    EXPECT_EQ(result.caption, "May 2024");
    EXPECT_EQ(calendar.MonthScroll, 5);
    EXPECT_EQ(calendar.YearScroll, 2024);
    EXPECT_FALSE(calendar.StartAtToday);
    ASSERT_NE(TextAt(1, 7.3), nullptr);
    EXPECT_EQ(TextAt(1, 7.3)->text, "Month");
    ASSERT_NE(TextAt(5, 7.3), nullptr);
    EXPECT_EQ(TextAt(5, 7.3)->text, "Year");
    EXPECT_EQ(canvas.FindText("May 2024"), nullptr);  // the title is the caption only
    // No marks, but today still stands out.
    for (int day = 1; day <= 31; ++day) EXPECT_EQ(DayLabel(day)->text, " " + std::to_string(day));
    ASSERT_EQ(BoldTexts().size(), 1u);
    EXPECT_EQ(BoldTexts()[0], DayLabel(20));
}

TEST_F(DrawCalendarTest, WithoutAChartLaterDrawingsFollowTheChoosers) {
    AppState state;
    calendar.StartAtToday = false;
    calendar.MonthScroll = 2;
    calendar.YearScroll = 1899;
    CalendarFigures result = Draw(state);
    EXPECT_EQ(result.caption, "February 1899");
    EXPECT_FALSE(result.moonAvailable);
    EXPECT_TRUE(BoldTexts().empty());

    calendar.YearScroll = 1900;
    result = Draw(state);
    EXPECT_TRUE(result.moonAvailable);
    EXPECT_EQ(calendar.MonthLength, 28);

    // Values outside the choosers' ranges cannot come from the scroll bars; a damaged one
    // is held at the nearest end.
    calendar.MonthScroll = 13;
    calendar.YearScroll = 9999;
    result = Draw(state);
    EXPECT_EQ(result.caption, "December 3001");
    EXPECT_FALSE(result.moonAvailable);
}

TEST_F(DrawCalendarTest, ACalendarNeverDrawnStartsAtToday) {
    AppState state;
    EXPECT_EQ(Draw(state).caption, "March 2025");
}

// The drawing only reads: a damaged colour paints light grey and is mended where the
// settings are read.
TEST_F(DrawCalendarTest, ABackgroundOutOfRangePaintsLightGreyAndIsMendedOnReading) {
    for (const Colour bad : {Colour{-1}, Colour{0x1000000}, Colour{0x7FFFFFFF}}) {
        AppState state = DrawnChart();
        state.CalendarBackColor = bad;
        Draw(state);
        EXPECT_EQ(canvas.Ops().front().pen.colour, Palette(7)) << bad;
        EXPECT_EQ(state.CalendarBackColor, bad);
        MendBackgroundColours(state);
        EXPECT_EQ(state.CalendarBackColor, Palette(7)) << bad;
    }
    for (const Colour good : {Colour{0xFFFFFF}, MakeColour(10, 20, 30)}) {
        AppState state = DrawnChart();
        state.CalendarBackColor = good;
        Draw(state);
        EXPECT_EQ(state.CalendarBackColor, good);
        EXPECT_EQ(canvas.Ops().front().pen.colour, good);
    }
    // 0 is the value before any colour is chosen: the window's own grey, not black under
    // black day numbers; the stored value stays as it is.
    AppState fresh = DrawnChart();
    fresh.CalendarBackColor = 0;
    Draw(fresh);
    EXPECT_EQ(fresh.CalendarBackColor, 0);
    EXPECT_EQ(canvas.Ops().front().pen.colour, Palette(7));
}

TEST(CalendarFont, GrowsWithTheCellsButStaysInBounds) {
    RecordingCanvas small(330, 190, 96);
    RecordingCanvas large(1200, 860, 96);
    RecordingCanvas tiny(100, 80, 96);
    EXPECT_DOUBLE_EQ(CalendarFont(small).pointSize, 8.25);
    EXPECT_DOUBLE_EQ(CalendarFont(tiny).pointSize, 8.25);
    EXPECT_GT(CalendarFont(large).pointSize, 12);
    EXPECT_LE(CalendarFont(large).pointSize, 15);
}

TEST(CalendarLines, GrowWithTheTextInAWindowButNotOnPaper) {
    const AppState state = ChartFor(2025, 3);
    const FixedClock clock{Moment{2025, 3, 14, 10}};
    const CalendarState calendar;
    const CalendarFigures figures = ComputeCalendarFigures(calendar, state, clock, kNames);
    RecordingCanvas designed(330, 190, 96);
    DrawCalendar(designed, figures, Surface::Window);
    EXPECT_DOUBLE_EQ(designed.PenScale(), 1);
    RecordingCanvas large(1200, 860, 96);
    DrawCalendar(large, figures, Surface::Window);
    EXPECT_DOUBLE_EQ(large.PenScale(), CalendarFont(large).pointSize / 8.25);
    EXPECT_GT(large.PenScale(), 1.4);
    RecordingCanvas paper(1200, 860, 96);
    DrawCalendar(paper, figures, Surface::Paper);
    EXPECT_DOUBLE_EQ(paper.PenScale(), 1);
}

}  // namespace
}  // namespace cyc
