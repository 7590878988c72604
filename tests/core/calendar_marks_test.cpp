// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/core/calendar_marks.h"

#include <gtest/gtest.h>

#include <string>

#include "model/core/chart_figures.h"
#include "model/core/cycle_labels.h"
#include "model/core/cycle_math.h"
#include "model/core/defaults.h"
#include "support/chart_fixture.h"

namespace cyc {
namespace {

using test::ChartFor;

// The label the calendar shows for `day` of the month the state's chart shows.
std::string Label(const AppState& state, int day) {
    return CalendarDayLabel(state, ComputeChartFigures(state), day);
}

int Sign(double v) {
    return (v > 0) - (v < 0);
}

// The calendar marks must be the risky days the chart found, with the direction the cycle
// takes during the day. Slots 1 to 3 keep the value at each day boundary; slot 4's entries
// are rewritten by the curve pass (even entries hold the value half a day later).
std::string ExpectedLabel(const AppState& state, int day) {
    std::string label = " " + std::to_string(day);
    for (int slot = 1; slot <= 4; ++slot) {
        const double before = CycleValue(state, slot, Person::First, day - 1);
        const double after = CycleValue(state, slot, Person::First, day);
        if (Sign(before) == Sign(after)) continue;
        bool rising = after > before;
        if (slot == 4) {
            auto kept = [&](int k) {
                return CycleValue(state, 4, Person::First, k % 2 == 0 ? k + 0.5 : k);
            };
            rising = kept(day) > kept(day - 1);
        }
        label += SlotMarkLetters(state, slot) + (rising ? "+" : "-");
    }
    return label;
}

TEST(CalendarDayLabel, MarksFollowTheChartsRiskyDays) {
    for (const auto& [year, month] : {std::pair{1964, 12}, {2025, 3}, {2024, 6}}) {
        SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month));
        AppState state = ChartFor(year, month);
        int marked = 0;
        for (int day = 1; day <= state.DaysShown(); ++day) {
            const std::string label = Label(state, day);
            EXPECT_EQ(label, ExpectedLabel(state, day)) << day;
            marked += IsMarkedLabel(label);
        }
        EXPECT_GE(marked, 6);
    }
    // One worked example: on 11 December 1964 the physical cycle of the default person
    // rises through zero.
    AppState december = ChartFor(1964, 12);
    EXPECT_EQ(Label(december, 11), " 11P+");
    EXPECT_EQ(Label(december, 12), " 12");
}

TEST(CalendarDayLabel, TwoMarksOnOneDayComeInSlotOrder) {
    AppState state = ChartFor(2025, 3);
    EXPECT_EQ(Label(state, 5), " 5P-E-");
}

// The last entry of the month is marked like any other. For the default person the
// Intuitional cycle (38 days) crosses zero during 31 December 2021, rising, and during
// 31 December 2030, falling; no other cycle crosses on either day (worked out apart).
TEST(CalendarDayLabel, AnIntuitionalCrossingOnDay31IsMarked) {
    EXPECT_EQ(Label(ChartFor(2021, 12), 31), " 31Iu+");
    EXPECT_EQ(Label(ChartFor(2030, 12), 31), " 31Iu-");
    EXPECT_EQ(Label(ChartFor(2021, 12), 30).find("Iu"), std::string::npos);
}

TEST(CalendarDayLabel, LettersFollowTheCycleFamily) {
    struct Case {
        CycleFamily family;
        std::string expected;
    };
    for (const Case& c :
         {Case{CycleFamily::Primary, " 5P-E+In+Iu-"}, Case{CycleFamily::IChing, " 5A-S+Sp+Iu-"}}) {
        AppState state = ChartFor(2024, 5);
        SetCycleFamily(state, c.family);
        // Day 5: slot 1 falls, slots 2 and 3 rise, slot 4 falls (kept values are negated).
        const double falling[] = {-0.1, 0.1};
        const double rising[] = {0.1, -0.1};
        ChartFigures figures;
        for (int slot = 1; slot <= 4; ++slot) {
            const double* values = (slot == 1 || slot == 4) ? falling : rising;
            figures.RiskyDay[slot].fill(-1);
            figures.RiskyDay[slot][4] = 4;
            figures.DayValue[slot][4] = values[0];
            figures.DayValue[slot][5] = values[1];
        }
        EXPECT_EQ(CalendarDayLabel(state, figures, 5), c.expected);
        EXPECT_EQ(CalendarDayLabel(state, figures, 6), " 6");
    }
}

TEST(CalendarDayLabel, NoMarksWithoutAChartOrWithRiskyDaysOff) {
    AppState state = ChartFor(2025, 3);
    const ChartFigures marked = ComputeChartFigures(state);
    ASSERT_TRUE(IsMarkedLabel(CalendarDayLabel(state, marked, 5)));

    // Two persons: risky days are off.
    AppState pair = state;
    pair.PersonMode = Persons::Two;
    pair.RiskyDaysChecked = false;
    // Secondary mode likewise.
    AppState secondary = state;
    secondary.Secondary = true;
    secondary.RiskyDaysChecked = false;
    // No chart chosen (New).
    AppState none = state;
    none.ChartMonth.Year = kNoChartYear;

    for (const AppState* s : {&pair, &secondary, &none}) {
        for (int day = 1; day <= 31; ++day) {
            EXPECT_EQ(Label(*s, day), " " + std::to_string(day));
            // Even figures that hold marks are not shown in such a state.
            EXPECT_EQ(CalendarDayLabel(*s, marked, day), " " + std::to_string(day));
        }
    }
}

TEST(CalendarDayLabel, DaysOutsideTheArraysGetNoMarks) {
    AppState state = ChartFor(2025, 3);
    ChartFigures figures;
    for (int slot = 1; slot <= 4; ++slot) figures.RiskyDay[slot].fill(slot == 1 ? 0 : -1);
    EXPECT_EQ(CalendarDayLabel(state, figures, 0), " 0");
    EXPECT_EQ(CalendarDayLabel(state, figures, 33), " 33");
    EXPECT_EQ(CalendarDayLabel(state, figures, 32), " 32P-");
}

}  // namespace
}  // namespace cyc
