// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <vector>

#include "core/app_state.h"

namespace cyc {

// The charts of the months waiting to be printed: MonthsToPrint states, the first the
// month shown, each following one a month on, stepped exactly as Next Month steps. Where
// Next Month stops (at December 3001) the list ends: no month past it is printed.
std::vector<AppState> MonthsWaitingToPrint(const AppState& state);

// After the waiting months went to paper: the chart moves on to the month after the last
// printed one (or stays on the last month there is) and nothing waits any more.
void StepPastPrintedMonths(AppState& state);

}  // namespace cyc
