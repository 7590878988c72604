// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

// The toggles and curve choices of the Show menu.
#include "chart/chart_commands.h"

namespace cyc {

// RiskyDaysChecked remembers the user's choice. RiskyDaysOn is what drawing reads, and the mode
// commands can force it to 0 while the choice is kept.
void ChartCommands::ToggleRiskyDays() {
    state_.RiskyDaysChecked = !state_.RiskyDaysChecked;
    menus_.SetChecked("RDays", state_.RiskyDaysChecked);
    state_.RiskyDaysOn = state_.RiskyDaysChecked ? 1 : 0;
    port_.RefreshChart();
}

void ChartCommands::ToggleAmplitudes() {
    // Shown by the next click on the chart; nothing to redraw now.
    state_.AmplitudesOn = !state_.AmplitudesOn;
    menus_.SetChecked("Ampl", state_.AmplitudesOn);
}

void ChartCommands::ToggleCompatibility() {
    state_.CompatibilityOn = !state_.CompatibilityOn;
    menus_.SetChecked("Compat", state_.CompatibilityOn);
    port_.RefreshChart();
}

void ChartCommands::ToggleZodiac() {
    state_.ZodiacOn = !state_.ZodiacOn;
    menus_.SetChecked("Zodiak", state_.ZodiacOn);
    port_.RefreshChart();
}

// Sets the flag and its check mark only; callers refresh the chart.
void ChartCommands::SetAllCurvesChoice(bool all) {
    state_.AllCurvesShown = all;
    menus_.SetChecked("ShAll", all);
}

// The all-curves flag replaces the per-slot flags, so every slot's flag and check are cleared
// rather than set.
void ChartCommands::ShowAllCurves() {
    SetAllCurvesChoice(true);
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        state_.CurveShown[slot] = false;
        menus_.SetChecked(kCurveShowItems[static_cast<std::size_t>(slot)], false);
    }
    port_.RefreshChart();
}

// Slots 1 to 3 are shown and every later slot up to kLastSlot is hidden.
void ChartCommands::ShowMainCycles() {
    SetAllCurvesChoice(false);
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        state_.CurveShown[slot] = slot <= 3;
        menus_.SetChecked(kCurveShowItems[static_cast<std::size_t>(slot)], slot <= 3);
    }
    port_.RefreshChart();
}

// Once every slot from 1 to kLastSlot is shown, the per-slot choice collapses into ShowAllCurves,
// which clears the slot flags and refreshes the chart itself; hence the return.
void ChartCommands::ToggleCurve(int slot) {
    state_.CurveShown[slot] = !state_.CurveShown[slot];
    menus_.SetChecked(kCurveShowItems[static_cast<std::size_t>(slot)], state_.CurveShown[slot]);
    SetAllCurvesChoice(false);
    bool allFour = true;
    for (int s = 1; s <= kLastSlot; ++s) allFour = allFour && state_.CurveShown[s];
    if (allFour) {
        ShowAllCurves();
        return;
    }
    port_.RefreshChart();
}

// The secondary counterpart of ShowAllCurves, limited to slots 1 to 3 and the Sec item.
void ChartCommands::ShowAllSecondary() {
    state_.AllCurvesShown = true;
    menus_.SetChecked("Sec", true);
    for (int slot = 1; slot <= 3; ++slot) {
        state_.CurveShown[slot] = false;
        menus_.SetChecked(kSecondaryShowItems[static_cast<std::size_t>(slot)], false);
    }
    port_.RefreshChart();
}

// Reads the item's check mark rather than CurveShown to decide the new state. Checking the third
// of three collapses to ShowAllSecondary, which refreshes the chart itself.
void ChartCommands::ToggleSecondaryCurve(int slot) {
    const bool checked = !menus_.Checked(kSecondaryShowItems[static_cast<std::size_t>(slot)]);
    menus_.SetChecked(kSecondaryShowItems[static_cast<std::size_t>(slot)], checked);
    state_.AllCurvesShown = false;
    menus_.SetChecked("Sec", false);
    state_.CurveShown[slot] = checked;
    if (menus_.Checked(kSecondaryShowItems[1]) && menus_.Checked(kSecondaryShowItems[2]) &&
        menus_.Checked(kSecondaryShowItems[3])) {
        ShowAllSecondary();
        return;
    }
    port_.RefreshChart();
}

}  // namespace cyc
