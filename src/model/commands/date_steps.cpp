// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/commands/date_steps.h"

#include <algorithm>

#include "model/core/cycle_math.h"
#include "model/core/dates.h"
#include "model/core/translate.h"

namespace cyc {
namespace {

// Drives the steps of the date dialog. A run copies the state's persons; each answer stores a
// birth moment and moves on: first birth, then the second birth in pair mode, then the chart
// month. The final answer yields the persons with the chosen month, and ShowChosenDates puts them
// into the state and warns about a month before a birth. The other functions set up each step's
// caption and starting values and keep values within their rows' ranges, with the day limited to
// the month's length.
BirthMoment MomentFrom(int year, int month, int day, int hour) {
    return {static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
            static_cast<std::int16_t>(day), static_cast<std::int16_t>(hour)};
}

int ClampToRow(DateRow row, int value) {
    // The day row is not clamped here, because its upper bound depends on the year and month.
    const DateRowRange& range = kDateRowRanges[static_cast<int>(row)];
    return std::clamp(value, range.minimum, range.maximum);
}

}  // namespace

DateRun StartDateRun(const AppState& state, bool namesFromBook) {
    DateRun run;
    run.persons = state.CurrentPersons();
    run.persons.NamesFromBook = namesFromBook;
    return run;
}

DateStepKind NextDateStep(DateStepKind step, DateDialogMode mode) {
    // Only the first birth in pair mode leads to the second birth; every other step, the chart
    // month included, leads to the chart month.
    if (step == DateStepKind::FirstBirth && mode == DateDialogMode::Pair) {
        return DateStepKind::SecondBirth;
    }
    return DateStepKind::ChartMonth;
}

const char* DateDialogName(DateDialogMode mode) {
    return mode == DateDialogMode::Single ? "dateDialog" : "pairDateDialog";
}

DateStepSetup SetUpDateStep(const DateRun& run, const Clock& clock, DateDialogMode mode) {
    const Moment now = clock.Now();
    DateStepSetup setup;
    // The current year stays only for the chart-month step; a birth step overwrites it below.
    setup.year = now.year;

    const DateStepKind kind = run.step;
    if (kind == DateStepKind::ChartMonth) {
        // Always offer the current month, whatever month the chart shows now.
        setup.caption = CYC_TRANSLATABLE("DateDialog", "When Start Showing Biorhythms?");
        setup.dayAndHourShown = false;
        setup.month = now.month;
        return setup;
    }

    const bool first = kind == DateStepKind::FirstBirth;
    const BirthMoment& birth = first ? run.persons.FirstBirth : run.persons.SecondBirth;
    if (mode == DateDialogMode::Single) {
        setup.caption = CYC_TRANSLATABLE("DateDialog", "Birth Date");
    } else {
        setup.caption = first ? CYC_TRANSLATABLE("DateDialog", "Birth Date - First Person")
                              : CYC_TRANSLATABLE("DateDialog", "Birth Date - Second Person");
    }
    setup.year = birth.Year;
    setup.month = birth.Month;
    setup.day = birth.Day;
    setup.hour = birth.Hour;
    return setup;
}

int DayMaximum(int year, int month) {
    return MakeDate(year, month + 1, 1) - MakeDate(year, month, 1);
}

DateValues ClampDateValues(DateValues values) {
    values.year = ClampToRow(DateRow::Year, values.year);
    values.month = ClampToRow(DateRow::Month, values.month);
    // Year and month are clamped first because the day's upper bound depends on them. Example:
    // 2023, month 2, day 31 gives day 28.
    values.day = std::clamp(values.day, kDateRowRanges[static_cast<int>(DateRow::Day)].minimum,
                            DayMaximum(values.year, values.month));
    values.hour = ClampToRow(DateRow::Hour, values.hour);
    return values;
}

DateValues ApplyDateStepSetup(const DateStepSetup& setup, DateValues current) {
    current.year = setup.year;
    current.month = setup.month;
    // This clamps once with the new year and month and again after the day and hour are set, so a
    // setup day beyond the month still ends in range. A chart-month step sets no day, so the
    // screen's day is only trimmed to the new month.
    current = ClampDateValues(current);
    if (setup.day) current.day = *setup.day;
    if (setup.hour) current.hour = *setup.hour;
    return ClampDateValues(current);
}

std::optional<DatesChosen> AnswerDateStep(DateRun& run, DateDialogMode mode,
                                          const DateValues& onScreen) {
    // Whatever the screen holds, the stored birth and the returned month are within their rows'
    // ranges.
    const DateValues values = ClampDateValues(onScreen);
    // The chart-month step ends the run and returns the persons gathered so far with the month; a
    // birth step returns nothing and advances run.step.
    if (run.step == DateStepKind::ChartMonth) {
        return DatesChosen{
            run.persons,
            {static_cast<std::int16_t>(values.year), static_cast<std::int16_t>(values.month)}};
    }
    BirthMoment& birth =
        run.step == DateStepKind::FirstBirth ? run.persons.FirstBirth : run.persons.SecondBirth;
    birth = MomentFrom(values.year, values.month, values.day, values.hour);
    run.step = NextDateStep(run.step, mode);
    return std::nullopt;
}

std::vector<std::string> ShowChosenDates(AppState& state, DateDialogMode mode,
                                         const DatesChosen& chosen) {
    const bool pair = mode == DateDialogMode::Pair;
    ShowPersonsInMonth(state, chosen.persons, pair, chosen.month.Year, chosen.month.Month);
    // Judged on the month chosen: a refused month is no longer the chart's.
    AppState chosenMonth = state;
    SetChartMonth(chosenMonth, chosen.month.Year, chosen.month.Month);
    std::vector<std::string> warnings;
    const std::string& warning = pair ? kPairStartWarning : kSingleStartWarning;
    // One warning per person whose days lived are negative, so pair mode can give the same text
    // twice.
    if (chosenMonth.FirstDaysLived() < 0) warnings.push_back(warning);
    if (pair && chosenMonth.SecondDaysLived() < 0) warnings.push_back(warning);
    return warnings;
}

bool ShowPersonsInMonth(AppState& state, const PendingPersons& persons, bool pair, int year,
                        int month) {
    state.FirstBirth = persons.FirstBirth;
    state.FirstName = persons.FirstName;
    // The second person's fields change only in pair mode; a single-person run leaves them as they
    // were.
    if (pair) {
        state.SecondBirth = persons.SecondBirth;
        state.SecondName = persons.SecondName;
    }
    state.NamesFromBook = persons.NamesFromBook;
    state.FirstBirthEntered = true;
    if (pair) state.SecondBirthEntered = true;
    SetChartMonth(state, year, month);
    const bool beforeBirth = state.FirstDaysLived() < 0 || (pair && state.SecondDaysLived() < 0);
    // The persons stay stored even when the month is refused; only the chart year is cleared, and
    // the return value says whether the month was kept.
    if (beforeBirth) state.ChartMonth.Year = kNoChartYear;
    return !beforeBirth;
}

}  // namespace cyc
