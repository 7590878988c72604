// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/search/day_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "model/commands/day_pick.h"
#include "model/core/calendar_names.h"
#include "model/core/cycle_math.h"
#include "model/core/defaults.h"
#include "model/menus/menu_tree.h"
#include "support/chart_fixture.h"
#include "support/fake_chart_port.h"

namespace cyc {
namespace {

using test::ChartFor;
using test::SetFirstDaysLived;
using DayTest = std::function<bool(int)>;

int SignOf(double v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

double Value(const AppState& s, int slot, double t) {
    return CycleValue(s, slot, Person::First, t);
}

// The conditions of a listed day, written out one day at a time from the cycle values.
bool GoodDay(const AppState& s, int i) {
    return Value(s, 1, i) > 0.7 && Value(s, 2, i) > 0.7 && Value(s, 3, i) > 0.7;
}

int SignChangesAfter(const AppState& s, int i) {
    int changes = 0;
    for (int slot = 1; slot <= 3; ++slot) {
        changes += SignOf(Value(s, slot, i)) != SignOf(Value(s, slot, i + 1)) ? 1 : 0;
    }
    return changes;
}

bool AllBelowMinusEight(const AppState& s, int i) {
    return Value(s, 1, i) < -0.8 && Value(s, 2, i) < -0.8 && Value(s, 3, i) < -0.8;
}

bool BadDay(const AppState& s, int i) {
    return AllBelowMinusEight(s, i) || SignChangesAfter(s, i) >= 2;
}

// The slope of a shown curve at t, written out from the periods: a primary curve's is its
// cosine; a secondary curve (P, W, M) is the mean of two primaries (P+E, E+In, In+P), and
// so is its slope.
double SlopeOf(const AppState& s, int slot, double t) {
    const double days = s.FirstDaysLived() + t - s.FirstBirth.Hour / 24.0;
    const auto cosine = [&](int of) { return std::cos(6.283186 / s.CyclePeriod[of] * days); };
    if (!s.SecondaryShown()) return cosine(slot);
    const int partner[] = {0, 2, 3, 1};
    return (cosine(slot) + cosine(partner[slot])) / 2;
}

// `pickX` is the picked moment, whose values and slopes every candidate is held to.
bool SimilarDay(const AppState& s, double pickX, int i) {
    for (int slot = 1; slot <= 3; ++slot) {
        if (!s.AllCurvesShown && !s.CurveShown[slot]) continue;
        const double y =
            s.SecondaryShown() ? SecondaryValue(s, slot, Person::First, i) : Value(s, slot, i);
        const double ref = s.DayPick.values[static_cast<std::size_t>(slot)];
        if (!(y > ref - 0.2 && y < ref + 0.2)) return false;
        if (SignOf(SlopeOf(s, slot, i)) != SignOf(SlopeOf(s, slot, pickX))) return false;
    }
    return true;
}

// Checks a list against a walk over every day from `first` to 7300: each listed day passes,
// no day before it (after the previous one's skip) passes, and when fewer than ten are
// listed no later day passes either. Returns how many passing days the skips left out, so
// a caller can make sure the skip was put to the test.
int ExpectFirstPassingDaysWithSkips(const AppState& s, const std::vector<FoundDay>& found,
                                    int first, int skip, const DayTest& passes) {
    EXPECT_LE(found.size(), 10u);
    int from = first;
    int skippedOver = 0;
    for (const FoundDay& day : found) {
        EXPECT_GE(day.offset, from);
        EXPECT_LE(day.offset, 7300);
        EXPECT_EQ(day.date, s.ChartStart() + day.offset);
        EXPECT_TRUE(passes(day.offset)) << day.offset;
        for (int i = from; i < day.offset; ++i) EXPECT_FALSE(passes(i)) << "missed " << i;
        for (int i = day.offset + 1; i < day.offset + skip; ++i) skippedOver += passes(i);
        from = day.offset + skip;
    }
    if (found.size() < 10) {
        for (int i = from; i <= 7300; ++i) EXPECT_FALSE(passes(i)) << "missed " << i;
    }
    return skippedOver;
}

AppState Born(BirthMoment birth, int year, int month) {
    AppState s;
    s.FirstBirth = birth;
    s.FirstBirthEntered = true;
    SetChartMonth(s, year, month);
    return s;
}

std::vector<AppState> Charts() {
    std::vector<AppState> charts = {
        ChartFor(1964, 12), ChartFor(2024, 2), Born({1971, 4, 2, 20}, 2030, 7),
        Born({2001, 9, 30, 0}, 2001, 10), Born({1955, 1, 31, 24}, 1999, 12)};
    AppState iChing = ChartFor(2010, 6);
    SetCycleFamily(iChing, CycleFamily::IChing);
    charts.push_back(iChing);
    AppState adjusted = ChartFor(2015, 3);
    adjusted.CyclePeriod = {0, 23.5, 27.25, 33.75, 38};
    charts.push_back(adjusted);
    return charts;
}

TEST(FindDays, GoodAndBadListTheFirstPassingDaysAndSkipAfterEach) {
    int goodSkipped = 0;
    int badSkipped = 0;
    for (const AppState& s : Charts()) {
        SCOPED_TRACE(s.ChartStart());
        const auto good = FindDays(s, SearchKind::Good);
        const auto bad = FindDays(s, SearchKind::Bad);
        EXPECT_EQ(good.size(), 10u);
        EXPECT_EQ(bad.size(), 10u);
        goodSkipped +=
            ExpectFirstPassingDaysWithSkips(s, good, 0, 8, [&](int i) { return GoodDay(s, i); });
        badSkipped +=
            ExpectFirstPassingDaysWithSkips(s, bad, 0, 4, [&](int i) { return BadDay(s, i); });
    }
    EXPECT_GT(goodSkipped, 0) << "no good day fell inside a skip: the test proves nothing";
    EXPECT_GT(badSkipped, 0) << "no bad day fell inside a skip: the test proves nothing";
}

// The last day looked at is exactly the 7300th after the chart's start: a day that first
// passes there is listed, one that first passes a day later is not.
TEST(FindDays, TheSearchEndsExactlyAtOffset7300) {
    for (const int target : {7300, 7301}) {
        SCOPED_TRACE(target);
        AppState s = ChartFor(2000, 1);
        s.CyclePeriod = {0, 10000, 10000, 10000, 38};
        s.FirstBirth.Hour = 0;
        const auto firstGood = [](int lived) {
            for (int i = 0; i <= 7400; ++i) {
                if (std::sin(6.283186 / 10000 * (lived + i)) > 0.7) return i;
            }
            return -1;
        };
        int lived = -9000;
        while (firstGood(lived) != target && lived < 0) ++lived;
        ASSERT_EQ(firstGood(lived), target);
        SetFirstDaysLived(s, lived);
        const std::vector<FoundDay> expected =
            target == 7300 ? std::vector<FoundDay>{{s.ChartStart() + 7300, 7300}}
                           : std::vector<FoundDay>{};
        EXPECT_EQ(FindDays(s, SearchKind::Good), expected);
    }
}

TEST(FindDays, ListStopsAtOffset7300) {
    // Three equal slow cycles that first rise above 0.7 together near offset 7296: only that
    // day is listed, the next candidate lies beyond the range.
    AppState s = ChartFor(2000, 1);
    s.CyclePeriod = {0, 10000, 10000, 10000, 38};
    s.FirstBirth.Hour = 0;
    SetFirstDaysLived(s, -6061);
    int expected = -1;
    for (int i = 0; i <= 7300 && expected < 0; ++i) {
        if (std::sin(6.283186 / 10000 * (i - 6061)) > 0.7) expected = i;
    }
    ASSERT_GT(expected, 7292);
    ASSERT_LE(expected, 7300);
    EXPECT_EQ(FindDays(s, SearchKind::Good),
              (std::vector<FoundDay>{{s.ChartStart() + expected, expected}}));
}

// No search lists a day past December 31, 3001, the last day of the program's years.
TEST(FindDays, NoListedDayLiesPastTheLastYear) {
    const Date lastDay = MakeDate(3001, 12, 31);
    for (const auto& [year, month] : {std::pair{3001, 12}, {3001, 1}, {3000, 12}, {2990, 6}}) {
        SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month));
        AppState s = ChartFor(year, month);
        EXPECT_EQ(LastSearchOffsetFrom(s.ChartStart()),
                  std::min(7300, lastDay - MakeDate(year, month, 1)));
        s.DayPick.values = {0, 0.5, 0.5, 0.5};
        s.DayPick.slopes = {0, 1, 1, 1};
        for (const SearchKind kind : {SearchKind::Good, SearchKind::Bad, SearchKind::Similar}) {
            const std::vector<FoundDay> found = FindDays(s, kind);
            for (const FoundDay& day : found) EXPECT_LE(day.date, lastDay);
            if (year == 2990 && kind != SearchKind::Similar) {
                EXPECT_EQ(found.size(), 10u);
            }
        }
    }
}

// A state whose chart month starts `lived` days after the birth, default birth hour.
AppState Lived(int lived) {
    AppState s = ChartFor(2020, 1);
    SetFirstDaysLived(s, lived);
    return s;
}

// The first days-lived count whose chart-start day meets `wanted`.
AppState FirstLivedWhere(const std::function<bool(const AppState&)>& wanted) {
    for (int lived = 1; lived < 30000; ++lived) {
        const AppState s = Lived(lived);
        if (wanted(s)) return s;
    }
    ADD_FAILURE() << "no such day";
    return Lived(1);
}

TEST(FindDays, BadDayIsTwoSignChangesOrAllThreeBelowMinusEight) {
    const AppState twoChanges = FirstLivedWhere(
        [](const AppState& s) { return SignChangesAfter(s, 0) == 2 && !AllBelowMinusEight(s, 0); });
    // Crossing slots are close to zero: the change, not the level, makes the day bad.
    for (int slot = 1; slot <= 3; ++slot) {
        if (SignOf(Value(twoChanges, slot, 0)) != SignOf(Value(twoChanges, slot, 1))) {
            EXPECT_LT(std::fabs(Value(twoChanges, slot, 0)), 0.3);
        }
    }
    EXPECT_EQ(FindDays(twoChanges, SearchKind::Bad).front().offset, 0);

    const AppState allLow = FirstLivedWhere(
        [](const AppState& s) { return AllBelowMinusEight(s, 0) && SignChangesAfter(s, 0) == 0; });
    EXPECT_EQ(FindDays(allLow, SearchKind::Bad).front().offset, 0);

    const AppState oneChange = FirstLivedWhere(
        [](const AppState& s) { return SignChangesAfter(s, 0) == 1 && !AllBelowMinusEight(s, 0); });
    EXPECT_GT(FindDays(oneChange, SearchKind::Bad).front().offset, 0);
}

TEST(FindDays, IChingSearchesUseTheIChingPeriods) {
    AppState s = ChartFor(2012, 8);
    const auto primary = FindDays(s, SearchKind::Good);
    SetCycleFamily(s, CycleFamily::IChing);
    const auto iChing = FindDays(s, SearchKind::Good);
    EXPECT_NE(iChing, primary);
    const double phase0 = s.FirstDaysLived() - s.FirstBirth.Hour / 24.0;
    for (const FoundDay& day : iChing) {
        for (double period : {43.0, 48.0, 53.0}) {
            EXPECT_GT(std::sin(6.283186 / period * (phase0 + day.offset)), 0.7) << day.offset;
        }
    }
}

class SimilarDays : public ::testing::Test {
  protected:
    // The chart click that picks a moment, as the user makes it.
    void Pick(AppState& s, double x) {
        s.Analysis = DayAnalysis::SimilarDays;
        CompletePick(s, port, x);
    }
    test::FakeChartPort port;
};

TEST_F(SimilarDays, ListFromOffset30TheDaysLikeThePickedMoment) {
    int skipped = 0;
    for (AppState s : Charts()) {
        for (double x : {0.0, 12.9, 27.5}) {
            for (int secondary = 0; secondary <= 1; ++secondary) {
                s.Secondary = secondary != 0;
                s.AllCurvesShown = secondary == 1;
                s.CurveShown = {false, true, false, true, false};
                SCOPED_TRACE(std::to_string(s.ChartStart()) + " x " + std::to_string(x) +
                             " secondary " + std::to_string(secondary));
                Pick(s, x);
                skipped +=
                    ExpectFirstPassingDaysWithSkips(s, FindDays(s, SearchKind::Similar), 30, 5,
                                                    [&](int i) { return SimilarDay(s, x, i); });
            }
        }
    }
    EXPECT_GT(skipped, 0);
}

TEST_F(SimilarDays, ReferenceIsTheExactPickedPositionCandidatesTheStartsOfDays) {
    AppState s = ChartFor(2024, 5);
    Pick(s, 12.9);
    const auto late = FindDays(s, SearchKind::Similar);
    for (const FoundDay& day : late) {
        for (int slot = 1; slot <= 3; ++slot) {
            EXPECT_NEAR(Value(s, slot, day.offset), Value(s, slot, 12.9), 0.2) << day.offset;
        }
    }
    Pick(s, 12.0);
    EXPECT_NE(FindDays(s, SearchKind::Similar), late) << "the time of day of the pick counts";
}

TEST_F(SimilarDays, LastDayOfA31DayMonthCanBeListedEarlierDaysNever) {
    AppState s = ChartFor(2024, 7);
    ASSERT_EQ(s.DaysShown(), 31);
    Pick(s, 30.0);  // the start of 31 July: offset 30 is the picked moment itself
    const auto found = FindDays(s, SearchKind::Similar);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front(), (FoundDay{MakeDate(2024, 7, 31), 30}));

    Pick(s, 10.0);  // offset 10 matches itself, but lies before the search's start
    ASSERT_TRUE(SimilarDay(s, 10.0, 10));
    EXPECT_GE(FindDays(s, SearchKind::Similar).front().offset, 30);
}

TEST_F(SimilarDays, WithoutComparedSlotsEveryFifthDayFrom30) {
    AppState s = ChartFor(2024, 7);
    s.AllCurvesShown = false;
    s.CurveShown = {false, false, false, false, true};  // slot 4 is never compared
    Pick(s, 3.5);
    std::vector<int> offsets;
    for (const FoundDay& day : FindDays(s, SearchKind::Similar)) offsets.push_back(day.offset);
    EXPECT_EQ(offsets, (std::vector<int>{30, 35, 40, 45, 50, 55, 60, 65, 70, 75}));
}

TEST_F(SimilarDays, ReferenceNoCycleReachesListsNothing) {
    AppState s = ChartFor(2024, 7);
    Pick(s, 3.5);
    s.DayPick.values[2] = 1.5;
    EXPECT_TRUE(FindDays(s, SearchKind::Similar).empty());
}

TEST(DaySearchTexts, EntriesAndTitlesUseTheirPatterns) {
    const EnglishCalendarNames names;
    EXPECT_EQ(FoundDayText(MakeDate(1970, 3, 7), names), "March  07,  1970");
    EXPECT_EQ(FoundDayText(MakeDate(2031, 12, 25), names), "December  25,  2031");
    EXPECT_EQ(SearchTitle(SearchKind::Good, 0, names), "Good Days");
    EXPECT_EQ(SearchTitle(SearchKind::Bad, 0, names), "Bad Days");
    EXPECT_EQ(SearchTitle(SearchKind::Similar, MakeDate(1970, 3, 7), names),
              "Days Similar to March 07, 1970 ");
}

TEST(ShowFoundMonth, MovesTheChartAndCloseReturnsToTheMonthBefore) {
    struct Case {
        Date date;
        int year, month, days;
    };
    const Case cases[] = {{MakeDate(2025, 12, 31), 2025, 12, 31},
                          {MakeDate(2028, 2, 1), 2028, 2, 29},
                          {MakeDate(2027, 4, 17), 2027, 4, 30}};
    for (const Case& c : cases) {
        AppState s = ChartFor(2024, 5);
        test::SetSecondPerson(s, {1990, 6, 1, 12});
        const AppState before = s;
        test::FakeChartPort port;
        StartDaySearch(s, port, DayAnalysis::GoodDays);

        ShowFoundMonth(s, c.date);
        EXPECT_EQ(s.ChartMonth.Year, c.year);
        EXPECT_EQ(s.ChartMonth.Month, c.month);
        EXPECT_EQ(s.ChartStart(), MakeDate(c.year, c.month, 1));
        EXPECT_EQ(s.DaysShown(), c.days);
        EXPECT_EQ(s.FirstDaysLived(), MakeDate(c.year, c.month, 1) - MakeDate(1964, 11, 18));

        EndDayAnalysis(s, port);
        EXPECT_EQ(s.ChartStart(), before.ChartStart());
        EXPECT_EQ(s.ChartMonth.Month, before.ChartMonth.Month);
        EXPECT_EQ(s.DaysShown(), before.DaysShown());
        EXPECT_EQ(s.FirstDaysLived(), before.FirstDaysLived());
        EXPECT_EQ(s.SecondDaysLived(), before.SecondDaysLived());
    }
}

}  // namespace
}  // namespace cyc
