#pragma once

#include "core/app_state.h"

namespace cyc {

enum class Person { First = 1, Second = 2 };

// Whole days from the person's birth date to the chart's first day.
double DaysLived(const AppState& state, Person person);

// Exact days from the person's birth moment to chart position t.
double PhaseDays(const AppState& state, Person person, double t);

// sin(turn / period * phase): -1 to 1.
double CycleValue(const AppState& state, int slot, Person person, double t);

// Passion (slot 1), Wisdom (2), Mastery (3): the average of two primary cycle values.
double SecondaryValue(const AppState& state, int slot, Person person, double t);

// cos of the same argument; the pair average in secondary mode.
double CycleSlope(const AppState& state, int slot, Person person, double t);

// The value a curve plots: the secondary average in secondary mode, else the cycle value.
double PlottedValue(const AppState& state, int slot, Person person, double t);

// Sign of the cycle value at t: -1, 0 or 1.
int CycleSign(const AppState& state, int slot, Person person, double t);

// Fills RiskyDay[slot][i] = i for every day boundary pair (i, i + 1) on which the sign of
// the first person's cycle changes, i from 0 to DaysShown - 1; other entries keep theirs.
void ComputeRiskyDays(AppState& state, int slot);

// Whether the cycle of `slot` rises during day `day` (1-based) of the chart month, read from
// the last chart drawing's DayValue, which holds negated values: entry d - 1 is the start
// of the day, entry d its end. Equal entries count as falling.
bool CycleRisesDuringDay(const AppState& state, int slot, int day);

// Fills CompatRatio and CompatPercent for all four slots from the two birth moments.
void ComputeCompatibility(AppState& state);

// Recomputes ChartStart, DaysShown and the days-lived fields for ChartMonth.
void SetChartMonth(AppState& state, int year, int month);

// Forces slot 4's period through single precision, as the field is stored.
double SinglePrecision(double value);

}  // namespace cyc
