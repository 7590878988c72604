// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>

#include "model/core/app_state.h"
#include "model/core/cycle_math.h"
#include "model/core/zodiac_signs.h"

namespace cyc {

// What a month chart shows, computed from the state alone. The chart's drawing, the
// calendar's marks, the command line's report and its iCalendar export all read it, so
// none of them draws in order to compute.
struct ChartFigures {
    // The first person's value of each slot at the start of every day, negated (so the
    // calendar's "rising" is a falling entry), filled for the slots the chart draws in
    // one-person mode outside secondary mode; -1 elsewhere. Slot 4's entries come from the
    // curve's half-day points: entry k holds the value at the last point that rounds to k
    // (halves to the even neighbour).
    PerSlot<DayArray> DayValue{};
    // Entry i is i when the slot changes sign between day boundaries i and i + 1, for the
    // slots whose risky days the chart lists; -1 elsewhere.
    PerSlot<DayArray> RiskyDay{};
    // For two persons with both birth moments entered, whether or not the chart writes it.
    Compatibility compatibility{};
    // The whole percentages the chart writes: cut for slots 1 to 3, slot 4's kept number.
    PerSlot<int> percentShown{};
    PerSlot<std::string> curveLabel{};
    PerSlot<std::string> legendName{};
    ZodiacGlyphs zodiac{' ', ' ', ' '};
    // The chart surface in user units, rounded: DaysShown and 14.
    int ChartScaleWidth = 0;
    int ChartScaleHeight = 0;
};

ChartFigures ComputeChartFigures(const AppState& state);

// Whether the cycle of `slot` rises during `day` (1-based) of the chart month: entry
// day - 1 of the kept values is the day's start, entry day its end. Equal entries count
// as falling.
bool CycleRisesDuringDay(const ChartFigures& figures, int slot, int day);

}  // namespace cyc
