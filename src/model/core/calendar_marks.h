// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>
#include <string_view>

#include "model/core/app_state.h"
#include "model/core/chart_figures.h"

namespace cyc {

// The calendar text of `day` of the chart's month: a blank and the day number, then for
// each slot that changes sign during the day its letters and "+" (entering its positive
// phase) or "-", in slot order, for example " 12P+In-". The marks come from the chart's
// figures and appear only while a chart is shown with risky days on; otherwise the label
// is just the number.
// Paper has room for one letter only in slot 3's mark ("I" rather than "In").
std::string CalendarDayLabel(const AppState& state, const ChartFigures& figures, int day,
                             bool slotThreeInitialOnly = false);

// A label that carries at least one mark.
bool IsMarkedLabel(std::string_view label);

}  // namespace cyc
