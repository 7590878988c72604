// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include "core/app_state.h"
#include "core/menu_state.h"

namespace cyc {

// The tool tip of a disabled item that needs the main three cycles alone on the chart.
inline constexpr const char* kNeedsMainCyclesHint = "Needs Show \u2192 Main 3 cycles only";

// The menu rules that every refresh of the chart window reapplies after drawing, in
// their order: a later rule overrides an earlier one. Also enables New with a chart.
void ApplyRefreshMenuRules(const AppState& state, MenuState& menus);

}  // namespace cyc
