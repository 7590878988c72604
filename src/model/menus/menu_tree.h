// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>
#include <vector>

#include "model/core/app_state.h"
#include "model/core/translate.h"
#include "model/menus/menu_item.h"
#include "model/menus/menu_view.h"

namespace cyc {

enum class MenuEntryKind {
    Menu,       // a top-level menu or a submenu
    Command,    // an item that runs a command
    Separator,  // a plain separator line
    Rule,       // a permanently disabled row of hyphens
};

// Items of one group carry the mark one at a time (the grid group may have none, for a
// spacing that no item names).
enum class MenuGroup : std::uint8_t { None, Persons, Grid };

// The parent of the top-level menus.
inline constexpr MenuItem kMenuBar = MenuItem::Count;

struct MenuEntry {
    MenuEntryKind kind = MenuEntryKind::Command;
    MenuItem parent = kMenuBar;
    // The item; MenuItem::Count for separators and rules, which do nothing.
    MenuItem item = MenuItem::Count;
    // The item's name in one word, as its QAction's object name uses it: "New" gives
    // "actionNew", "FileMenu" gives "menuFile".
    const char* name = "";
    std::string caption;  // with '&' before the access key
    bool checkable = false;
    MenuGroup group = MenuGroup::None;
    // The keys that run the item, in Qt's portable form, ';' between several; the menu
    // shows the first.
    const char* shortcuts = "";
};

// The chart window's menu tree, in display order.
const std::vector<MenuEntry>& ChartMenuTree();

// The entry of `item`.
const MenuEntry& EntryOf(MenuItem item);

// The object name of an entry's QAction or QMenu.
std::string ObjectNameOf(const MenuEntry& entry);

// The tool tip of a disabled item that needs the main three cycles alone on the chart.
inline constexpr const char* kNeedsMainCyclesHint =
    CYC_TRANSLATABLE("Menu", "Needs Show \u2192 Main 3 cycles only");

// Everything the chart window's menus and toolbar show for `state`: check marks, enabled
// and visible items, captions, why an item is disabled, the icons shown and their tips.
MenuView DeriveMenuView(const AppState& state);

}  // namespace cyc
