// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "print/month_printing.h"

#include "chart/month_navigation.h"

namespace cyc {

// The copy's MonthsToPrint is cleared so the printed states carry no waiting count. When a step
// does not report Moved the list ends; for example, three waiting on the last month gives one
// state.
std::vector<AppState> MonthsWaitingToPrint(const AppState& state) {
    std::vector<AppState> months;
    if (state.MonthsToPrint <= 0) return months;
    AppState month = state;
    month.MonthsToPrint = 0;
    for (int i = 0; i < state.MonthsToPrint; ++i) {
        months.push_back(month);
        if (StepToNextMonth(month) != StepResult::Moved) break;
    }
    return months;
}

// Steps MonthsToPrint times, ignoring each step's result, then clears the count.
void StepPastPrintedMonths(AppState& state) {
    for (int i = 0; i < state.MonthsToPrint; ++i) StepToNextMonth(state);
    state.MonthsToPrint = 0;
}

}  // namespace cyc
