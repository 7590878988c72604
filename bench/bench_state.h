// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include "model/core/app_state.h"
#include "model/core/cycle_math.h"

namespace cyc::bench {

// The chart the benchmarks draw: December 2026 for the person born 1964-11-18 at 9 h, or for
// that person and one born 1971-04-02 at 20 h with compatibility, zodiac signs shown.
inline AppState ChartState(int persons) {
    AppState state;
    state.PersonMode = persons == 2 ? Persons::Two : Persons::One;
    state.FirstBirthEntered = true;
    if (persons == 2) {
        state.SecondBirth = {1971, 4, 2, 20};
        state.SecondBirthEntered = true;
        state.RiskyDaysChecked = false;
        state.CompatibilityOn = true;
    }
    state.ZodiacOn = true;
    SetChartMonth(state, 2026, 12);
    return state;
}

}  // namespace cyc::bench
