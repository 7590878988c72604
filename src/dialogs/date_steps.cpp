// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "dialogs/date_steps.h"

#include <algorithm>

#include "core/cycle_math.h"
#include "core/dates.h"

namespace cyc {
namespace {

int StepCount(DateDialogMode mode) {
    // Single mode asks for one birth date and then the chart month; pair mode asks for two birth
    // dates and then the month.
    return mode == DateDialogMode::Single ? 2 : 3;
}

int StepIndex(const AppState& state, DateDialogMode mode) {
    // Clamping keeps an out-of-range stored counter on a valid step: a pair counter of 5 gives
    // index 2, the chart month.
    return std::clamp<int>(DateStepCounter(state, mode), 0, StepCount(mode) - 1);
}

DateStepKind KindAt(DateDialogMode mode, int index) {
    // The last index is always the chart month; before it, index 0 is the first person's birth
    // and, in pair mode, index 1 the second's.
    if (index == StepCount(mode) - 1) return DateStepKind::ChartMonth;
    return index == 0 ? DateStepKind::FirstBirth : DateStepKind::SecondBirth;
}

BirthMoment MomentFrom(int year, int month, int day, int hour) {
    // The narrowing is unchecked; ConfirmDateStep passes values already clamped to the row ranges.
    return {static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
            static_cast<std::int16_t>(day), static_cast<std::int16_t>(hour)};
}

Date DateOf(const BirthMoment& birth) {
    return MakeDate(birth.Year, birth.Month, birth.Day);
}

int ClampToRow(DateRow row, int value) {
    const DateRowRange& range = kDateRowRanges[static_cast<int>(row)];
    return std::clamp(value, range.minimum, range.maximum);
}

}  // namespace

// Each mode keeps its own counter in the state, so the two dialogs advance independently; the
// reference lets ConfirmDateStep move it on.
std::int16_t& DateStepCounter(AppState& state, DateDialogMode mode) {
    return mode == DateDialogMode::Single ? state.BirthDialogStep : state.PairDialogStep;
}

std::int16_t DateStepCounter(const AppState& state, DateDialogMode mode) {
    return mode == DateDialogMode::Single ? state.BirthDialogStep : state.PairDialogStep;
}

DateStepKind DateStepKindOf(const AppState& state, DateDialogMode mode) {
    return KindAt(mode, StepIndex(state, mode));
}

const char* DateDialogName(DateDialogMode mode) {
    return mode == DateDialogMode::Single ? "Form4" : "Form5";
}

DateStepSetup SetUpDateStep(const AppState& state, const Clock& clock, DateDialogMode mode) {
    const Moment now = clock.Now();
    DateStepSetup setup;
    setup.year = now.year;

    const DateStepKind kind = DateStepKindOf(state, mode);
    // The chart-month step leaves day and hour unset, so ApplyDateStepSetup keeps whatever day and
    // hour are on screen, clamped.
    if (kind == DateStepKind::ChartMonth) {
        // Always offer the current month, whatever month the chart shows now.
        setup.caption = "When Start Showing Biorhythms?";
        setup.dayAndHourShown = false;
        setup.month = now.month;
        return setup;
    }

    const bool first = kind == DateStepKind::FirstBirth;
    const BirthMoment& birth = first ? state.Pending.FirstBirth : state.Pending.SecondBirth;
    if (mode == DateDialogMode::Single) {
        setup.caption = "Birth Date";
    } else {
        setup.caption = first ? "Birth Date - First Person" : "Birth Date - Second Person";
    }
    // Birth steps start from the pending person's stored moment, overwriting the current year set
    // above.
    setup.year = birth.Year;
    setup.month = birth.Month;
    setup.day = birth.Day;
    setup.hour = birth.Hour;
    return setup;
}

int DayMaximum(int year, int month) {
    // A month's length is the distance from its first day to the next month's first day, so
    // February 2024 gives 29.
    return MakeDate(year, month + 1, 1) - MakeDate(year, month, 1);
}

DateValues ClampDateValues(DateValues values) {
    values.year = ClampToRow(DateRow::Year, values.year);
    values.month = ClampToRow(DateRow::Month, values.month);
    // Day is clamped after year and month because its maximum depends on both: 31 in February 2023
    // becomes 28.
    values.day = std::clamp(values.day, kDateRowRanges[static_cast<int>(DateRow::Day)].minimum,
                            DayMaximum(values.year, values.month));
    values.hour = ClampToRow(DateRow::Hour, values.hour);
    return values;
}

DateValues ApplyDateStepSetup(const DateStepSetup& setup, DateValues current) {
    current.year = setup.year;
    current.month = setup.month;
    // Year and month are clamped before the setup's day goes in, so the final clamp uses the new
    // month: a day of 31 moved to April with no setup day becomes 30.
    current = ClampDateValues(current);
    if (setup.day) current.day = *setup.day;
    if (setup.hour) current.hour = *setup.hour;
    return ClampDateValues(current);
}

void StartPendingPersons(AppState& state, bool namesFromBook) {
    // Pending holds a copy of the current persons, so the chart is untouched until the final
    // step's OK.
    state.Pending = state.CurrentPersons();
    state.Pending.NamesFromBook = namesFromBook;
}

DateOkResult ConfirmDateStep(AppState& state, DateDialogMode mode, const DateValues& onScreen) {
    const DateValues values = ClampDateValues(onScreen);
    const int index = StepIndex(state, mode);
    const DateStepKind kind = KindAt(mode, index);
    const bool pair = mode == DateDialogMode::Pair;

    if (kind != DateStepKind::ChartMonth) {
        BirthMoment& birth =
            kind == DateStepKind::FirstBirth ? state.Pending.FirstBirth : state.Pending.SecondBirth;
        birth = MomentFrom(values.year, values.month, values.day, values.hour);
        // A birth step only stores the moment and advances the counter, returning an empty result
        // with no warnings.
        DateStepCounter(state, mode) = static_cast<std::int16_t>(index + 1);
        return {};
    }

    // The last OK: the persons entered (or taken from the book) become the chart's.
    const PendingPersons pending = state.Pending;
    ShowPersonsInMonth(state, pending, pair, values.year, values.month);

    DateOkResult result;
    result.closes = true;
    const std::string& warning = pair ? kPairStartWarning : kSingleStartWarning;
    // A birth after the chart's first day gives negative days lived; the warning is added once per
    // such person, so a pair born later gets it twice.
    if (state.FirstDaysLived < 0) result.warnings.push_back(warning);
    if (pair && state.SecondDaysLived < 0) result.warnings.push_back(warning);
    return result;
}

bool ShowPersonsInMonth(AppState& state, const PendingPersons& persons, bool pair, int year,
                        int month) {
    state.FirstBirth = persons.FirstBirth;
    state.FirstName = persons.FirstName;
    // In single mode the second person's fields are left as they were.
    if (pair) {
        state.SecondBirth = persons.SecondBirth;
        state.SecondName = persons.SecondName;
    }
    state.DateBookMode = persons.NamesFromBook ? 1 : 0;
    state.FirstBirthDate = DateOf(state.FirstBirth);
    if (pair) state.SecondBirthDate = DateOf(state.SecondBirth);
    SetChartMonth(state, year, month);
    // SetChartMonth skips a second person whose date reads as unset; in the pair dialog
    // the second person was just entered, whatever date that is.
    if (pair) state.SecondDaysLived = state.ChartStart - state.SecondBirthDate;
    const bool beforeBirth = state.FirstDaysLived < 0 || (pair && state.SecondDaysLived < 0);
    // A chart starting before a birth gets kNoChartYear as its year, and the function returns
    // false.
    if (beforeBirth) state.ChartMonth.Year = kNoChartYear;
    return !beforeBirth;
}

}  // namespace cyc
