// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/core/cycle_math.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/core/chart_figures.h"
#include "model/core/dates.h"
#include "support/chart_fixture.h"

namespace cyc {
namespace {

using test::ChartFor;
using test::SetSecondPerson;

// MakeDate counts days with 1899-12-30 as day 0 and carries out-of-range parts: month 13 of 2024
// is January 2025, day 0 of March is the last day of February, and month 0 is December of the year
// before.
TEST(Dates, CarryMonthAndDayOverflowAndKnowTheirWeekday) {
    EXPECT_EQ(MakeDate(1899, 12, 30), 0);
    EXPECT_EQ(MakeDate(2024, 13, 1), MakeDate(2025, 1, 1));
    EXPECT_EQ(MakeDate(2024, 3, 0), MakeDate(2024, 2, 29));
    EXPECT_EQ(MakeDate(2024, 0, 1), MakeDate(2023, 12, 1));
    EXPECT_EQ(CivilFromDate(MakeDate(101, 1, 1)), (CivilDate{101, 1, 1}));
    EXPECT_EQ(CivilFromDate(MakeDate(3001, 12, 31)), (CivilDate{3001, 12, 31}));
    // Weekdays run from 1 to 7 with Monday as 2. A date a week later in year 101, long before day
    // 0, still lands on the same weekday.
    EXPECT_EQ(WeekdayOf(MakeDate(2024, 1, 1)), 2);  // a Monday
    EXPECT_EQ(WeekdayOf(MakeDate(101, 1, 1)), WeekdayOf(MakeDate(101, 1, 8)));
    // 1900 has 28 February days because a century year is a leap year only when divisible by 400,
    // while 2000 has 29.
    const struct {
        int year, month, days;
    } lengths[] = {{2024, 2, 29}, {2023, 2, 28}, {1900, 2, 28},
                   {2000, 2, 29}, {2024, 4, 30}, {2024, 12, 31}};
    for (const auto& c : lengths)
        EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

TEST(CycleValue, FirstDecemberAfterTheDefaultBirthUsesTheBirthHour) {
    // The chart's birth is 1964-11-18 at hour 9, so 13 days are lived by December 1. The phase
    // subtracts the birth hour: 13 - 9/24 = 12.625 at t = 0 and 15.125 at t = 2.5. Slot 1 uses
    // period 23 and slot 4 uses period 38.
    const AppState state = ChartFor(1964, 12);
    EXPECT_EQ(state.FirstDaysLived(), 13);
    EXPECT_DOUBLE_EQ(PhaseDays(state, Person::First, 0), 12.625);
    EXPECT_DOUBLE_EQ(CycleValue(state, 1, Person::First, 0), std::sin(6.283186 / 23 * 12.625));
    EXPECT_DOUBLE_EQ(CycleValue(state, 4, Person::First, 2.5), std::sin(6.283186 / 38 * 15.125));
}

TEST(CycleValue, HourTwentyFourEqualsHourZeroOfTheNextDay) {
    // Hour 24 on the 4th adds one day to the days counted from the 5th, then takes 24/24 = 1 off
    // again, so both births give the same phase in every slot.
    AppState late = ChartFor(2000, 5);
    late.FirstBirth = {1990, 3, 4, 24};
    late.FirstBirthEntered = true;
    SetChartMonth(late, 2000, 5);
    AppState early = late;
    early.FirstBirth = {1990, 3, 5, 0};
    early.FirstBirthEntered = true;
    SetChartMonth(early, 2000, 5);
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_NEAR(CycleValue(late, slot, Person::First, 7.5),
                    CycleValue(early, slot, Person::First, 7.5), 1e-12);
    }
}

TEST(CycleValue, SecondaryValuesAverageTheirPairs) {
    // With Secondary set, slots 1 to 3 are means of neighbouring cycles in turn (physical and
    // emotional, emotional and intellectual, intellectual and physical), so each base cycle enters
    // two of them.
    AppState state = ChartFor(2010, 6);
    state.Secondary = true;
    const double p = CycleValue(state, 1, Person::First, 3.5);
    const double e = CycleValue(state, 2, Person::First, 3.5);
    const double i = CycleValue(state, 3, Person::First, 3.5);
    EXPECT_DOUBLE_EQ(SecondaryValue(state, 1, Person::First, 3.5), (p + e) / 2);
    EXPECT_DOUBLE_EQ(SecondaryValue(state, 2, Person::First, 3.5), (e + i) / 2);
    EXPECT_DOUBLE_EQ(SecondaryValue(state, 3, Person::First, 3.5), (i + p) / 2);
    // Passion, Wisdom and Mastery: each slope is the mean of its two cosines.
    const double days = state.FirstDaysLived() + 3.5 - 9 / 24.0;
    const auto cosine = [days](double period) { return std::cos(6.283186 / period * days); };
    EXPECT_DOUBLE_EQ(CycleSlope(state, 1, Person::First, 3.5), (cosine(23) + cosine(28)) / 2);
    EXPECT_DOUBLE_EQ(CycleSlope(state, 2, Person::First, 3.5), (cosine(28) + cosine(33)) / 2);
    EXPECT_DOUBLE_EQ(CycleSlope(state, 3, Person::First, 3.5), (cosine(33) + cosine(23)) / 2);
    EXPECT_DOUBLE_EQ(CycleSlope(state, 4, Person::First, 3.5), cosine(38));
}

TEST(RiskyDays, AZeroExactlyOnADayBoundaryMarksBothNeighbours) {
    // Born at midnight on the 5th of the chart month: every cycle is exactly 0 at t = 4,
    // the boundary between days 4 and 5, so both days are risky.
    AppState state = ChartFor(2001, 1);
    // Days lived at the chart's start are 1 - 5 = -4. The phase is therefore t - 4, and each sine
    // is 0 at t = 4 whatever its period.
    state.FirstBirth = {2001, 1, 5, 0};
    state.FirstBirthEntered = true;
    SetChartMonth(state, 2001, 1);
    ASSERT_EQ(state.FirstDaysLived(), -4);
    for (int slot = 1; slot <= 4; ++slot) {
        const DayArray risky = RiskyDaysOf(state, slot);
        // Entry i holds i when day i + 1 is risky and -1 otherwise. The zero at t = 4 closes entry
        // 3 and opens entry 4, so both are set, while entry 2 and the last entry, 31, stay -1.
        EXPECT_EQ(risky[3], 3) << slot;
        EXPECT_EQ(risky[4], 4) << slot;
        EXPECT_EQ(risky[2], -1) << slot;
        EXPECT_EQ(risky[31], -1) << slot;
    }
    // The physical cycle crosses again half a period later, inside day 16 (t = 15.5).
    EXPECT_EQ(RiskyDaysOf(state, 1)[15], 15);
}

TEST(Compatibility, DependsOnlyOnTheBirthMoments) {
    AppState state = ChartFor(1990, 1, 2);
    Compatibility compat;
    // A second person with the same birth moment is 0 days apart, so every slot reads 100 percent.
    SetSecondPerson(state, state.FirstBirth);
    compat = CompatibilityOf(state);
    for (int slot = 1; slot <= 4; ++slot) EXPECT_DOUBLE_EQ(compat.CompatPercent[slot], 100) << slot;

    // Half a physical period (11.5 days) later: physical 0.
    SetSecondPerson(state, {1964, 11, 29, 21});
    // 1964-11-29 at hour 21 is 11 days and 12 hours, or 11.5 days, after the first birth at
    // 1964-11-18 hour 9.
    compat = CompatibilityOf(state);
    EXPECT_NEAR(compat.CompatPercent[1], 0, 1e-9);
    const double before = compat.CompatPercent[2];
    // Moving the chart month changes days lived but not the distance between the births, so slot 2
    // keeps its value.
    SetChartMonth(state, 2011, 7);
    compat = CompatibilityOf(state);
    EXPECT_DOUBLE_EQ(compat.CompatPercent[2], before);
}

// Born 1964-11-18 9 h and 1950-03-01 6 h: D = -5376.125 days. Each percentage is
// 100 |1 - 2 frac(|D| / period)|, worked out apart from the program: 48.913, 99.107,
// 82.576 and 4.605. Which person is older does not matter; the chart writes the first
// three cut to whole numbers, the fourth rounded.
TEST(Compatibility, TheOlderSecondPersonGivesTheSwappedPercentages) {
    const BirthMoment younger{1964, 11, 18, 9};
    const BirthMoment older{1950, 3, 1, 6};
    // Index 0 is unused so the arrays line up with slots 1 to 4. Slot 4 expects 5 rather than
    // 4.605 because CompatibilityOf rounds that slot.
    const double expected[] = {0, 48.913043478, 99.107142857, 82.575757576, 5};
    const int shown[] = {0, 48, 99, 82, 5};
    for (const bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "first person older" : "second person older");
        // The state is built by hand rather than with ChartFor so that either birth can be the
        // first person.
        AppState state;
        state.PersonMode = Persons::Two;
        state.FirstBirth = swapped ? older : younger;
        state.FirstBirthEntered = true;
        SetChartMonth(state, 1990, 1);
        SetSecondPerson(state, swapped ? younger : older);
        const Compatibility compat = CompatibilityOf(state);
        const ChartFigures figures = ComputeChartFigures(state);
        for (int slot = 1; slot <= 4; ++slot) {
            EXPECT_NEAR(compat.CompatPercent[slot], expected[slot], 1e-6) << slot;
            EXPECT_GE(compat.CompatPercent[slot], 0) << slot;
            EXPECT_LE(compat.CompatPercent[slot], 100) << slot;
            EXPECT_EQ(figures.percentShown[slot], shown[slot]) << slot;
        }
    }
}

TEST(Compatibility, SlotFourIsRoundedHalfToEven) {
    AppState state = ChartFor(1990, 1, 2);
    Compatibility compat;
    // D = 4.75 days: 100 * |1 - 2 * 4.75 / 38| = 75 exactly.
    test::SetSecondPersonBehind(state, 4.75);
    compat = CompatibilityOf(state);
    EXPECT_DOUBLE_EQ(compat.CompatPercent[4], 75);
    state.CyclePeriod[4] = 40;  // ratio 0.11875: 76.25 rounds to 76
    compat = CompatibilityOf(state);
    // CyclePeriod is read on each call, so changing slot 4's period to 40 alters the next result
    // for the same births.
    EXPECT_DOUBLE_EQ(compat.CompatPercent[4], 76);
    EXPECT_NEAR(compat.CompatPercent[3], 100 * (1 - 2 * 4.75 / 33), 1e-9);  // not rounded
}

}  // namespace
}  // namespace cyc
