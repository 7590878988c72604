// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "draw/month_printing.h"

#include "model/commands/month_navigation.h"

namespace cyc {

// Each page is a copy of the state taken before the step, so the first page is the month shown. A
// count of zero or less gives no pages. For three months from November the pages are November,
// December and January. A step that does not move ends the list early.
std::vector<AppState> MonthPages(const AppState& state, const PrintRequest& request) {
    std::vector<AppState> months;
    if (request.months <= 0) return months;
    AppState month = state;
    month.PrintNote = request.note;
    month.PrintNamesText = request.names;
    for (int i = 0; i < request.months; ++i) {
        months.push_back(month);
        if (StepToNextMonth(month) != StepResult::Moved) break;
    }
    return months;
}

// Steps the full count whatever each step returns; at the last month the steps leave the state
// there.
void StepPastPrintedMonths(AppState& state, int months) {
    for (int i = 0; i < months; ++i) StepToNextMonth(state);
}

}  // namespace cyc
