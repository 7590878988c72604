// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>

#include "model/core/app_state.h"

namespace cyc {

// The day values of the month the state shows, for a spreadsheet: a header row ("Date" and
// one column a cycle shown and person), then one row a day with its ISO date and the
// value each curve has at the day's start, from -1 to 1 with four decimals. A cycle's
// column names the person too when the chart shows two. Rows end in CR LF; a name with a
// comma or a quote is quoted.
std::string DayValuesCsv(const AppState& state);

}  // namespace cyc
