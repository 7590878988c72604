// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/menu_state.h"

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
};

// The chart window's menu tree, in display order.
const std::vector<MenuEntry>& ChartMenuTree();

// A menu state with every item of the tree in its state as the window is designed:
// the rules disabled, the secondary-curve items hidden, `One` checked.
MenuState MakeDesignedMenuState();

}  // namespace cyc

namespace cyc {
// True for the items that carry a check mark.
bool IsCheckItem(std::string_view name);
}  // namespace cyc
