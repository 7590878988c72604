// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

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
inline constexpr std::array<const char*, 5> kCurveShowItems = {"ShAll", "ShPh", "ShEm", "ShInt",
                                                               "ShIntu"};
inline constexpr std::array<const char*, 4> kSecondaryShowItems = {"Sec", "Passion", "Wisdom",
                                                                   "Mastery"};

// Check marks, enabled and visible states and captions of the chart window's menu items,
// keyed by control name, plus the toolbar icons' visibility and tool tips: what the menus
// and the toolbar show for one AppState. It is made from the state each time and never
// read back as data; the chart window applies it to its actions after each command.
class MenuView {
  public:
    // Items are added once, from the menu tree; asking for an unknown name throws, so a
    // misspelt control name fails loudly instead of creating a stray entry.
    void Add(std::string name, MenuItemState state);
    friend bool operator==(const MenuView&, const MenuView&) = default;
    MenuItemState& Item(std::string_view name);
    const MenuItemState& Item(std::string_view name) const;
    bool Has(std::string_view name) const;

    bool Checked(std::string_view name) const { return Item(name).checked; }
    bool Enabled(std::string_view name) const { return Item(name).enabled; }
    bool Visible(std::string_view name) const { return Item(name).visible; }
    void SetChecked(std::string_view name, bool on) { Item(name).checked = on; }
    void SetEnabled(std::string_view name, bool on) { Item(name).enabled = on; }
    void SetVisible(std::string_view name, bool on) { Item(name).visible = on; }
    void SetCaption(std::string_view name, std::string caption) {
        Item(name).caption = std::move(caption);
    }

    const std::map<std::string, MenuItemState, std::less<>>& Items() const { return items_; }

    std::array<bool, kToolbarIconCount> iconVisible{};
    std::array<std::string, kToolbarIconCount> iconToolTip{};

  private:
    std::map<std::string, MenuItemState, std::less<>> items_;
};

}  // namespace cyc
