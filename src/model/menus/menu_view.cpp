// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/menus/menu_view.h"

#include <stdexcept>

namespace cyc {

// Keeps each menu item's state under its name. Add inserts or replaces the entry for a name. Both
// Item overloads return that entry for changing or reading, and throw std::out_of_range naming an
// unknown name. Has tests for a name without throwing.
void MenuView::Add(std::string name, MenuItemState state) {
    items_.insert_or_assign(std::move(name), std::move(state));
}

MenuItemState& MenuView::Item(std::string_view name) {
    auto it = items_.find(name);
    if (it == items_.end()) throw std::out_of_range("no menu item " + std::string(name));
    return it->second;
}

const MenuItemState& MenuView::Item(std::string_view name) const {
    auto it = items_.find(name);
    if (it == items_.end()) throw std::out_of_range("no menu item " + std::string(name));
    return it->second;
}

bool MenuView::Has(std::string_view name) const {
    return items_.find(name) != items_.end();
}

}  // namespace cyc
