// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

// Person modes, the secondary and I-Ching cycle sets, and tool tips: the commands that
// switch what the chart is about and which other commands make sense.
#include "chart/chart_commands.h"
#include "core/defaults.h"
#include "help/tool_tips.h"

namespace cyc {
namespace {

// One Show item's caption in each cycle family, the primary one and the I-Ching one.
struct ShowCaptions {
    const char* item;
    const char* primary;
    const char* iChing;
};
// ToggleIChing swaps these captions. ShAll and ShIntu have no I-Ching caption because I-Ching mode
// hides them.
constexpr ShowCaptions kFamilyCaptions[] = {
    {"MainCycles", "Main 3 &cycles only", "All 3 I-Ching &cycles"},
    {"ShPh", "  &Physical", "  &Aesthetic"},
    {"ShEm", "  &Emotional", "  Sel&f-Awareness"},
    {"ShInt", "  &Intellectual", "  &Spiritual"},
};

// Icons 6 and 11 belong to one-person mode, and 10 and 7 to two-person mode, so exactly one pair
// is visible. SetDesignedToolbar starts with 7 and 10 hidden, which matches the one-person
// default.
void SetIconPair(MenuState& menus, bool onePerson) {
    menus.iconVisible[6] = onePerson;
    menus.iconVisible[11] = onePerson;
    menus.iconVisible[10] = !onePerson;
    menus.iconVisible[7] = !onePerson;
}

}  // namespace

// RDays is re-enabled, but RiskyDaysOn is set again only if its check mark survived, so a choice
// made before switching to two persons is kept. The secondary block runs after the general enables
// so that it overrides them.
void ChartCommands::OnePerson() {
    state_.PersonMode = 1;
    menus_.SetChecked("One", true);
    menus_.SetChecked("Two", false);
    menus_.SetEnabled("RDays", true);
    if (menus_.Checked("RDays")) state_.RiskyDaysOn = 1;
    menus_.SetEnabled("Compat", false);
    for (const char* item : {"Ampl", "Similar_Day", "Zodiak"}) menus_.SetEnabled(item, true);
    // Find Closest needs a chart month to search from.
    if (state_.ChartMonth.Year > kNoChartYear) menus_.SetEnabled("Findcl", true);
    SetIconPair(menus_, true);
    if (state_.SecondaryShown()) {
        menus_.SetEnabled("RDays", false);
        state_.RiskyDaysOn = 0;
        for (const char* item : {"Compat", "Findcl", "AdjustCycles"})
            menus_.SetEnabled(item, false);
    }
    port_.RefreshChart();
}

// Two persons turn risky days off and compatibility on and checked. In secondary mode the later
// block takes compatibility back off, because secondary curves have no compatibility figures here.
void ChartCommands::TwoPersons() {
    state_.PersonMode = 2;
    menus_.SetChecked("One", false);
    menus_.SetChecked("Two", true);
    menus_.SetEnabled("RDays", false);
    state_.RiskyDaysOn = 0;
    menus_.SetEnabled("Compat", true);
    menus_.SetChecked("Compat", true);
    state_.CompatibilityOn = true;
    for (const char* item : {"Ampl", "Findcl", "Similar_Day"}) menus_.SetEnabled(item, false);
    menus_.SetEnabled("Zodiak", true);
    SetIconPair(menus_, false);
    if (state_.SecondaryShown()) {
        menus_.SetEnabled("RDays", false);
        state_.RiskyDaysOn = 0;
        menus_.SetChecked("Compat", false);
        state_.CompatibilityOn = false;
        for (const char* item : {"Compat", "Ampl", "Findcl", "Similar_Day", "AdjustCycles"}) {
            menus_.SetEnabled(item, false);
        }
    }
    port_.RefreshChart();
}

// Gives item `to` the check state of item `from`; enablement and visibility are left alone.
void ChartCommands::CopyChecks(const char* to, const char* from) {
    menus_.SetChecked(to, menus_.Checked(from));
}

// The secondary set and the I-Ching set exclude each other, because each disables the other's menu
// item while it is on. Turning the set off re-enables only what fits the current person mode:
// risky days, amplitudes and search for one person, compatibility for two.
void ChartCommands::ToggleSecondary() {
    const bool on = !menus_.Checked("SecondaryB");
    menus_.SetChecked("SecondaryB", on);
    menus_.SetEnabled("IChing", !on);
    state_.SecondaryMode = on ? 1 : 0;
    const bool onePerson = state_.OnePerson();
    if (on) {
        state_.RiskyDaysOn = 0;
        for (const char* item :
             {"RDays", "ColCur", "StCur", "Findcl", "Similar_Day", "AdjustCycles"}) {
            menus_.SetEnabled(item, false);
        }
        menus_.SetChecked("Compat", false);
        state_.CompatibilityOn = false;
        menus_.SetEnabled("Compat", false);
    } else {
        if (onePerson) {
            menus_.SetEnabled("RDays", true);
            if (menus_.Checked("RDays")) state_.RiskyDaysOn = 1;
            for (const char* item : {"Ampl", "Findcl", "Similar_Day"})
                menus_.SetEnabled(item, true);
        } else {
            menus_.SetEnabled("Compat", true);
        }
        for (const char* item : {"ColCur", "StCur", "AdjustCycles"}) menus_.SetEnabled(item, true);
    }
    // Swaps which set of Show items is visible, then gives each secondary item the check of the
    // primary item at the same index. This runs in both directions, so the secondary items always
    // start out mirroring the primary choice.
    for (const char* item : kCurveShowItems) menus_.SetVisible(item, !on);
    for (const char* item : kSecondaryShowItems) menus_.SetVisible(item, on);
    for (std::size_t i = 0; i < kSecondaryShowItems.size(); ++i)
        CopyChecks(kSecondaryShowItems[i], kCurveShowItems[i]);
    // The shown items are the curve flags. Turning the secondary set off brings the
    // primary items back, so the flags follow them; otherwise a choice made among the
    // secondary curves would stay in force behind check marks that say otherwise.
    if (!on) {
        state_.AllCurvesShown = menus_.Checked("ShAll");
        for (int slot = 1; slot <= kLastSlot; ++slot)
            state_.CurveShown[slot] =
                menus_.Checked(kCurveShowItems[static_cast<std::size_t>(slot)]);
    }
    port_.RefreshChart();
}

// SetCycleFamily switches the state, while the menu items are hidden, disabled and recaptioned
// here. When I-Ching is turned on, ShowMainCycles picks slots 1 to 3 and refreshes the chart
// itself, so the early return avoids drawing twice.
void ChartCommands::ToggleIChing() {
    const bool on = !menus_.Checked("IChing");
    menus_.SetChecked("IChing", on);
    menus_.SetEnabled("SecondaryB", !on);
    SetCycleFamily(state_, on ? CycleFamily::IChing : CycleFamily::Primary);
    for (const char* item : {"ColCur", "StCur", "AdjustCycles"}) menus_.SetEnabled(item, !on);
    menus_.SetVisible("ShAll", !on);
    menus_.SetVisible("ShIntu", !on);
    for (const ShowCaptions& captions : kFamilyCaptions) {
        menus_.SetCaption(captions.item, on ? captions.iChing : captions.primary);
    }
    if (on) {
        ShowMainCycles();  // refreshes
        return;
    }
    port_.RefreshChart();
}

// Only the flag, its check mark and the tool tips change; nothing on the chart depends on them, so
// there is no refresh.
void ChartCommands::ToggleToolTips() {
    state_.ToolTipsOn = !state_.ToolTipsOn;
    menus_.SetChecked("ToolTips", state_.ToolTipsOn);
    SetToolTips(menus_, state_.ToolTipsOn);
}

}  // namespace cyc
