// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "chart/refresh_rules.h"

namespace cyc {

// Rules run in order and later ones may disable what earlier ones enabled. New needs only Year
// different from kNoChartYear, while the chart rules below need Year greater than it.
void ApplyRefreshMenuRules(const AppState& state, MenuState& menus) {
    menus.SetEnabled("Neww", state.ChartMonth.Year != kNoChartYear);

    const bool chart = state.ChartMonth.Year > kNoChartYear;
    // Picking a day needs a drawn month, a chart start and a single person.
    const bool pickable = chart && state.ChartStart != 0 && state.OnePerson();
    for (const char* item : {"Findcl", "Similar_Day", "Interpretations"})
        menus.SetEnabled(item, pickable);
    if (state.SecondaryShown()) menus.SetEnabled("Findcl", false);

    const bool yearView = chart && state.OnePerson();
    menus.SetEnabled("EntireYear", yearView);
    menus.SetEnabled("EntireYearPreview", yearView);

    // Interpretations stay off whenever either alternative cycle set is checked, even if a day is
    // pickable.
    if (menus.Checked("SecondaryB") || menus.Checked("IChing"))
        menus.SetEnabled("Interpretations", false);

    const bool fourCycles =
        !state.SecondaryShown() && (menus.Checked("ShAll") || menus.Checked("ShIntu"));
    if (fourCycles) {
        for (const char* item : {"Interpretations", "Findcl", "Similar_Day"})
            menus.SetEnabled(item, false);
    }
    // Say so where showing the main three cycles is all that is missing.
    const bool onlyMainCyclesMissing = fourCycles && pickable && !menus.Checked("IChing");
    for (const char* item : {"Interpretations", "Findcl", "Similar_Day"}) {
        // Assigning an empty hint otherwise clears a hint left over from an earlier refresh.
        menus.Item(item).hint = onlyMainCyclesMissing ? kNeedsMainCyclesHint : "";
    }

    menus.SetVisible("MainCycles", !menus.Checked("SecondaryB"));

    // When all three secondary curves are checked one by one, the menu collapses to the single Sec
    // check, just as ShowAllSecondary does; only the check marks change here, not the state.
    if (menus.Checked("SecondaryB") && menus.Checked("Passion") && menus.Checked("Wisdom") &&
        menus.Checked("Mastery")) {
        menus.SetChecked("Sec", true);
        for (std::size_t slot = 1; slot <= 3; ++slot)
            menus.SetChecked(kSecondaryShowItems[slot], false);
    }

    // The birth date book stays reachable in every mode.
    menus.SetEnabled("DBase", true);
}

}  // namespace cyc
