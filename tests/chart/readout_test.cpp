// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "draw/readout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "draw/recording_canvas.h"
#include "model/commands/day_pick.h"
#include "model/core/calendar_names.h"
#include "model/core/date_format.h"
#include "model/core/defaults.h"
#include "model/menus/menu_tree.h"
#include "support/chart_fixture.h"
#include "support/fake_chart_port.h"

namespace cyc {
namespace {

class ReadoutTest : public ::testing::Test {
  protected:
    ReadoutTest() : clock(Moment{2024, 5, 17, 15}) {
        state = test::ChartFor(2024, 5);
        canvas.SetScale(0, -2, 31.05, 12);
    }
    ChartFrame Frame() const {
        return ChartFrame(state, canvas.DeviceWidth(), canvas.DeviceHeight());
    }

    // As the window does it: the drawing first, then, with no painter open, what it started.
    // The drawing itself must ask nothing of the window: a refresh or a new window while the
    // readout is being written would replace the picture under the painter.
    void Press(double x, double y, MouseButton button = MouseButton::Left) {
        canvas.Reset();
        const ReadoutContext context{state, port, clock, names};
        const test::FakeChartPort before = port;
        const PickStep step = PressOnChart(canvas, Frame(), context, button, x, y);
        ExpectPortUntouchedSince(before);
        TakePickStep(context, step, x);
    }
    void Move(double x, double y) {
        canvas.Reset();
        const ReadoutContext context{state, port, clock, names};
        const test::FakeChartPort before = port;
        const PickStep step = MoveOverChart(canvas, Frame(), context, x, y);
        ExpectPortUntouchedSince(before);
        TakePickStep(context, step, x);
    }
    void ExpectPortUntouchedSince(const test::FakeChartPort& before) const {
        EXPECT_EQ(port.refreshes, before.refreshes);
        EXPECT_EQ(port.opened, before.opened);
        EXPECT_EQ(port.pointer, before.pointer);
        EXPECT_EQ(port.chartEnabled, before.chartEnabled);
    }
    void StartSimilarPick() {
        state.AllCurvesShown = false;
        state.CurveShown = {false, true, true, true, false};
        ToggleSimilarDayPick(state, port);
        ASSERT_TRUE(state.PickPending);
    }
    const RecordedOp* DateLine() const {
        for (const RecordedOp& op : canvas.Ops()) {
            if (op.kind == RecordedOp::Kind::Text && op.text.rfind("Date:", 0) == 0) return &op;
        }
        return nullptr;
    }

    AppState state;
    FixedClock clock;
    EnglishCalendarNames names;
    test::FakeChartPort port;
    RecordingCanvas canvas{564, 376};
};

TEST_F(ReadoutTest, AClickWritesDateAndWeekdayInBlackOrTodayInMaroon) {
    Press(3.4, 5);
    const auto boxes = canvas.OpsOfKind(RecordedOp::Kind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].a, (UserPoint{0.5, 10.4}));
    EXPECT_EQ(boxes[0].b, (UserPoint{10, 11.5}));
    EXPECT_EQ(boxes[0].pen.colour, state.BackColor);
    ASSERT_NE(DateLine(), nullptr);
    EXPECT_EQ(DateLine()->text, "Date: 4 ,  Saturday");
    EXPECT_EQ(DateLine()->a, (UserPoint{0.5, 10.4}));
    EXPECT_EQ(DateLine()->pen.colour, Palette(0));
    EXPECT_EQ(state.DayPick.daysLived, static_cast<int>(state.FirstDaysLived()) + 3);
    Press(16.9, 5);  // 17 May, today
    EXPECT_EQ(DateLine()->text, "Date: 17 ,  Friday");
    EXPECT_EQ(DateLine()->pen.colour, Palette(4));
}

// On a dark chart the readout's black, maroon and blue turn light, as the chart's own text
// does; the erasing box is the chart's background.
TEST_F(ReadoutTest, OnADarkBackgroundTheReadoutIsLight) {
    state.BackColor = MakeColour(28, 28, 36);
    state.AmplitudesOn = true;
    Press(3.4, 5);
    ASSERT_NE(DateLine(), nullptr);
    EXPECT_EQ(DateLine()->pen.colour, Palette(15));
    EXPECT_EQ(canvas.OpsOfKind(RecordedOp::Kind::Box)[0].pen.colour, state.BackColor);
    int values = 0;
    for (const RecordedOp& op : canvas.Texts()) {
        if (op.text.rfind("Date:", 0) == 0) continue;
        EXPECT_EQ(op.pen.colour, MakeColour(127, 127, 255)) << op.text;  // the lifted blue
        ++values;
    }
    EXPECT_GT(values, 0);
    Press(16.9, 5);  // today
    EXPECT_EQ(DateLine()->pen.colour, MakeColour(255, 127, 127));
}

// The last day of the month is a day like the others: a press inside it reads its date and
// the values at that moment. Born 1964-11-18 9 h, May 2024: 21714 days lived on 1 May;
// the values are sin(2 pi t / period) worked out apart from the program.
TEST_F(ReadoutTest, APressInsideTheLastDayReadsThatDay) {
    state.AmplitudesOn = true;
    struct Case {
        double x;
        std::vector<std::string> values;  // P, E, In, Iu
    };
    for (const Case& c : {Case{30.75, {"0.55", "-0.51", "-0.48", "0.98"}},
                          Case{30.999, {"0.49", "-0.56", "-0.44", "0.99"}}}) {
        SCOPED_TRACE(c.x);
        Press(c.x, 5);
        ASSERT_NE(DateLine(), nullptr);
        EXPECT_EQ(DateLine()->text, "Date: 31 ,  Friday");
        std::vector<std::string> written;
        for (const RecordedOp& op : canvas.Texts()) {
            if (op.a.y == 11) written.push_back(op.text);
        }
        ASSERT_EQ(written.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            const std::string& text = written[i];
            EXPECT_EQ(text.substr(text.size() - c.values[i].size()), c.values[i]) << text;
        }
    }
}

// Values that round to zero are written without a sign, whichever side they come from.
TEST(ReadoutNumbers, TwoDecimalsNeverShowANegativeZero) {
    const std::vector<std::pair<double, std::string>> cases{
        {-0.0, "0.00"},    {-1e-16, "0.00"}, {-0.004, "0.00"}, {0.004, "0.00"},
        {-0.006, "-0.01"}, {-1.0, "-1.00"},  {0.999, "1.00"},  {-0.4449, "-0.44"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatTwoDecimals(value), text) << value;
}

TEST_F(ReadoutTest, NothingOutsideTheDaysOrThePlotButTheErasedArea) {
    const struct { double x, y; } outside[] = {{31.02, 5}, {3, -0.5}, {3, 10.5}};
    for (const auto& p : outside) {
        Press(p.x, p.y);
        EXPECT_EQ(DateLine(), nullptr) << p.x << "," << p.y;
        EXPECT_EQ(canvas.OpsOfKind(RecordedOp::Kind::Box).size(), 1u);
    }
    state.ChartMonth.Year = kNoChartYear;
    Press(3, 5);
    EXPECT_TRUE(canvas.Ops().empty());
}

TEST_F(ReadoutTest, AmplitudesWriteTheShownValuesAtTheExactPosition) {
    state.AmplitudesOn = true;
    Press(3.25, 5);
    std::vector<std::pair<double, std::string>> values;
    std::vector<FontSpec> fonts;
    for (const RecordedOp& op : canvas.Texts()) {
        if (op.a.y != 11) continue;
        values.emplace_back(op.a.x, op.text);
        fonts.push_back(op.font);
        EXPECT_EQ(op.pen.colour, Palette(1));
    }
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0].first, 0.5);
    EXPECT_EQ(values[0].second,
              " P" + FormatTwoDecimals(CycleValue(state, 1, Person::First, 3.25)));
    EXPECT_EQ(values[2].second.substr(0, 3), " In");
    EXPECT_EQ(values[3].second,
              " Iu  " + FormatTwoDecimals(CycleValue(state, 4, Person::First, 3.25)));
    // In order, none running into the one before (its leading blank parts them), and the
    // line ends before "Risky Days:" at x = 10 (these test metrics are wide enough that the
    // values must be packed, in a smaller size, to get there).
    const auto end = [&](std::size_t i) {
        canvas.SetFont(fonts[i]);
        return values[i].first + canvas.TextWidth(values[i].second);
    };
    for (std::size_t i = 1; i < values.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(values[i].first, end(i - 1) - 1e-9);
    }
    EXPECT_LE(end(3), 9.8 + 1e-9);
    EXPECT_LT(fonts[3].pointSize, canvas.Font().pointSize + 1e-9);
    Press(3.95, 5);  // same day, another place: other values
    EXPECT_NE(canvas.Texts().back().text, values[3].second);

    state.AllCurvesShown = false;
    state.CurveShown = {false, false, true, false, false};
    Press(3.25, 5);
    int valueItems = 0;
    for (const RecordedOp& op : canvas.Texts()) valueItems += op.a.y == 11;
    EXPECT_EQ(valueItems, 1);
    state.PersonMode = Persons::Two;
    Press(3.25, 5);
    EXPECT_EQ(canvas.Texts().size(), 1u);  // the date line only
}

TEST_F(ReadoutTest, LabelsFollowTheFamilyAndTheSecondarySet) {
    state.AmplitudesOn = true;
    SetCycleFamily(state, CycleFamily::IChing);
    state.AllCurvesShown = false;
    state.CurveShown = {false, true, true, true, false};
    ASSERT_EQ(ReadoutValueItems(state, 2).size(), 3u);  // no Intuitional item
    EXPECT_EQ(ReadoutValueItems(state, 2)[0].text.substr(0, 2), " A");
    EXPECT_EQ(ReadoutValueItems(state, 2)[2].text.substr(0, 3), " Sp");

    AppState secondary = test::ChartFor(2024, 5);
    secondary.Secondary = true;
    const auto items = ReadoutValueItems(secondary, 2);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].x, 0.5);
    EXPECT_EQ(items[1].x, 3.5);
    EXPECT_EQ(items[2].x, 6);
    EXPECT_EQ(items[2].text,
              " M  " + FormatTwoDecimals(SecondaryValue(secondary, 3, Person::First, 2)));
}

TEST_F(ReadoutTest, APendingPickShowsTheDateUnderThePointerInPurple) {
    StartSimilarPick();
    Move(9.5, 4);
    ASSERT_NE(DateLine(), nullptr);
    EXPECT_EQ(DateLine()->pen.colour, Palette(5));
    Move(16.5, 4);
    EXPECT_EQ(DateLine()->pen.colour, Palette(4));
    Move(9.5, -1);  // the header strip keeps the pick, shows no date
    EXPECT_EQ(DateLine(), nullptr);
    EXPECT_TRUE(state.PickPending);
    Move(9.5, -1.8);
    EXPECT_FALSE(state.PickPending);
    EXPECT_EQ(state.Analysis, DayAnalysis::None);
    EXPECT_EQ(port.pointer, PointerShape::Arrow);
}

TEST_F(ReadoutTest, ClicksAboveOrBelowThePlotCancelAPendingPickAndTheRightButtonKeepsIt) {
    StartSimilarPick();
    Press(5, 4, MouseButton::Right);
    EXPECT_EQ(DateLine(), nullptr);
    EXPECT_EQ(canvas.OpsOfKind(RecordedOp::Kind::Box).size(), 1u);
    EXPECT_TRUE(state.PickPending);
    Press(5, -0.5);
    EXPECT_FALSE(state.PickPending);
    EXPECT_TRUE(canvas.Ops().empty());
    EXPECT_TRUE(port.opened.empty());
}

TEST_F(ReadoutTest, ALeftClickCompletesThePickForTheRightWindow) {
    StartSimilarPick();
    Press(9.75, 4);
    EXPECT_EQ(state.DayPick.date, MakeDate(2024, 5, 10));
    EXPECT_EQ(state.DayPick.values[1], CycleValue(state, 1, Person::First, 9.75));
    EXPECT_EQ(state.DayPick.slopes[2], CycleSlope(state, 2, Person::First, 9.75));
    EXPECT_EQ(state.DayPick.slopes[3],
              static_cast<double>(static_cast<float>(CycleSlope(state, 3, Person::First, 9.75))));
    EXPECT_EQ(state.SavedChartMonth, state.ChartMonth);
    EXPECT_FALSE(port.chartEnabled);
    ASSERT_EQ(port.opened.size(), 1u);
    EXPECT_EQ(port.opened[0], ChartWindowId::DayList);

    EndDayAnalysis(state, port);
    EXPECT_TRUE(port.chartEnabled);
    EXPECT_EQ(state.Analysis, DayAnalysis::None);
    EXPECT_FALSE(state.PickPending);

    ToggleInterpretationPick(state, port);
    Press(2.5, 4);
    EXPECT_EQ(port.opened.back(), ChartWindowId::Interpretation);
}

TEST_F(ReadoutTest, APickRightOfTheLastDayCountsTheDaysPassedToItsOwnDate) {
    StartSimilarPick();
    Press(4.5, 4);
    EXPECT_EQ(state.DayPick.daysLived, state.FirstDaysLived() + 4);
    EndDayAnalysis(state, port);

    StartSimilarPick();
    Press(31.02, 4);  // the strip after May 31 picks June 1
    EXPECT_EQ(state.DayPick.date, MakeDate(2024, 6, 1));
    EXPECT_EQ(state.DayPick.daysLived, MakeDate(2024, 6, 1) - state.FirstBirthDate());
}

}  // namespace
}  // namespace cyc
