// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/core/app_state.h"
#include "model/core/clock.h"
#include "model/core/translate.h"

namespace cyc {

// The one-person date dialog asks for a birth and the chart month; the two-person one for
// the first birth, the second birth and the chart month. Both share every rule below and
// differ only in the step list, one caption per birth step, the warning text and which
// persons the chart month touches.
enum class DateDialogMode { Single, Pair };

// What the step on screen asks for.
enum class DateStepKind { FirstBirth, SecondBirth, ChartMonth };

// The four rows of the dialog, in screen order.
enum class DateRow { Year = 0, Month = 1, Day = 2, Hour = 3 };
constexpr int kDateRowCount = 4;

struct DateRowRange {
    int minimum;
    int maximum;
    int pageStep;
};

// Day's maximum is the widest month; the day range update narrows it to the chosen month.
// Hour runs to 24 on purpose: midnight at the end of the birth day is accepted.
constexpr std::array<DateRowRange, kDateRowCount> kDateRowRanges{{
    {kEarliestYear, kLatestYear, 10},
    {1, 12, 3},
    {1, 31, 6},
    {0, 24, 3},
}};

// The four scroll values on screen.
struct DateValues {
    int year = kEarliestYear;
    int month = 1;
    int day = 1;
    int hour = 0;
    friend bool operator==(const DateValues&, const DateValues&) = default;
};

inline const std::string kWarningTitle = CYC_TRANSLATABLE("Message", "Warning");
// The line feed before the carriage return is deliberate: the warning is worded so, and the
// two-person dialog's copy carries a leading blank.
inline const std::string kSingleStartWarning = CYC_TRANSLATABLE(
    "Message", "Please Re-Enter Dates. \n\rStart Date is Earlier Than Birth Date!");
inline const std::string kPairStartWarning = CYC_TRANSLATABLE(
    "Message", "Please Re-Enter Dates. \n\r Start Date is Earlier Than Birth Date!");

// What opening the dialog, or moving it to the next question, puts on screen.
struct DateStepSetup {
    std::string caption;
    // The chart-month step hides the Day and Hour rows. The Day bar keeps working while
    // hidden: its maximum is the length of the chosen month.
    bool dayAndHourShown = true;
    // Values to apply in this order; an empty one keeps what the bar holds. Applying the
    // month before the day matters: the day is clamped to the month it belongs to.
    int year = 0;
    int month = 1;
    std::optional<int> day;
    std::optional<int> hour;
};

// A run of the dialog: the persons being filled in and the question on screen. The dialog
// owns its run; whoever opens it (the Dates command, the book's Take) hands it the first.
struct DateRun {
    PendingPersons persons{};
    DateStepKind step = DateStepKind::FirstBirth;
    friend bool operator==(const DateRun&, const DateRun&) = default;
};

// What the last OK hands back: the persons and the chart month chosen.
struct DatesChosen {
    PendingPersons persons{};
    YearMonth month{};
    friend bool operator==(const DatesChosen&, const DatesChosen&) = default;
};

// The run the Dates command starts: the persons the chart shows now, first question. Typed
// dates take the names out of the header unless `namesFromBook`.
DateRun StartDateRun(const AppState& state, bool namesFromBook);

// The question after `step` in this dialog; the chart month is the last.
DateStepKind NextDateStep(DateStepKind step, DateDialogMode mode);

// The object name of the date dialog for `mode`.
const char* DateDialogName(DateDialogMode mode);

DateStepSetup SetUpDateStep(const DateRun& run, const Clock& clock, DateDialogMode mode);

// Length of the month (year, month): 28 to 31. December's successor is January of the
// next year.
int DayMaximum(int year, int month);

// Keeps every value inside its row's range and the day inside the chosen month, as the
// scroll bars do.
DateValues ClampDateValues(DateValues values);

// The values on screen after a set-up is applied to the current ones.
DateValues ApplyDateStepSetup(const DateStepSetup& setup, DateValues current);

// OK: a birth step stores the values in the run's persons and moves on to the next question;
// the chart-month step returns the persons and the month chosen. Before that last OK
// nothing the chart shows has changed, so Cancel at any step only closes the dialog.
std::optional<DatesChosen> AnswerDateStep(DateRun& run, DateDialogMode mode,
                                          const DateValues& values);

// Makes the chosen persons and month the chart's and sets the days lived of every person,
// refusing a month that starts before a birth (ChartMonth.Year becomes kNoChartYear). Returns
// the warnings to show, each after a beep, under kWarningTitle.
std::vector<std::string> ShowChosenDates(AppState& state, DateDialogMode mode,
                                         const DatesChosen& chosen);

// Makes `persons` the chart's (the second one too when `pair`) and shows year-month for
// them. False when the month begins before a birth: the chart then shows no month.
bool ShowPersonsInMonth(AppState& state, const PendingPersons& persons, bool pair, int year,
                        int month);

}  // namespace cyc
