#pragma once

#include "core/app_state.h"
#include "core/menu_state.h"

namespace cyc {

// The menu rules that every refresh of the chart window reapplies after drawing, in
// their order: a later rule overrides an earlier one. Also enables New with a chart.
void ApplyRefreshMenuRules(const AppState& state, MenuState& menus);

}  // namespace cyc
