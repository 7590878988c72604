// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/commands/day_pick.h"

#include <cmath>

#include "model/core/cycle_math.h"

namespace cyc {
namespace {

// True when slot 4's curve is drawn among the primary or I-Ching curves, either through the
// all-curves choice or its own mark; the secondary choice is not looked at here.
bool IntuitionalShown(const AppState& state) {
    return state.AllCurvesShown || state.CurveShown[4];
}

}  // namespace

void ToggleSimilarDayPick(AppState& state, ChartPort& port) {
    // A pick needs a chart month and one person; in two-person mode the command does nothing and
    // shows no message.
    if (!state.HasChart() || state.TwoPersons()) return;
    // Over the secondary cycles the intuitional choice does not apply, so the pick goes ahead
    // whatever CurveShown holds.
    if (!state.SecondaryShown() && IntuitionalShown(state)) {
        port.ShowMessage(kSimilarDaysTitle, kSimilarDaysNeedMainCycles);
        return;
    }
    // A second call while the pick waits switches it off again, with no analysis and the arrow
    // pointer; the crosshair marks a pick that waits for a click.
    const bool pending = !state.PickPending;
    state.PickPending = pending;
    if (pending) {
        state.Analysis = DayAnalysis::SimilarDays;
        port.SetPointer(PointerShape::Crosshair);
    } else {
        state.Analysis = DayAnalysis::None;
        port.SetPointer(PointerShape::Arrow);
    }
}

void ToggleInterpretationPick(AppState& state, ChartPort& port) {
    // Unlike similar days, interpretations are refused without a message over the secondary cycles
    // and the I-Ching family too.
    if (!state.HasChart() || state.TwoPersons() || state.SecondaryShown() ||
        state.Family == CycleFamily::IChing) {
        return;
    }
    if (IntuitionalShown(state)) {
        port.ShowMessage(kInterpretationsTitle, kInterpretationsNeedMainCycles);
        return;
    }
    const bool pending = !state.PickPending;
    state.PickPending = pending;
    state.Analysis = pending ? DayAnalysis::Interpretation : DayAnalysis::None;
    port.SetPointer(pending ? PointerShape::SizeAll : PointerShape::Arrow);
}

// The chart month is saved before the list opens so that EndDayAnalysis can show it again when the
// list closes; PickPending is not touched.
void StartDaySearch(AppState& state, ChartPort& port, DayAnalysis analysis) {
    state.Analysis = analysis;
    port.SetChartEnabled(false);
    state.SavedChartMonth = state.ChartMonth;
    port.OpenWindow(ChartWindowId::DayList);
}

void CancelPendingPick(AppState& state, ChartPort& port) {
    port.SetPointer(PointerShape::Arrow);
    state.PickPending = false;
    state.Analysis = DayAnalysis::None;
}

void CompletePick(AppState& state, ChartPort& port, double x) {
    DayPickRecord& pick = state.DayPick;
    // Slots 1 to 3 for the first person at position x; index 0 of values and slopes keeps what it
    // held.
    for (int slot = 1; slot <= 3; ++slot) {
        pick.values[static_cast<std::size_t>(slot)] = PlottedValue(state, slot, Person::First, x);
        pick.slopes[static_cast<std::size_t>(slot)] = CycleSlope(state, slot, Person::First, x);
    }
    // Only slot 3's slope is rounded through single precision; the values and the other slopes
    // keep double precision.
    pick.slopes[3] = SinglePrecision(pick.slopes[3]);
    port.SetChartEnabled(false);
    state.SavedChartMonth = state.ChartMonth;
    // Day positions start at 0 for the first day: x = 0.0 to 0.99 gives day 1, and x = 14.5 gives
    // floor(15.5) = day 15.
    const int day = static_cast<int>(std::floor(x + 1));
    pick.date = MakeDate(state.ChartMonth.Year, state.ChartMonth.Month, day);
    // From the date, so that a pick in the strip right of the last day counts its own day
    // too; inside the month this is the readout's FirstDaysLived + Int(x).
    pick.daysLived = pick.date - state.FirstBirthDate();
    // An interpretation pick opens its own window; a similar-day pick opens the day list.
    port.OpenWindow(state.Analysis == DayAnalysis::Interpretation ? ChartWindowId::Interpretation
                                                                  : ChartWindowId::DayList);
}

void EndDayAnalysis(AppState& state, ChartPort& port) {
    // Shows the month saved by StartDaySearch or CompletePick before the analysis state is
    // cleared.
    SetChartMonth(state, state.SavedChartMonth.Year, state.SavedChartMonth.Month);
    ReturnToChart(state, port);
}

void ReturnToChart(AppState& state, ChartPort& port) {
    // Clears the analysis and the pending flag together, so the next pick toggle starts as pending
    // again.
    state.Analysis = DayAnalysis::None;
    port.SetChartEnabled(true);
    state.PickPending = false;
    port.SetPointer(PointerShape::Arrow);
    port.RefreshChart();
}

}  // namespace cyc
