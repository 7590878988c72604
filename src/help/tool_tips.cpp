// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "help/tool_tips.h"

#include <array>

namespace cyc {
namespace {

// Tip texts in icon index order, each with its blanks kept around the words.
constexpr std::array<const char*, 14> kTips = {
    " Exit ",
    " New ",
    " Print ",
    " Previous Month ",
    " Next Month ",
    " Calendar ",
    " One Person Mode ",
    " Two Persons Mode ",
    " Enter Dates ",
    " About this Program ",
    " One Person Mode ",
    " Two Persons Mode ",
    " Find Similar Days ",
    " DataBase ",
};

}  // namespace

void SetToolTips(MenuState& menus, bool on) {
    // Entry i goes to icon i; off writes an empty string into each of the 14 slots rather than
    // leaving the old tip.
    for (std::size_t i = 0; i < kTips.size(); ++i) menus.iconToolTip[i] = on ? kTips[i] : "";
}

}  // namespace cyc
