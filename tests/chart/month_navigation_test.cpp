// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/commands/month_navigation.h"

#include <gtest/gtest.h>

#include "support/chart_fixture.h"

namespace cyc {
namespace {

using test::ChartFor;

// Each case builds a chart for one month, steps once forward or back, and checks the landing
// month, its day count, the new chart start and the first person's days lived. For example,
// stepping back from March 2024 lands on February with 29 days, because 2024 is a leap year; the
// same step from March 2023 gives 28.
TEST(MonthNavigation, StepsAcrossYearsWithTheRightMonthLengths) {
    const struct {
        int year, month;
        bool next;
        int toYear, toMonth, days;
    } cases[] = {
        {2024, 12, true, 2025, 1, 31},  {2024, 3, false, 2024, 2, 29},
        {2023, 3, false, 2023, 2, 28},  {2024, 1, false, 2023, 12, 31},
        {3001, 11, true, 3001, 12, 31},
    };
    for (const auto& c : cases) {
        AppState state = ChartFor(c.year, c.month);
        const StepResult result = c.next ? StepToNextMonth(state) : StepToPreviousMonth(state);
        EXPECT_EQ(result, StepResult::Moved);
        EXPECT_EQ(state.ChartMonth.Year, c.toYear);
        EXPECT_EQ(state.ChartMonth.Month, c.toMonth);
        EXPECT_EQ(state.DaysShown(), c.days);
        EXPECT_EQ(state.ChartStart(), MakeDate(c.toYear, c.toMonth, 1));
        // Days lived must be the new chart start minus the birth date, so a step has to update the
        // month and the derived dates together.
        EXPECT_EQ(state.FirstDaysLived(), state.ChartStart() - state.FirstBirthDate());
    }
}

// December 3001 is the last month: a step forward is refused and leaves the state as it was, but a
// step back still moves.
TEST(MonthNavigation, NextRefusesToLeaveDecember3001) {
    AppState last = ChartFor(3001, 12);
    const AppState before = last;
    EXPECT_TRUE(IsLastChartMonth(last.ChartMonth));
    EXPECT_FALSE(IsLastChartMonth(ChartFor(3001, 11).ChartMonth));
    // Both the year and the month must match for a month to count as last: November 3001 and
    // December 3000 are not last.
    EXPECT_FALSE(IsLastChartMonth(ChartFor(3000, 12).ChartMonth));
    EXPECT_EQ(StepToNextMonth(last), StepResult::Refused);
    EXPECT_EQ(last.ChartStart(), before.ChartStart());
    EXPECT_EQ(last.ChartMonth.Year, 3001);
    EXPECT_EQ(StepToPreviousMonth(last), StepResult::Moved);
}

// A month past the guard, such as January 3002, is ignored in both directions rather than refused.
// A default state with no chart is ignored too and keeps kNoChartYear.
TEST(MonthNavigation, StopsAtTheYearGuardAndWithoutAChart) {
    AppState beyond = ChartFor(3002, 1);
    const AppState before = beyond;
    EXPECT_EQ(StepToNextMonth(beyond), StepResult::Ignored);
    EXPECT_EQ(StepToPreviousMonth(beyond), StepResult::Ignored);
    EXPECT_EQ(beyond.ChartStart(), before.ChartStart());
    AppState none;
    EXPECT_EQ(StepToNextMonth(none), StepResult::Ignored);
    EXPECT_EQ(none.ChartMonth.Year, kNoChartYear);
}

// Stepping back from December 1964 to November is allowed even though the chart now starts 17 days
// before the birth. The next step, to October, is refused.
TEST(MonthNavigation, PreviousReachesTheBirthMonthThenRefuses) {
    AppState state = ChartFor(1964, 12);
    EXPECT_EQ(StepToPreviousMonth(state), StepResult::Moved);
    EXPECT_EQ(state.ChartMonth.Month, 11);
    EXPECT_EQ(state.FirstDaysLived(), -17);  // days before the birth are drawn, not refused
    EXPECT_EQ(StepToPreviousMonth(state), StepResult::Refused);
    EXPECT_EQ(state.ChartMonth.Month, 11);
}

// With two persons, stepping back stops at whichever birth month comes first. The second person,
// born 10 February 1990, makes 1 February read -9 days, and any further step is refused.
TEST(MonthNavigation, TwoPersonsStopAtWhicheverBirthMonthComesFirst) {
    AppState state = ChartFor(1990, 3, 2);
    test::SetSecondPerson(state, {1990, 2, 10, 0});
    EXPECT_EQ(StepToPreviousMonth(state), StepResult::Moved);
    EXPECT_EQ(state.SecondDaysLived(), -9);
    EXPECT_EQ(StepToPreviousMonth(state), StepResult::Refused);
    EXPECT_EQ(state.ChartMonth.Month, 2);
    state.PersonMode = Persons::One;  // the second person's month no longer stops one person
    EXPECT_EQ(StepToPreviousMonth(state), StepResult::Moved);
}

// With the first birth in year 100, stepping back from January 102 reports Moved but leaves no
// chart. A later forward step is then ignored.
TEST(MonthNavigation, YearOneHundredTwoSteppedBackLeavesNoChart) {
    AppState state = ChartFor(102, 1);
    state.FirstBirth.Year = 100;
    EXPECT_EQ(StepToPreviousMonth(state), StepResult::Moved);
    EXPECT_EQ(state.ChartMonth.Year, kNoChartYear);
    EXPECT_FALSE(state.HasChart());
    EXPECT_EQ(StepToNextMonth(state), StepResult::Ignored);
}

}  // namespace
}  // namespace cyc
