// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <array>
#include <string>
#include <utility>

#include "model/menus/menu_item.h"
#include "model/menus/toolbar_icon_id.h"

namespace cyc {

struct MenuItemState {
    std::string caption;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    // Why the item is disabled, when another menu choice would enable it; shown as its
    // tool tip. Empty otherwise.
    std::string hint;
    friend bool operator==(const MenuItemState&, const MenuItemState&) = default;
};

constexpr int kToolbarIconCount = 15;

// The Show menu's items of the curve slots, index = slot; index 0 is the item that shows
// them all. The first table serves the primary and I-Ching families, the second secondary
// mode.
inline constexpr std::array<MenuItem, 5> kCurveShowItems = {
    MenuItem::AllCurves, MenuItem::ShowPhysical, MenuItem::ShowEmotional,
    MenuItem::ShowIntellectual, MenuItem::ShowIntuitional};
inline constexpr std::array<MenuItem, 4> kSecondaryShowItems = {
    MenuItem::AllSecondaryCurves, MenuItem::ShowPassion, MenuItem::ShowWisdom,
    MenuItem::ShowMastery};

// Check marks, enabled and visible states and captions of the chart window's menu items,
// plus the toolbar icons' visibility and tool tips: what the menus and the toolbar show for
// one AppState. It is made from the state each time and never read back as data; the chart
// window applies it to its actions after each command.
class MenuView {
  public:
    friend bool operator==(const MenuView&, const MenuView&) = default;
    MenuItemState& Item(MenuItem item) { return items_.at(IndexOf(item)); }
    const MenuItemState& Item(MenuItem item) const { return items_.at(IndexOf(item)); }

    bool Checked(MenuItem item) const { return Item(item).checked; }
    bool Enabled(MenuItem item) const { return Item(item).enabled; }
    bool Visible(MenuItem item) const { return Item(item).visible; }
    void SetChecked(MenuItem item, bool on) { Item(item).checked = on; }
    void SetEnabled(MenuItem item, bool on) { Item(item).enabled = on; }
    void SetVisible(MenuItem item, bool on) { Item(item).visible = on; }
    void SetCaption(MenuItem item, std::string caption) { Item(item).caption = std::move(caption); }

    // Every item's state, in the order of MenuItem.
    const std::array<MenuItemState, kMenuItemCount>& Items() const { return items_; }

    bool IconVisible(ToolbarIconId id) const {
        return iconVisible.at(static_cast<std::size_t>(IconIndex(id)));
    }
    const std::string& IconToolTip(ToolbarIconId id) const {
        return iconToolTip.at(static_cast<std::size_t>(IconIndex(id)));
    }

    std::array<bool, kToolbarIconCount> iconVisible{};
    std::array<std::string, kToolbarIconCount> iconToolTip{};

  private:
    std::array<MenuItemState, kMenuItemCount> items_{};
};

}  // namespace cyc
