// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/commands/date_steps.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/core/cycle_math.h"
#include "model/core/dates.h"

namespace cyc {
namespace {

// Fixed moment the fixture's clock reports, so the chart-month step always offers year 2024, month
// 5 unless a test sets the clock again.
constexpr Moment kNow{2024, 5, 17, 14};

// Fixture for the date dialog steps: the run carries pending persons from step to step, and only
// the last OK writes into the state.
class DateStepsTest : public ::testing::Test {
  protected:
    // Receives the chosen dates through ShowChosenDates; tests compare it with a copy to see what
    // the last OK changed.
    AppState state;
    FixedClock clock{kNow};
    // Holds the current step and the pending persons; tests start it with StartDateRun or set its
    // step directly.
    DateRun run;

    // What one OK gives: whether the dialog closes, and the warnings the chart raised.
    struct DateOkResult {
        bool closes = false;
        std::vector<std::string> warnings;
    };
    // OK on the run's question; the last one shows the chosen dates on the chart.
    DateOkResult Confirm(DateDialogMode mode, const DateValues& values) {
        // An empty result means a birth step that moves the run on; the dialog stays open and
        // there are no warnings.
        const std::optional<DatesChosen> chosen = AnswerDateStep(run, mode, values);
        if (!chosen) return {};
        return {true, ShowChosenDates(state, mode, *chosen)};
    }

    // Runs the chart-month step of the given dialog with a chart month of (year, month).
    // The persons are those the state holds, as when a take from the book asks only for the
    // month.
    DateOkResult ConfirmChartMonth(DateDialogMode mode, int year, int month) {
        // Restarting the run takes the persons from the state and keeps its names-from-book
        // choice; forcing the step skips the birth steps.
        run = StartDateRun(state, state.NamesFromBook);
        run.step = DateStepKind::ChartMonth;
        // The chart month's day and hour are not asked for; day 1 and hour 0 fill them.
        return Confirm(mode, {year, month, 1, 0});
    }
};

// The chart month held in the state (1999, 7) must not appear; the chart-month step offers the
// clock's month and leaves day and hour empty.
TEST_F(DateStepsTest, StepSetUpCaptionsRowsAndValues) {
    state.FirstBirth = {1964, 11, 18, 9};
    state.SecondBirth = {1970, 2, 28, 23};
    state.ChartMonth = {1999, 7};
    // Birth steps show the stored birth values, so these must be in the state before the run
    // starts.
    run = StartDateRun(state, false);

    struct Case {
        DateDialogMode mode;
        DateStepKind step;
        std::string caption;
        bool dayAndHourShown;
        int year, month;
        std::optional<int> day, hour;
    };
    const std::vector<Case> cases{
        {DateDialogMode::Single, DateStepKind::FirstBirth, "Birth Date", true, 1964, 11, 18, 9},
        {DateDialogMode::Single,
         DateStepKind::ChartMonth,
         "When Start Showing Biorhythms?",
         false,
         2024,
         5,
         {},
         {}},
        {DateDialogMode::Pair, DateStepKind::FirstBirth, "Birth Date - First Person", true, 1964,
         11, 18, 9},
        {DateDialogMode::Pair, DateStepKind::SecondBirth, "Birth Date - Second Person", true, 1970,
         2, 28, 23},
        {DateDialogMode::Pair,
         DateStepKind::ChartMonth,
         "When Start Showing Biorhythms?",
         false,
         2024,
         5,
         {},
         {}},
    };
    for (const Case& c : cases) {
        // Both chart-month cases share a caption, so the step number tells them apart.
        SCOPED_TRACE(c.caption + " step " + std::to_string(static_cast<int>(c.step)));
        run.step = c.step;
        // Only run.step changes between cases; the setup depends on the step and the dialog mode,
        // not on any earlier case.
        const DateStepSetup setup = SetUpDateStep(run, clock, c.mode);
        EXPECT_EQ(setup.caption, c.caption);
        EXPECT_EQ(setup.dayAndHourShown, c.dayAndHourShown);
        EXPECT_EQ(setup.year, c.year);
        EXPECT_EQ(setup.month, c.month);
        EXPECT_EQ(setup.day, c.day);
        EXPECT_EQ(setup.hour, c.hour);
    }
}

TEST_F(DateStepsTest, ChartMonthStepOffersTheClocksMonthWhateverTheChartShows) {
    run.step = DateStepKind::ChartMonth;
    // Year 101 is the lowest year the bars allow, and the other months differ from the clock's;
    // the result must not change with any of them.
    for (const YearMonth shown : {YearMonth{101, 1}, YearMonth{1990, 12}, YearMonth{2030, 2}}) {
        state.ChartMonth = shown;
        // ApplyDateStepSetup puts the setup's year and month onto the values already in the bars,
        // then holds the day to the new month.
        const DateValues onScreen = ApplyDateStepSetup(
            SetUpDateStep(run, clock, DateDialogMode::Single), {1964, 1, 31, 22});
        // Day and hour keep what the bars held, the day cut to May's length if need be.
        EXPECT_EQ(onScreen, (DateValues{2024, 5, 31, 22}));
    }
    // A clock month of 28 days: day 31 from the bars drops to 28, while hour 22 stays.
    clock.Set({2023, 2, 10, 0});
    const DateValues february =
        ApplyDateStepSetup(SetUpDateStep(run, clock, DateDialogMode::Single), {1964, 1, 31, 22});
    EXPECT_EQ(february, (DateValues{2023, 2, 28, 22}));
}

// DayMaximum follows the Gregorian leap rule: 1900 is divisible by 100 but not by 400, so February
// has 28 days, while 2000 is divisible by 400 and has 29.
TEST(DayRange, FollowsTheMonthAndLeapYears) {
    struct Case {
        int year, month, days;
    };
    for (const Case& c : std::vector<Case>{{2024, 2, 29},
                                           {2023, 2, 28},
                                           {1900, 2, 28},
                                           {2000, 2, 29},
                                           {2023, 4, 30},
                                           {2023, 12, 31},
                                           {101, 1, 31},
                                           {3001, 12, 31}}) {
        EXPECT_EQ(DayMaximum(c.year, c.month), c.days) << c.year << "-" << c.month;
    }
}

// Clamping never carries a day into the next month; day 31 in April becomes 30.
TEST(DayRange, DayDropsToTheLastDayOfTheNewMonth) {
    EXPECT_EQ(ClampDateValues({2023, 4, 31, 0}).day, 30);
    EXPECT_EQ(ClampDateValues({2024, 2, 31, 0}).day, 29);
    EXPECT_EQ(ClampDateValues({2023, 2, 30, 0}).day, 28);
    EXPECT_EQ(ClampDateValues({2023, 3, 31, 0}).day, 31);
    // Values from outside (a settings file, the date book) are held to the bars' ranges.
    EXPECT_EQ(ClampDateValues({0, 13, 0, 25}), (DateValues{101, 12, 1, 24}));
}

// The birth steps write only into run.persons; the state is left alone until the chart-month step.
TEST_F(DateStepsTest, BirthStepsStoreTheValuesAndAdvance) {
    run = StartDateRun(state, false);
    EXPECT_FALSE(Confirm(DateDialogMode::Pair, {1980, 3, 4, 5}).closes);
    EXPECT_EQ(run.step, DateStepKind::SecondBirth);
    EXPECT_EQ(run.persons.FirstBirth, (BirthMoment{1980, 3, 4, 5}));

    // Hour 24 is inside the hour bar's range, so it is stored as given and gives no warning.
    const DateOkResult second = Confirm(DateDialogMode::Pair, {1982, 6, 7, 24});
    EXPECT_FALSE(second.closes);
    EXPECT_TRUE(second.warnings.empty());
    EXPECT_EQ(run.step, DateStepKind::ChartMonth);
    EXPECT_EQ(run.persons.SecondBirth, (BirthMoment{1982, 6, 7, 24}));
    EXPECT_EQ(run.persons.FirstBirth, (BirthMoment{1980, 3, 4, 5}));

    // In the one-person dialog the first birth step goes straight to the chart month.
    run = StartDateRun(state, false);
    EXPECT_FALSE(Confirm(DateDialogMode::Single, {1990, 1, 2, 3}).closes);
    EXPECT_EQ(run.step, DateStepKind::ChartMonth);
    EXPECT_EQ(run.persons.FirstBirth, (BirthMoment{1990, 1, 2, 3}));
}

// Nothing the chart shows moves before the last OK, so a Cancel at any step (which only
// closes the dialog) leaves it exactly as it was; the last OK brings every pending person,
// name and the names-in-header choice at once.
TEST_F(DateStepsTest, PersonsReachTheChartOnlyWithTheLastOk) {
    // A state with every chart field filled and names from the book, so any early write would show
    // as a difference.
    AppState before;
    before.PersonMode = Persons::Two;
    before.FirstBirth = {1964, 11, 18, 9};
    before.SecondBirth = {1970, 2, 28, 23};
    before.FirstName = "Anna";
    before.SecondName = "Bert";
    before.NamesFromBook = true;
    before.FirstBirthEntered = true;
    before.SecondBirthEntered = true;
    SetChartMonth(before, 2026, 12);
    // Also takes the derived values (birth dates, chart start, days lived) so that a change to a
    // source field cannot slip past unseen.
    const auto chartFields = [](const AppState& s) {
        return std::tuple(s.FirstBirth, s.SecondBirth, s.FirstName, s.SecondName, s.NamesFromBook,
                          s.FirstBirthDate(), s.SecondBirthDate(), s.ChartMonth.Year,
                          s.ChartMonth.Month, s.ChartStart(), s.FirstDaysLived(),
                          s.SecondDaysLived());
    };

    for (const DateDialogMode mode : {DateDialogMode::Single, DateDialogMode::Pair}) {
        SCOPED_TRACE(DateDialogName(mode));
        // Each mode starts again from the same state.
        state = before;
        run = StartDateRun(state, false);
        const std::vector<DateValues> births =
            mode == DateDialogMode::Single
                ? std::vector<DateValues>{{1964, 11, 18, 20}}
                : std::vector<DateValues>{{1950, 1, 2, 3}, {1951, 4, 5, 6}};
        for (const DateValues& birth : births) {
            EXPECT_FALSE(Confirm(mode, birth).closes);
            EXPECT_EQ(chartFields(state), chartFields(before)) << "after a birth step";
        }
        // Only the chart-month OK closes the dialog and sends the pending values to the state.
        EXPECT_TRUE(Confirm(mode, {2027, 2, 1, 0}).closes);
        EXPECT_EQ(state.FirstBirth.Hour, births[0].hour);
        EXPECT_EQ(state.FirstBirthDate(), MakeDate(births[0].year, births[0].month, births[0].day));
        EXPECT_FALSE(state.NamesFromBook) << "typed dates take the names out of the header";
        EXPECT_EQ(state.ChartStart(), MakeDate(2027, 2, 1));
        if (mode == DateDialogMode::Pair) {
            EXPECT_EQ(state.SecondBirth, (BirthMoment{1951, 4, 5, 6}));
            EXPECT_EQ(state.SecondDaysLived(), MakeDate(2027, 2, 1) - MakeDate(1951, 4, 5));
        } else {
            // The one-person dialog never asks for the second birth, so the state keeps its
            // earlier one.
            EXPECT_EQ(state.SecondBirth, before.SecondBirth);
        }
    }

    // Persons taken from the book keep their names in the header once the month is taken.
    state = before;
    state.NamesFromBook = false;
    // Starting the run with true marks its persons as taken from the book; pending names set on
    // the run travel with it.
    run = StartDateRun(state, true);
    run.persons.FirstName = "Carl";
    run.persons.FirstBirth = {1980, 1, 1, 0};
    run.step = DateStepKind::ChartMonth;
    Confirm(DateDialogMode::Single, {2027, 2, 1, 0});
    EXPECT_EQ(state.FirstName, "Carl");
    EXPECT_EQ(state.FirstBirth, (BirthMoment{1980, 1, 1, 0}));
    // The run's flag wins over the state's false at the last OK.
    EXPECT_TRUE(state.NamesFromBook);
}

TEST_F(DateStepsTest, ChartMonthSetsEveryChartField) {
    state.FirstBirth = {1964, 11, 18, 9};
    // The chart starts on the first of December, 13 days after a birth on the 18th of a 30-day
    // November.
    const DateOkResult result = ConfirmChartMonth(DateDialogMode::Single, 1964, 12);
    EXPECT_TRUE(result.closes);
    EXPECT_TRUE(result.warnings.empty());
    EXPECT_EQ(state.ChartMonth.Year, 1964);
    EXPECT_EQ(state.ChartMonth.Month, 12);
    EXPECT_EQ(state.ChartStart(), MakeDate(1964, 12, 1));
    // December has 31 days, so the chart shows 31 days.
    EXPECT_EQ(state.DaysShown(), 31);
    EXPECT_EQ(state.FirstBirthDate(), MakeDate(1964, 11, 18));
    EXPECT_EQ(state.FirstDaysLived(), 13);
}

TEST_F(DateStepsTest, BirthDayBeyondItsMonthCarriesIntoTheNextMonth) {
    // Day 31 is beyond April's 30 days and is not clamped here; the birth date is worked out by
    // carrying into the next month.
    state.FirstBirth = {1964, 4, 31, 0};  // as the date book may hold it
    ConfirmChartMonth(DateDialogMode::Single, 1964, 5);
    EXPECT_EQ(state.FirstBirthDate(), MakeDate(1964, 5, 1));
    // The birth carried to the first of May falls on the chart's first day, so 0 days lived still
    // gives a chart.
    EXPECT_EQ(state.FirstDaysLived(), 0);
    EXPECT_TRUE(state.HasChart());
}

TEST_F(DateStepsTest, ChartMonthAgainstFirstBirth) {
    // The refusal text must match character for character, line break included.
    const std::string refused = "Please Re-Enter Dates. \n\rStart Date is Earlier Than Birth Date!";
    struct Case {
        const char* name;
        BirthMoment birth;
        int chartYear, chartMonth;
        double daysLived;
        bool accepted;
    };
    // Days lived count whole days from the birth date to the chart's first day; the birth hour is
    // not counted, so birth at hour 23 on that day still gives 0, and a birth one day later gives
    // -1 and is refused.
    const std::vector<Case> cases{
        {"born on the chart's first day", {2020, 3, 1, 23}, 2020, 3, 0, true},
        {"born later in the chart month", {2020, 3, 2, 0}, 2020, 3, -1, false},
        {"born the day before", {2020, 2, 29, 0}, 2020, 3, 1, true},
        {"chart year 101 before the birth",
         {1964, 11, 18, 9},
         101,
         1,
         double(MakeDate(101, 1, 1) - MakeDate(1964, 11, 18)),
         false},
        {"chart year 101 on the birth", {101, 1, 1, 0}, 101, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.FirstBirth = c.birth;
        const DateOkResult result =
            ConfirmChartMonth(DateDialogMode::Single, c.chartYear, c.chartMonth);
        // A refused month still closes the dialog and still stores the chosen month; only the
        // chart is withheld, with one warning.
        EXPECT_TRUE(result.closes);
        EXPECT_EQ(state.ChartMonth.Month, c.chartMonth);
        if (c.accepted) {
            EXPECT_TRUE(result.warnings.empty());
            EXPECT_EQ(state.ChartMonth.Year, c.chartYear);
            // 2020 is a leap year, so a birth on 29 February is one day before 1 March.
            EXPECT_EQ(state.FirstDaysLived(), c.daysLived);
            EXPECT_EQ(state.ChartStart(), MakeDate(c.chartYear, c.chartMonth, 1));
        } else {
            EXPECT_EQ(result.warnings, std::vector<std::string>{refused});
            EXPECT_FALSE(state.HasChart());
        }
    }
    // Chart year 101 never gives a chart, refused or not.
    EXPECT_FALSE(state.HasChart());
}

TEST_F(DateStepsTest, PairChartMonthTestsBothPersons) {
    // This message has a space after the line break, unlike the one-person text, and the match is
    // exact.
    const std::string refused =
        "Please Re-Enter Dates. \n\r Start Date is Earlier Than Birth Date!";
    struct Case {
        const char* name;
        BirthMoment first, second;
        std::size_t warnings;
    };
    // Each person born after the chart's first day adds one copy of the refusal, so two late
    // births give two warnings.
    const std::vector<Case> cases{
        {"both born before", {1960, 1, 1, 0}, {1970, 1, 1, 0}, 0},
        {"second born after", {1960, 1, 1, 0}, {2000, 6, 2, 0}, 1},
        {"first born after", {2000, 6, 2, 0}, {1970, 1, 1, 0}, 1},
        {"both born after", {2000, 6, 2, 0}, {2001, 1, 1, 0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.FirstBirth = c.first;
        state.SecondBirth = c.second;
        const DateOkResult result = ConfirmChartMonth(DateDialogMode::Pair, 2000, 6);
        EXPECT_TRUE(result.closes);
        EXPECT_EQ(result.warnings, std::vector<std::string>(c.warnings, refused));
        // A chart is given only when neither person was refused.
        EXPECT_EQ(state.HasChart(), c.warnings == 0);
        // The second birth is stored even when a refusal withholds the chart.
        EXPECT_EQ(state.SecondBirthDate(), MakeDate(c.second.Year, c.second.Month, c.second.Day));
        if (state.HasChart()) {
            EXPECT_EQ(state.FirstDaysLived(), MakeDate(2000, 6, 1) - state.FirstBirthDate());
            EXPECT_EQ(state.SecondDaysLived(), MakeDate(2000, 6, 1) - state.SecondBirthDate());
            // June has 30 days.
            EXPECT_EQ(state.DaysShown(), 30);
        }
    }
}

TEST_F(DateStepsTest, PairChartMonthCountsASecondPersonWhoseDateReadsAsUnset) {
    // 30 December 1899 is date 0, which elsewhere means "never entered".
    state.FirstBirth = {1899, 12, 30, 0};
    state.SecondBirth = {1899, 12, 30, 0};
    // The chart's first day is two days after the birth, so days lived is 2 even though the birth
    // date reads as 0.
    ConfirmChartMonth(DateDialogMode::Pair, 1900, 1);
    EXPECT_EQ(state.SecondBirthDate(), 0);
    EXPECT_EQ(state.SecondDaysLived(), 2);
}

TEST_F(DateStepsTest, SingleChartMonthKeepsAnEnteredSecondPersonInStep) {
    state.FirstBirth = {1960, 1, 1, 0};
    state.SecondBirth = {1999, 1, 1, 0};
    state.SecondBirthEntered = true;
    // The second person born a year before the chart month would not be refused anyway; the point
    // is the one-person dialog keeps that person's days lived up to date.
    const DateOkResult result = ConfirmChartMonth(DateDialogMode::Single, 2000, 1);
    EXPECT_TRUE(result.warnings.empty());
    // The one-person dialog does not test the second person's date; the days lived follow
    // the new month.
    EXPECT_EQ(state.SecondBirthDate(), MakeDate(1999, 1, 1));
    EXPECT_EQ(state.SecondDaysLived(), MakeDate(2000, 1, 1) - MakeDate(1999, 1, 1));
}

}  // namespace
}  // namespace cyc
