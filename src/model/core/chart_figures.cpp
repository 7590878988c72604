// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/core/chart_figures.h"

#include <cmath>

#include "model/core/chart_frame.h"
#include "model/core/cycle_labels.h"

namespace cyc {
namespace {

// Writes entries 0 to DaysShown with the first person's negated value at the start of day i. Later
// entries keep what the caller put there, which is -1.
void FillDayValues(const AppState& state, int slot, DayArray& values) {
    const int days = state.DaysShown();
    for (int i = 0; i <= days && i < kDayArraySize; ++i) {
        values[static_cast<std::size_t>(i)] = -CycleValue(state, slot, Person::First, i);
    }
    // Only slot 4 replaces its whole-day values with the half-day points.
    if (slot != 4) return;
    // Slot 4 keeps the curve's half-day points instead, each at its rounded day.
    for (int step = 0; step <= 2 * days; ++step) {
        const double t = step * 0.5;
        // In the default rounding mode nearbyint sends halves to the even neighbour: t = 0.5 gives
        // 0, 1.5 gives 2 and 2.5 gives 2. Later steps overwrite earlier ones, so entry 2 ends with
        // t = 2.5, while entry 1 holds only t = 1.
        const auto k = static_cast<int>(std::nearbyint(t));
        // Taken off the plotted point, as the curve is drawn around its axis at y = 5.
        const double plotted = 5 - 4.9 * CycleValue(state, 4, Person::First, t);
        if (k >= 0 && k < kDayArraySize) values[static_cast<std::size_t>(k)] = plotted - 5;
    }
}

// A curve is drawn when its slot is shown and a chart exists, except slot 4 in secondary mode.
bool CurveDrawn(const AppState& state, int slot) {
    return state.SlotShown(slot) && state.HasChart() && !(slot == 4 && state.SecondaryShown());
}

}  // namespace

ChartFigures ComputeChartFigures(const AppState& state) {
    ChartFigures figures;
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        // Every slot starts at -1, so a slot that is skipped below keeps -1 throughout.
        figures.DayValue[s].fill(-1);
        figures.RiskyDay[s].fill(-1);
        figures.curveLabel[s] = CurveLabel(state, slot);
        figures.legendName[s] = LegendName(state, slot);
        if (state.OnePerson() && !state.SecondaryShown() && CurveDrawn(state, slot)) {
            FillDayValues(state, slot, figures.DayValue[s]);
        }
        if (state.HasChart() && state.RiskyDaysListed() && state.SlotShown(slot)) {
            figures.RiskyDay[s] = RiskyDaysOf(state, slot);
        }
    }
    // Without a second person, compatibility and percentShown keep their defaults.
    if (state.SecondPersonEntered()) {
        figures.compatibility = CompatibilityOf(state);
        for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
            const double percent =
                figures.compatibility.CompatPercent[static_cast<std::size_t>(slot)];
            // Slot 4's percentage is already whole, so the cast keeps it. Slots 1 to 3 are cut
            // down: 87.9 gives 87.
            figures.percentShown[static_cast<std::size_t>(slot)] =
                static_cast<int>(slot == 4 ? percent : std::floor(percent));
        }
    }
    figures.zodiac = ComputeZodiacSigns(state);
    figures.ChartScaleWidth = ChartScaleWidth(state);
    figures.ChartScaleHeight = ChartScaleHeight();
    return figures;
}

bool CycleRisesDuringDay(const ChartFigures& figures, int slot, int day) {
    if (day < 1 || day >= kDayArraySize) return false;
    const DayArray& values = figures.DayValue[static_cast<std::size_t>(slot)];
    // The entries are negated, so a larger start means the real value rose. Entries -0.2 then -0.5
    // stand for 0.2 then 0.5, and the result is true.
    return values[static_cast<std::size_t>(day - 1)] > values[static_cast<std::size_t>(day)];
}

}  // namespace cyc
