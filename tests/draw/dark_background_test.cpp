// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

// Text drawn on a dark background stays readable: the chart, the calendar and the year
// write it in light colours there, and keep their usual ink on paper.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "draw/draw_calendar.h"
#include "draw/draw_chart.h"
#include "draw/draw_year.h"
#include "draw/recording_canvas.h"
#include "model/calendar/calendar_figures.h"
#include "model/core/calendar_names.h"
#include "model/core/clock.h"
#include "model/core/colour_sets.h"
#include "support/chart_fixture.h"

namespace cyc {
namespace {

using test::ChartFor;
using test::SetSecondPerson;

const EnglishCalendarNames kNames;

// WCAG's contrast ratio, worked out here rather than taken from the program.
double Luminance(Colour colour) {
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour & 0xFF) + 0.7152 * channel((colour >> 8) & 0xFF) +
           0.0722 * channel((colour >> 16) & 0xFF);
}

double Contrast(Colour a, Colour b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every text of the drawing reaches the contrast asked of normal text.
void ExpectReadable(const RecordingCanvas& canvas, Colour background) {
    int texts = 0;
    for (const RecordedOp& op : canvas.Texts()) {
        ++texts;
        EXPECT_GE(Contrast(op.pen.colour, background), 4.5) << "'" << op.text << "'";
    }
    EXPECT_GT(texts, 10);
}

AppState DarkChart() {
    AppState state = ChartFor(2024, 11, 2);
    SetSecondPerson(state, {1971, 4, 2, 20});
    state.NamesFromBook = true;  // names from the book, written in blue on a light chart
    state.FirstName = "Ann";
    state.SecondName = "Ben";
    state.ZodiacOn = true;
    ApplyColourSet(state, ColourSet::Dark);
    return state;
}

TEST(DarkBackground, ChartTextIsLightInTheWindowAndBlackOnPaper) {
    const AppState state = DarkChart();
    RecordingCanvas window(800, 500);
    DrawChart(window, state, kNames, Surface::Window);
    ExpectReadable(window, state.BackColor);
    const RecordedOp* name = window.FindText("Ann");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->pen.colour, InkOn(state.BackColor, Palette(1)));

    // Paper is white and never cleared to the chart's background.
    RecordingCanvas paper(1000, 700);
    DrawChart(paper, state, kNames, Surface::Paper);
    ExpectReadable(paper, Palette(15));
}

TEST(DarkBackground, EmptyChartHintIsLight) {
    AppState state;
    ApplyColourSet(state, ColourSet::Dark);
    RecordingCanvas window(800, 500);
    DrawChart(window, state, kNames, Surface::Window);
    ASSERT_FALSE(window.Texts().empty());
    for (const RecordedOp& op : window.Texts()) {
        EXPECT_GE(Contrast(op.pen.colour, state.BackColor), 4.5) << op.text;
    }
}

TEST(DarkBackground, CalendarAndYearTextIsLightOnADarkBackground) {
    AppState state = ChartFor(2025, 3);
    state.CalendarBackColor = MakeColour(20, 20, 20);
    state.YearBackColor = MakeColour(0, 0, 96);
    const FixedClock clock{Moment{2025, 3, 14, 10}};  // today is marked in red
    const CalendarFigures figures = ComputeCalendarFigures(CalendarState{}, state, clock, kNames);
    RecordingCanvas calendar(330, 190);
    DrawCalendar(calendar, figures, Surface::Window);
    ExpectReadable(calendar, state.CalendarBackColor);
    RecordingCanvas calendarPaper(330, 190);
    DrawCalendar(calendarPaper, figures, Surface::Paper);
    ExpectReadable(calendarPaper, Palette(15));

    for (const YearMode mode : {YearMode::Charts, YearMode::Calendars}) {
        RecordingCanvas year(665, 356);
        DrawYear(year, state, kNames, mode, Surface::Window);
        ExpectReadable(year, state.YearBackColor);
    }
}

}  // namespace
}  // namespace cyc
