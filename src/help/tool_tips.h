// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include "core/menu_state.h"

namespace cyc {

// Gives toolbar icons 0 to 13 their tips when `on`, or none when off. The texts set here
// differ slightly from the ones the icons carry as designed (" Enter Dates ", one leading
// blank for the two-person and similar-days icons); icon 14 keeps its own tip always.
void SetToolTips(MenuState& menus, bool on);

}  // namespace cyc
