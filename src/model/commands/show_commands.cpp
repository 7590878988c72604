// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

// The toggles and curve choices of the Show menu.
#include "model/commands/chart_commands.h"

namespace cyc {

void ChartCommands::ToggleRiskyDays() {
    state_.RiskyDaysChecked = !state_.RiskyDaysChecked;
    port_.RefreshChart();
}

void ChartCommands::ToggleAmplitudes() {
    // Shown by the next click on the chart; nothing to redraw now.
    state_.AmplitudesOn = !state_.AmplitudesOn;
}

void ChartCommands::ToggleCompatibility() {
    state_.CompatibilityOn = !state_.CompatibilityOn;
    port_.RefreshChart();
}

void ChartCommands::ToggleZodiac() {
    state_.ZodiacOn = !state_.ZodiacOn;
    port_.RefreshChart();
}

// The all-curves state is this flag alone, with every mark cleared, so a later ToggleCurve starts
// from no marks.
void ChartCommands::ShowAllCurves() {
    state_.AllCurvesShown = true;
    state_.CurveShown.fill(false);
    port_.RefreshChart();
}

void ChartCommands::ShowMainCycles() {
    state_.AllCurvesShown = false;
    // Marks slots 1 to 3 and unmarks every later slot up to kLastSlot.
    for (int slot = 1; slot <= kLastSlot; ++slot) state_.CurveShown[slot] = slot <= 3;
    port_.RefreshChart();
}

// From the all-curves state the marks are empty, so toggling slot 2 leaves only slot 2 shown.
void ChartCommands::ToggleCurve(int slot) {
    state_.CurveShown[slot] = !state_.CurveShown[slot];
    state_.AllCurvesShown = false;
    bool allFour = true;
    // When every slot from 1 to kLastSlot ends up marked, the choice folds back into the
    // all-curves state, which also redraws.
    for (int s = 1; s <= kLastSlot; ++s) allFour = allFour && state_.CurveShown[s];
    if (allFour) {
        ShowAllCurves();
        return;
    }
    port_.RefreshChart();
}

void ChartCommands::ShowAllSecondary() {
    state_.AllSecondaryShown = true;
    state_.SecondaryCurveShown.fill(false);
    port_.RefreshChart();
}

// The secondary set folds the same way but over slots 1 to 3 only: marking all three becomes
// AllSecondaryShown.
void ChartCommands::ToggleSecondaryCurve(int slot) {
    state_.SecondaryCurveShown[slot] = !state_.SecondaryCurveShown[slot];
    state_.AllSecondaryShown = false;
    if (state_.SecondaryCurveShown[1] && state_.SecondaryCurveShown[2] &&
        state_.SecondaryCurveShown[3]) {
        ShowAllSecondary();
        return;
    }
    port_.RefreshChart();
}

}  // namespace cyc
