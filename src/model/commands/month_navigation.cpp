// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/commands/month_navigation.h"

#include "model/core/cycle_math.h"

namespace cyc {
namespace {

// Stepping needs a chosen chart month: year 101 means none, and years past 3001 are out of range.
bool CanStep(const AppState& state) {
    return state.ChartMonth.Year > kNoChartYear && state.ChartMonth.Year <= kLatestYear;
}

bool IsBirthMonth(const BirthMoment& birth, const YearMonth& month) {
    return birth.Year == month.Year && birth.Month == month.Month;
}

}  // namespace

bool IsLastChartMonth(const YearMonth& month) {
    // December 3001 and any month after it count as last; November 3001 does not.
    return month.Year > kLatestYear || (month.Year == kLatestYear && month.Month >= 12);
}

StepResult StepToNextMonth(AppState& state) {
    if (!CanStep(state)) return StepResult::Ignored;
    if (IsLastChartMonth(state.ChartMonth)) return StepResult::Refused;
    SetChartMonth(state, state.ChartMonth.Year, state.ChartMonth.Month + 1);
    return StepResult::Moved;
}

StepResult StepToPreviousMonth(AppState& state) {
    if (!CanStep(state)) return StepResult::Ignored;
    // From a birth month no earlier month is allowed, so the chart never starts before a birth;
    // the second birth counts only in two-person mode.
    const bool refused = IsBirthMonth(state.FirstBirth, state.ChartMonth) ||
                         (state.TwoPersons() && IsBirthMonth(state.SecondBirth, state.ChartMonth));
    if (refused) return StepResult::Refused;
    SetChartMonth(state, state.ChartMonth.Year, state.ChartMonth.Month - 1);
    return StepResult::Moved;
}

}  // namespace cyc
