// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <cmath>
#include <cstdint>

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
    state.FirstBirthEntered = true;
    SetChartMonth(state, year, month);
    return state;
}

inline void SetSecondPerson(AppState& state, BirthMoment birth) {
    state.SecondBirth = birth;
    state.SecondBirthEntered = true;
}

// The first person born `lived` days before the chart month's first day, at the same hour.
inline void SetFirstDaysLived(AppState& state, int lived) {
    const CivilDate born = CivilFromDate(state.ChartStart() - lived);
    state.FirstBirth.Year = static_cast<std::int16_t>(born.year);
    state.FirstBirth.Month = static_cast<std::int16_t>(born.month);
    state.FirstBirth.Day = static_cast<std::int16_t>(born.day);
}

// A second person whose cycles run `days` behind the first person's (a whole number of
// hours): born that much later, on a later day at another hour.
inline void SetSecondPersonBehind(AppState& state, double days) {
    const BirthMoment first = state.FirstBirth;
    const int later = static_cast<int>(std::floor(days + first.Hour / 24.0));
    const auto hour = static_cast<std::int16_t>(std::lround(first.Hour + 24 * (days - later)));
    const CivilDate born = CivilFromDate(MakeDate(first.Year, first.Month, first.Day) + later);
    SetSecondPerson(state,
                    {static_cast<std::int16_t>(born.year), static_cast<std::int16_t>(born.month),
                     static_cast<std::int16_t>(born.day), hour});
}

}  // namespace cyc::test
