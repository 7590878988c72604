// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

// Rules every drawing keeps, whatever it draws: it only reads what it is given, so the
// same figures give the same picture however often and after whatever else is drawn; and
// one drawing serves window and paper, each in its own frame.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "draw/draw_calendar.h"
#include "draw/draw_chart.h"
#include "draw/draw_year.h"
#include "draw/recording_canvas.h"
#include "model/core/calendar_names.h"
#include "model/core/chart_figures.h"
#include "model/core/chart_frame.h"
#include "model/core/clock.h"
#include "model/menus/menu_tree.h"
#include "support/chart_fixture.h"

namespace cyc {
namespace {

using test::ChartFor;
using test::SetSecondPerson;

const EnglishCalendarNames kNames;

// Every recorded operation in full, one line each.
std::vector<std::string> Describe(const RecordingCanvas& canvas) {
    std::vector<std::string> lines;
    for (const RecordedOp& op : canvas.Ops()) {
        std::ostringstream line;
        line.precision(17);
        line << static_cast<int>(op.kind) << ' ' << op.a.x << ',' << op.a.y << ' ' << op.b.x << ','
             << op.b.y << " pen " << op.pen.colour << '/' << op.pen.style << '/' << op.pen.width
             << (op.filled ? " filled" : "") << (op.continues ? " on" : "") << " font "
             << op.font.family << '/' << op.font.pointSize << '/' << op.font.bold
             << op.font.underline << op.font.strikethrough << " '" << op.text << "'";
        lines.push_back(line.str());
    }
    return lines;
}

AppState TwoPersonsWithZodiac() {
    AppState state = ChartFor(2024, 11, 2);
    SetSecondPerson(state, {1971, 4, 2, 20});
    state.ZodiacOn = true;
    return state;
}

AppState SecondaryCycles() {
    AppState state = ChartFor(2025, 2);
    state.Secondary = true;
    return state;
}

AppState IChingFromTheBook() {
    AppState state = ChartFor(2026, 12);
    state.Family = CycleFamily::IChing;
    state.CycleName = {"", "Aesthetic", "S-Awareness", "Spiritual", "Intuitional"};
    state.NamesFromBook = true;
    state.FirstName = "Ada";
    state.PrintNote = "Printed by ada\non 12-13-2026";
    state.PrintNamesText = "Biorhythms for:\n  Ada";
    return state;
}

// Each drawing of one picture, from figures computed once.
struct Drawing {
    std::string name;
    std::function<void(Canvas&)> draw;
};

std::vector<Drawing> DrawingsOf(const AppState& state, const std::string& name) {
    const FixedClock clock(Moment{2026, 12, 13, 15});
    const auto chart = std::make_shared<const ChartFigures>(ComputeChartFigures(state));
    const auto calendar = std::make_shared<const CalendarFigures>(
        ComputeCalendarFigures(CalendarState{}, state, clock, kNames));
    const auto year = std::make_shared<const YearFigures>(ComputeYearFigures(state));
    auto kept = std::make_shared<const AppState>(state);
    std::vector<Drawing> drawings;
    for (const Surface surface : {Surface::Window, Surface::Picture, Surface::Paper}) {
        const std::string on = surface == Surface::Window    ? " window"
                               : surface == Surface::Picture ? " picture"
                                                             : " paper";
        drawings.push_back({name + " chart" + on, [=](Canvas& canvas) {
                                DrawChart(canvas, *kept, *chart, kNames, surface);
                            }});
        drawings.push_back({name + " calendar" + on,
                            [=](Canvas& canvas) { DrawCalendar(canvas, *calendar, surface); }});
        for (const YearMode mode : {YearMode::Charts, YearMode::Calendars}) {
            drawings.push_back(
                {name + (mode == YearMode::Charts ? " year charts" : " year days") + on,
                 [=](Canvas& canvas) { DrawYear(canvas, *year, *kept, kNames, mode, surface); }});
        }
    }
    return drawings;
}

// A drawing sets up every pen, font and scale it uses: drawn again on the same canvas,
// even after another picture changed all of them, it records the very same operations.
TEST(DrawingInvariants, TheSameFiguresDrawnTwiceGiveTheSameOperations) {
    const std::pair<AppState, const char*> states[] = {
        {ChartFor(2024, 5), "one person"}, {TwoPersonsWithZodiac(), "two persons"},
        {SecondaryCycles(), "secondary"},  {IChingFromTheBook(), "I-Ching from the book"},
        {AppState{}, "no chart"},
    };
    for (const auto& [state, name] : states) {
        const std::vector<Drawing> drawings = DrawingsOf(state, name);
        for (std::size_t i = 0; i < drawings.size(); ++i) {
            SCOPED_TRACE(drawings[i].name);
            RecordingCanvas canvas(800, 600);
            drawings[i].draw(canvas);
            const std::vector<std::string> first = Describe(canvas);
            // Another picture in between leaves its pen, font and scale behind.
            canvas.Reset();
            drawings[(i + 1) % drawings.size()].draw(canvas);
            canvas.Reset();
            drawings[i].draw(canvas);
            EXPECT_EQ(Describe(canvas), first);
        }
    }
}

// The curve of one slot as the segments of its own colour inside the plot: half-day steps.
std::vector<UserPoint> CurvePoints(const RecordingCanvas& canvas, Colour colour) {
    std::vector<UserPoint> points;
    for (const RecordedOp& op : canvas.Lines()) {
        const double step = op.b.x - op.a.x;
        if (op.pen.colour != colour || step <= 0 || step > 0.5 + 1e-9) continue;
        if (op.a.y < 0 || op.a.y > 10 || op.b.y < 0 || op.b.y > 10) continue;
        points.push_back(op.a);
        points.push_back(op.b);
    }
    return points;
}

// The page has a frame of its own (more room around the chart, the paper's proportions),
// yet every curve point stands at the same user coordinates as in the window, and each
// drawing maps its points to the device exactly as its frame says.
TEST(DrawingInvariants, WindowAndPaperPlaceTheSameCurvePointsInTheirOwnFrames) {
    for (const AppState& state : {ChartFor(2024, 5), TwoPersonsWithZodiac(), SecondaryCycles()}) {
        SCOPED_TRACE(state.ChartMonth.Year);
        const ChartFigures figures = ComputeChartFigures(state);
        RecordingCanvas window(564, 354);
        RecordingCanvas paper(1047, 720);
        DrawChart(window, state, figures, kNames, Surface::Window);
        DrawChart(paper, state, figures, kNames, Surface::Paper);
        const ChartFrame windowFrame = ChartFrameOf(window, state, Surface::Window);
        const ChartFrame paperFrame = ChartFrameOf(paper, state, Surface::Paper);
        EXPECT_NE(windowFrame.Right(), paperFrame.Right());
        EXPECT_NE(windowFrame.Top(), paperFrame.Top());

        int curvesSeen = 0;
        for (int slot = 1; slot <= kLastSlot; ++slot) {
            const std::vector<UserPoint> onWindow = CurvePoints(window, state.CurveColor[slot]);
            const std::vector<UserPoint> onPaper = CurvePoints(paper, state.CurveColor[slot]);
            EXPECT_EQ(onWindow, onPaper) << "slot " << slot;
            if (!onWindow.empty()) ++curvesSeen;
            for (const UserPoint& p : onWindow) {
                EXPECT_DOUBLE_EQ(window.DeviceX(p.x), windowFrame.DeviceX(p.x));
                EXPECT_DOUBLE_EQ(window.DeviceY(p.y), windowFrame.DeviceY(p.y));
                EXPECT_DOUBLE_EQ(paper.DeviceX(p.x), paperFrame.DeviceX(p.x));
                EXPECT_DOUBLE_EQ(paper.DeviceY(p.y), paperFrame.DeviceY(p.y));
            }
        }
        EXPECT_GE(curvesSeen, 3);
    }
}

}  // namespace
}  // namespace cyc
