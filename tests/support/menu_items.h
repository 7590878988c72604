// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <ostream>

#include "model/menus/menu_tree.h"

namespace cyc {

// A menu item in a test's message, by its name.
inline std::ostream& operator<<(std::ostream& out, MenuItem item) {
    return out << EntryOf(item).name;
}

}  // namespace cyc
