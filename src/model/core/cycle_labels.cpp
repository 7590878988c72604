// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/core/cycle_labels.h"

namespace cyc {

std::string CurveLabel(const AppState& state, int slot) {
    if (state.SecondaryShown() && slot <= 3)
        return kSecondaryNames[static_cast<std::size_t>(slot)].substr(0, 1);
    return SlotMarkLetters(state, slot);
}

std::string LegendName(const AppState& state, int slot) {
    if (slot == 4) return kIntuitionalName;
    if (state.SecondaryShown()) return kSecondaryNames[static_cast<std::size_t>(slot)];
    return state.CycleName[static_cast<std::size_t>(slot)];
}

std::string SlotMarkLetters(const AppState& state, int slot) {
    if (slot == 4) return "Iu";
    return state.CycleName[static_cast<std::size_t>(slot)].substr(0, slot == 3 ? 2 : 1);
}

}  // namespace cyc
