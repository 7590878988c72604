// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/ahead/days_ahead.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "model/ahead/days_ahead_text.h"
#include "model/core/calendar_names.h"
#include "model/core/chart_figures.h"
#include "model/core/defaults.h"

namespace cyc {
namespace {

// The chart setups the agreement test runs: Primary leaves a default AppState as it is,
// MainCyclesOnly and IChing both narrow the shown curves to slots 1 to 3, and IChing also switches
// the cycle family.
enum class Mode { Primary, IChing, Secondary, MainCyclesOnly };

// The hour is narrowed like the other fields and not checked, so cases can pass hour 24.
BirthMoment Birth(int year, int month, int day, int hour) {
    return {static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
            static_cast<std::int16_t>(day), static_cast<std::int16_t>(hour)};
}

// A second birth moment switches the state to two persons; SetBirthDates comes after every birth
// and mode field is in place.
AppState ChartOf(BirthMoment first, std::optional<BirthMoment> second, Mode mode) {
    AppState state;
    state.FirstBirth = first;
    if (second) {
        state.PersonMode = Persons::Two;
        state.SecondBirth = *second;
    }
    if (mode == Mode::IChing) {
        SetCycleFamily(state, CycleFamily::IChing);
        state.AllCurvesShown = false;
        state.CurveShown = {false, true, true, true, false};
    }
    if (mode == Mode::MainCyclesOnly) {
        state.AllCurvesShown = false;
        state.CurveShown = {false, true, true, true, false};
    }
    // Secondary keeps the default curve selection and only raises the flag.
    if (mode == Mode::Secondary) state.Secondary = true;
    SetBirthDates(state);
    return state;
}

// (date, slot, rising) of every risky day the one-person month chart of `birth` lists,
// month by month: the chart's own figures, with the direction read off the cycle's value
// at the end of the day.
using Listed = std::set<std::tuple<Date, int, bool>>;

// Walks 12 * years chart months from January of fromYear, so k = 13 with fromYear 2024 sets
// February 2025. intuitional maps to AllCurvesShown, so only the Primary case asks for the fourth
// curve.
Listed ChartRiskyDays(BirthMoment birth, CycleFamily family, bool intuitional, int fromYear,
                      int years) {
    AppState chart;
    SetCycleFamily(chart, family);
    chart.FirstBirth = birth;
    chart.AllCurvesShown = intuitional;
    chart.CurveShown = {false, true, true, true, false};
    SetBirthDates(chart);
    Listed listed;
    for (int k = 0; k < 12 * years; ++k) {
        SetChartMonth(chart, fromYear + k / 12, k % 12 + 1);
        const ChartFigures figures = ComputeChartFigures(chart);
        for (int slot = 1; slot <= 4; ++slot) {
            for (int i = 0; i < chart.DaysShown(); ++i) {
                // A RiskyDay entry of -1 marks a day with no risky crossing in that slot.
                if (figures.RiskyDay[static_cast<std::size_t>(slot)][static_cast<std::size_t>(i)] ==
                    -1)
                    continue;
                // Day i runs from chart position i to i + 1, so the value at i + 1 is the cycle at
                // the end of that day; a positive value there counts as rising.
                const bool rising = CycleValue(chart, slot, Person::First, i + 1) > 0;
                // The set drops repeats and orders by date, then slot, so the result can be
                // compared with AheadOf whatever order the months were visited in.
                listed.insert({chart.ChartStart() + i, slot, rising});
            }
        }
    }
    return listed;
}

// Keeps only one person's entries and flattens them into the same (date, slot, rising) form; each
// crossing must name the same person as its day.
Listed AheadOf(const std::vector<RiskyDayAhead>& days, Person person) {
    Listed listed;
    for (const RiskyDayAhead& day : days) {
        if (day.person != person) continue;
        for (const CycleCrossing& crossing : day.crossings) {
            EXPECT_EQ(crossing.person, person);
            listed.insert({day.date, crossing.slot, crossing.rising});
        }
    }
    return listed;
}

struct AgreementCase {
    const char* name;
    BirthMoment first;
    std::optional<BirthMoment> second;
    Mode mode;
};

class DaysAheadAgreesWithChart : public ::testing::TestWithParam<AgreementCase> {};

TEST_P(DaysAheadAgreesWithChart, MonthByMonthOverFiveYears) {
    const AgreementCase& c = GetParam();
    const AppState state = ChartOf(c.first, c.second, c.mode);
    constexpr int kFromYear = 2024;
    constexpr int kYears = 5;
    const Date from = MakeDate(kFromYear, 1, 1);
    // The span is the day count from 2024-01-01 to 2029-01-01: 366 + 365 + 365 + 365 + 366 = 1827
    // days, with two leap years.
    const std::vector<RiskyDayAhead> ahead =
        RiskyDaysAhead(state, from, MakeDate(kFromYear + kYears, 1, 1) - from);

    // Secondary and MainCyclesOnly both compare against the primary family without the intuitional
    // curve.
    const CycleFamily family = c.mode == Mode::IChing ? CycleFamily::IChing : CycleFamily::Primary;
    const bool intuitional = c.mode == Mode::Primary;
    const Listed first = ChartRiskyDays(c.first, family, intuitional, kFromYear, kYears);
    // More than 200 days keeps two empty sets from matching.
    EXPECT_GT(first.size(), 200u);
    EXPECT_EQ(AheadOf(ahead, Person::First), first);
    if (c.second) {
        EXPECT_EQ(AheadOf(ahead, Person::Second),
                  ChartRiskyDays(*c.second, family, intuitional, kFromYear, kYears));
    } else {
        EXPECT_TRUE(AheadOf(ahead, Person::Second).empty());
    }
    // The sets lose the order, so it is checked here; equal dates are allowed because in the
    // two-person cases both persons can have an entry on the same day.
    for (std::size_t i = 1; i < ahead.size(); ++i) EXPECT_LE(ahead[i - 1].date, ahead[i].date);
}

// The lambda names each instance after its case, so a failure names the birth setup; the cases
// include a leap day and hour 24.
INSTANTIATE_TEST_SUITE_P(
    Cases, DaysAheadAgreesWithChart,
    ::testing::Values(
        AgreementCase{"OnePersonPrimary", Birth(1964, 11, 18, 9), std::nullopt, Mode::Primary},
        AgreementCase{"OnePersonMainCycles", Birth(1990, 2, 28, 0), std::nullopt,
                      Mode::MainCyclesOnly},
        AgreementCase{"OnePersonIChing", Birth(1975, 7, 1, 23), std::nullopt, Mode::IChing},
        // Secondary curves have no risky days of their own: the main cycles stand in.
        AgreementCase{"OnePersonSecondary", Birth(2001, 12, 31, 12), std::nullopt, Mode::Secondary},
        AgreementCase{"TwoPersonsPrimary", Birth(1964, 11, 18, 9), Birth(1966, 3, 3, 17),
                      Mode::Primary},
        AgreementCase{"TwoPersonsIChing", Birth(1980, 1, 31, 6), Birth(2020, 2, 29, 24),
                      Mode::IChing},
        AgreementCase{"TwoPersonsSecondary", Birth(1950, 6, 15, 3), Birth(1999, 9, 9, 9),
                      Mode::Secondary}),
    [](const ::testing::TestParamInfo<AgreementCase>& info) { return info.param.name; });

TEST(DaysAhead, TheSpanCountsFromTheFirstDayAndEndsBeforeItsLastDay) {
    const AppState state = ChartOf(Birth(1964, 11, 18, 9), std::nullopt, Mode::Primary);
    const Date from = MakeDate(2026, 12, 20);
    // A 120-day list starting 40 days before 2026-12-20 covers the 30 days from that date, which
    // run to 2027-01-19.
    const std::vector<RiskyDayAhead> all = RiskyDaysAhead(state, from - 40, 120);
    // Each span must list something, start no earlier than from and stop before from + days, so
    // the end is exclusive.
    for (const int days : kDaysAheadSpans) {
        const std::vector<RiskyDayAhead> span = RiskyDaysAhead(state, from, days);
        ASSERT_FALSE(span.empty());
        EXPECT_GE(span.front().date, from);
        EXPECT_LT(span.back().date, from + days);
    }
    // A span across the turn of the year holds exactly the days of the longer list inside it.
    std::vector<Date> inside;
    for (const RiskyDayAhead& day : all) {
        if (day.date >= from && day.date < from + 30) inside.push_back(day.date);
    }
    std::vector<Date> span;
    for (const RiskyDayAhead& day : RiskyDaysAhead(state, from, 30)) span.push_back(day.date);
    EXPECT_EQ(span, inside);
    // A span of zero days lists nothing.
    EXPECT_TRUE(RiskyDaysAhead(state, from, 0).empty());
}

TEST(DaysAhead, TheBirthDayIsAQuadrupleRisingDayAndNothingComesBeforeIt) {
    const AppState state = ChartOf(Birth(1964, 11, 18, 9), std::nullopt, Mode::Primary);
    // Starting on November 1, the first entry shows that no risky day is listed before the birth.
    const std::vector<RiskyDayAhead> days = RiskyDaysAhead(state, MakeDate(1964, 11, 1), 30);
    ASSERT_FALSE(days.empty());
    const RiskyDayAhead& birthDay = days.front();
    EXPECT_EQ(birthDay.date, MakeDate(1964, 11, 18));
    // Primary shows all curves, so all four cycles cross on the birth day.
    ASSERT_EQ(birthDay.crossings.size(), 4u);
    for (const CycleCrossing& crossing : birthDay.crossings) EXPECT_TRUE(crossing.rising);
    EXPECT_TRUE(birthDay.Several());
    EXPECT_EQ(SeveralText(birthDay), "Quadruple critical day");
    EXPECT_EQ(CrossingsText(birthDay),
              "Physical rising, Emotional rising, Intellectual rising, Intuitional rising");
}

TEST(DaysAhead, ListsNothingPastTheLastChartYear) {
    // Born in 2990 and asked from 3000-12-01 for 365 days: December entries must still come, but
    // none from 3001 on.
    const AppState state = ChartOf(Birth(2990, 1, 1, 0), std::nullopt, Mode::Primary);
    const std::vector<RiskyDayAhead> days = RiskyDaysAhead(state, MakeDate(3000, 12, 1), 365);
    ASSERT_FALSE(days.empty());
    EXPECT_LT(days.back().date, MakeDate(3001, 1, 1));
}

TEST(DaysAhead, LinesNameTheWeekdayThePersonAndSeveralCrossings) {
    // Two persons with the same birth moment give two entries on the birth day, one per person,
    // each with the three main cycles.
    AppState state = ChartOf(Birth(1964, 11, 18, 9), Birth(1964, 11, 18, 9), Mode::MainCyclesOnly);
    EnglishCalendarNames names;
    const std::vector<RiskyDayAhead> days = RiskyDaysAhead(state, MakeDate(1964, 11, 18), 1);
    ASSERT_EQ(days.size(), 2u);
    // Until names from the book are switched on, the person part of the line is the birth date
    // label.
    EXPECT_EQ(RiskyDayLine(state, days[0], names),
              "Wednesday 1964 Nov 18: born 1964-11-18, Physical rising, Emotional rising, "
              "Intellectual rising (triple critical day)");
    // With names from the book, the label is the entered first name.
    state.NamesFromBook = true;
    state.FirstName = "Ann";
    EXPECT_EQ(PersonLabel(state, Person::First), "Ann");
    // IsoDate pads month and day to two digits.
    EXPECT_EQ(IsoDate(MakeDate(2026, 3, 5)), "2026-03-05");
}

}  // namespace
}  // namespace cyc
