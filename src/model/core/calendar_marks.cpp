// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/core/calendar_marks.h"

#include "model/core/cycle_labels.h"

namespace cyc {

std::string CalendarDayLabel(const AppState& state, const ChartFigures& figures, int day,
                             bool slotThreeInitialOnly) {
    std::string label = " " + std::to_string(day);
    // Entry day - 1 says whether a sign change happens during the day; entry day is the
    // value at its end, so the last usable day is one short of the arrays' end.
    if (!state.HasChart() || !state.RiskyDaysListed() || day < 1 || day >= kDayArraySize) {
        return label;
    }
    const auto before = static_cast<std::size_t>(day - 1);
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        if (figures.RiskyDay[static_cast<std::size_t>(slot)][before] == -1) continue;
        const std::string letters = SlotMarkLetters(state, slot);
        label += slot == 3 && slotThreeInitialOnly ? letters.substr(0, 1) : letters;
        label += CycleRisesDuringDay(figures, slot, day) ? '+' : '-';
    }
    return label;
}

bool IsMarkedLabel(std::string_view label) {
    return !label.empty() && (label.back() == '+' || label.back() == '-');
}

}  // namespace cyc
