// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/core/cycle_math.h"

#include <cmath>

namespace cyc {
namespace {

// Any person other than First reads the second birth.
const BirthMoment& BirthOf(const AppState& state, Person person) {
    return person == Person::First ? state.FirstBirth : state.SecondBirth;
}

// The angle is kFullTurn times the share of the period passed. Period 23 with phase 5.75 days
// gives a quarter of kFullTurn.
double Argument(const AppState& state, int slot, Person person, double t) {
    return kFullTurn / state.CyclePeriod[slot] * PhaseDays(state, person, t);
}

// Returns -1, 0 or 1; 0 comes only from an exact zero.
int Sign(double v) {
    return (v > 0) - (v < 0);
}

}  // namespace

// Rounds the value to float precision and widens it back.
double SinglePrecision(double value) {
    return static_cast<double>(static_cast<float>(value));
}

double DaysLived(const AppState& state, Person person) {
    return person == Person::First ? state.FirstDaysLived() : state.SecondDaysLived();
}

double PhaseDays(const AppState& state, Person person, double t) {
    // A birth hour of 12 moves the phase back by half a day.
    return DaysLived(state, person) + t - BirthOf(state, person).Hour / 24.0;
}

int PairPartner(int slot) {
    // Pairs slot 1 with 2, 2 with 3, and 3 with 1.
    return slot == 3 ? 1 : slot + 1;
}

double CycleValue(const AppState& state, int slot, Person person, double t) {
    return std::sin(Argument(state, slot, person, t));
}

double SecondaryValue(const AppState& state, int slot, Person person, double t) {
    return (CycleValue(state, slot, person, t) + CycleValue(state, PairPartner(slot), person, t)) /
           2;
}

// Gives cosines of the arguments without their kFullTurn / period factors. In secondary mode,
// slots 1 to 3 average the cosines the same way SecondaryValue averages the sines.
double CycleSlope(const AppState& state, int slot, Person person, double t) {
    if (state.SecondaryShown() && slot <= 3) {
        return (std::cos(Argument(state, slot, person, t)) +
                std::cos(Argument(state, PairPartner(slot), person, t))) /
               2;
    }
    return std::cos(Argument(state, slot, person, t));
}

double PlottedValue(const AppState& state, int slot, Person person, double t) {
    if (state.SecondaryShown()) return SecondaryValue(state, slot, person, t);
    return CycleValue(state, slot, person, t);
}

int CycleSign(const AppState& state, int slot, Person person, double t) {
    return Sign(CycleValue(state, slot, person, t));
}

DayArray RiskyDaysOf(const AppState& state, int slot) {
    DayArray risky;
    risky.fill(-1);
    // Stops before i + 1 reaches the array's end, so boundary i + 1 is always a valid index.
    for (int i = 0; i < state.DaysShown() && i + 1 < kDayArraySize; ++i) {
        // An exact zero is a sign of its own, so a value that only touches zero marks the day
        // before it and the day after.
        if (CycleSign(state, slot, Person::First, i) !=
            CycleSign(state, slot, Person::First, i + 1)) {
            risky[static_cast<std::size_t>(i)] = i;
        }
    }
    return risky;
}

Compatibility CompatibilityOf(const AppState& state) {
    Compatibility result;
    // The difference between the two persons' phase days; it is the same for every t.
    const double d = (state.FirstDaysLived() - state.FirstBirth.Hour / 24.0) -
                     (state.SecondDaysLived() - state.SecondBirth.Hour / 24.0);
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        const double ratio = std::fabs(d) / state.CyclePeriod[slot];
        // The ratio's fractional part f gives 100 * |1 - 2f|. A difference of 23 days with period
        // 23 gives f = 0 and 100; 5.75 days gives f = 0.25 and 50; 34.5 days gives f = 0.5 and 0.
        const double percent = 100 * std::fabs(1 - 2 * (ratio - std::trunc(ratio)));
        result.CompatRatio[static_cast<std::size_t>(slot)] = ratio;
        // Slot 4's percentage is kept as a whole number, halves going to the even neighbour.
        result.CompatPercent[static_cast<std::size_t>(slot)] =
            slot == 4 ? std::nearbyint(percent) : percent;
    }
    return result;
}

void SetChartMonth(AppState& state, int year, int month) {
    // Day 1 of the month goes through MakeDate and back, so the stored year and month are the ones
    // CivilFromDate returns.
    const CivilDate start = CivilFromDate(MakeDate(year, month, 1));
    state.ChartMonth = {static_cast<std::int16_t>(start.year),
                        static_cast<std::int16_t>(start.month)};
}

}  // namespace cyc
