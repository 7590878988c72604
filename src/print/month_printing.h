// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <vector>

#include "core/app_state.h"

namespace cyc {

// The charts of the months waiting to be printed: MonthsToPrint states, the first the
// month shown, each following one a month on, stepped exactly as Next Month steps. Where
// Next Month stops (past the last year) the remaining pages repeat the last month.
std::vector<AppState> MonthsWaitingToPrint(const AppState& state);

// After the waiting months went to paper: the chart moves on to the month after the last
// printed one and nothing waits any more.
void StepPastPrintedMonths(AppState& state);

}  // namespace cyc
