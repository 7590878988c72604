// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/core/app_state.h"

namespace cyc {
namespace {

Date BirthDay(const BirthMoment& birth) {
    return MakeDate(birth.Year, birth.Month, birth.Day);
}

}  // namespace

Date AppState::FirstBirthDate() const {
    // Returns 0 until the birth moment is entered; the birth hour is not part of the date.
    return FirstBirthEntered ? BirthDay(FirstBirth) : 0;
}

Date AppState::SecondBirthDate() const {
    return SecondBirthEntered ? BirthDay(SecondBirth) : 0;
}

Date AppState::ChartStart() const {
    return MakeDate(ChartMonth.Year, ChartMonth.Month, 1);
}

int AppState::DaysShown() const {
    if (!HasChart()) return kEmptyChartDays;
    // The month's length is the distance from its first day to the next month's first day, so
    // February 2024 gives 29.
    return MakeDate(ChartMonth.Year, ChartMonth.Month + 1, 1) - ChartStart();
}

}  // namespace cyc
