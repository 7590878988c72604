// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/core/app_state.h"
#include "model/core/translate.h"
#include "model/menus/menu_view.h"

namespace cyc {

enum class MenuEntryKind {
    Menu,       // a top-level menu or a submenu
    Command,    // an item that runs a command
    Separator,  // a plain separator line
    Rule,       // a permanently disabled row of hyphens
};

struct MenuEntry {
    std::string parent;   // control name of the menu that holds it; empty for the menu bar
    std::string name;     // control name
    std::string caption;  // with '&' before the access key
    MenuEntryKind kind = MenuEntryKind::Command;
    bool checkable = false;  // the item carries a check mark
};

// The chart window's menu tree, in display order.
const std::vector<MenuEntry>& ChartMenuTree();

// The tool tip of a disabled item that needs the main three cycles alone on the chart.
inline constexpr const char* kNeedsMainCyclesHint =
    CYC_TRANSLATABLE("Menu", "Needs Show \u2192 Main 3 cycles only");

// Everything the chart window's menus and toolbar show for `state`: check marks, enabled
// and visible items, captions, why an item is disabled, the icons shown and their tips.
MenuView DeriveMenuView(const AppState& state);

// True for the items that carry a check mark.
bool IsCheckItem(std::string_view name);

// The groups of items of which exactly one carries the mark at a time (the grid group may
// have none, for a spacing that no item names).
const std::vector<std::vector<std::string>>& ExclusiveMenuGroups();

}  // namespace cyc
