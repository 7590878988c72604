// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include "model/core/app_state.h"
#include "model/core/calendar_names.h"
#include "model/core/cycle_math.h"
#include "model/core/dates.h"

namespace cyc::test {

// A state showing `year`-`month` for the default first person (1964-11-18, 9 h), as the
// date dialog leaves it.
inline AppState ChartFor(int year, int month, int personMode = 1) {
    AppState state;
    state.PersonMode = personMode == 2 ? Persons::Two : Persons::One;
    state.FirstBirthDate =
        MakeDate(state.FirstBirth.Year, state.FirstBirth.Month, state.FirstBirth.Day);
    SetChartMonth(state, year, month);
    return state;
}

inline void SetSecondPerson(AppState& state, BirthMoment birth) {
    state.SecondBirth = birth;
    state.SecondBirthDate = MakeDate(birth.Year, birth.Month, birth.Day);
    state.SecondDaysLived = state.ChartStart - state.SecondBirthDate;
}

}  // namespace cyc::test
