// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

// Person modes, the secondary and I-Ching cycle sets, and tool tips: the commands that
// switch what the chart is about. Which other commands make sense follows from the state
// (see the menu view).
#include "model/commands/chart_commands.h"
#include "model/core/defaults.h"

namespace cyc {

void ChartCommands::OnePerson() {
    state_.PersonMode = Persons::One;
    port_.RefreshChart();
}

void ChartCommands::TwoPersons() {
    state_.PersonMode = Persons::Two;
    // Two persons start with their compatibility written, except over the secondary
    // cycles, which have none.
    state_.CompatibilityOn = !state_.SecondaryShown();
    port_.RefreshChart();
}

void ChartCommands::ToggleSecondary() {
    state_.Secondary = !state_.Secondary;
    if (state_.Secondary) {
        state_.CompatibilityOn = false;
        // The secondary curves start from the primary choice of their slots.
        state_.AllSecondaryShown = state_.AllCurvesShown;
        state_.SecondaryCurveShown = {};
        for (int slot = 1; slot <= 3; ++slot)
            state_.SecondaryCurveShown[slot] = state_.CurveShown[slot];
        if (state_.SecondaryCurveShown[1] && state_.SecondaryCurveShown[2] &&
            state_.SecondaryCurveShown[3]) {
            state_.AllSecondaryShown = true;
            state_.SecondaryCurveShown = {};
        }
    }
    port_.RefreshChart();
}

void ChartCommands::ToggleIChing() {
    const bool on = !state_.IChingShown();
    SetCycleFamily(state_, on ? CycleFamily::IChing : CycleFamily::Primary);
    if (on) {
        ShowMainCycles();  // refreshes
        return;
    }
    port_.RefreshChart();
}

void ChartCommands::ToggleToolTips() {
    state_.ToolTipsOn = !state_.ToolTipsOn;
    state_.ToolbarTips = state_.ToolTipsOn ? IconTips::MenuTexts : IconTips::Hidden;
}

}  // namespace cyc
