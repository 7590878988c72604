// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include "model/core/app_state.h"

namespace cyc {

enum class Person { First = 1, Second = 2 };

// Whole days from the person's birth date to the chart's first day.
double DaysLived(const AppState& state, Person person);

// Exact days from the person's birth moment to chart position t.
double PhaseDays(const AppState& state, Person person, double t);

// sin(turn / period * phase): -1 to 1.
double CycleValue(const AppState& state, int slot, Person person, double t);

// The primary slot whose cycle a secondary cycle averages with its own slot's: Passion
// is Physical with Emotional, Wisdom Emotional with Intellectual, Mastery Intellectual with
// Physical.
int PairPartner(int slot);

// Passion (slot 1), Wisdom (2), Mastery (3): the average of two primary cycle values.
double SecondaryValue(const AppState& state, int slot, Person person, double t);

// cos of the same argument; the pair average in secondary mode.
double CycleSlope(const AppState& state, int slot, Person person, double t);

// The value a curve plots: the secondary average in secondary mode, else the cycle value.
double PlottedValue(const AppState& state, int slot, Person person, double t);

// Sign of the cycle value at t: -1, 0 or 1.
int CycleSign(const AppState& state, int slot, Person person, double t);

// The risky days of a slot: entry i is i for every day boundary pair (i, i + 1) on which
// the sign of the first person's cycle changes, i from 0 to DaysShown - 1, else -1.
DayArray RiskyDaysOf(const AppState& state, int slot);

// How alike the two persons' cycles run, per slot.
struct Compatibility {
    PerSlot<double> CompatRatio{};
    PerSlot<double> CompatPercent{};  // slot 4 kept as a whole number
};
// The compatibility of all four slots from the two birth moments.
Compatibility CompatibilityOf(const AppState& state);

// Shows (year, month), where a month of 0 or 13 names the neighbouring year's last or first
// month.
void SetChartMonth(AppState& state, int year, int month);

// Forces slot 4's period through single precision, as the field is stored.
double SinglePrecision(double value);

}  // namespace cyc
