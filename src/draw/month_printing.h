// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <vector>

#include "draw/print_months.h"
#include "model/core/app_state.h"

namespace cyc {

// The pages of a print request: one chart state per month asked for, with the request's
// note and names, the first the month shown, each following one a month on, stepped exactly as Next
// Month steps. Where Next Month stops (at December 3001) the list ends: no month past it is
// printed.
std::vector<AppState> MonthPages(const AppState& state, const PrintRequest& request);

// After `months` months went to paper: the chart moves on to the month after the last
// printed one (or stays on the last month there is).
void StepPastPrintedMonths(AppState& state, int months);

}  // namespace cyc
