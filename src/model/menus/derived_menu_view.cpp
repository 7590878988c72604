// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

// The menus and the toolbar as the state says. Nothing here remembers anything: the same
// state always gives the same view.
#include <array>

#include "model/core/translate.h"
#include "model/menus/menu_tree.h"
#include "model/menus/toolbar_layout.h"

namespace cyc {
namespace {

struct FamilyCaptions {
    const char* item;
    const char* primary;
    const char* iChing;
};
constexpr FamilyCaptions kFamilyCaptions[] = {
    {"MainCycles", CYC_TRANSLATABLE("Menu", "Main 3 &cycles only"),
     CYC_TRANSLATABLE("Menu", "All 3 I-Ching &cycles")},
    {"ShPh", CYC_TRANSLATABLE("Menu", "  &Physical"), CYC_TRANSLATABLE("Menu", "  &Aesthetic")},
    {"ShEm", CYC_TRANSLATABLE("Menu", "  &Emotional"),
     CYC_TRANSLATABLE("Menu", "  Sel&f-Awareness")},
    {"ShInt", CYC_TRANSLATABLE("Menu", "  &Intellectual"),
     CYC_TRANSLATABLE("Menu", "  &Spiritual")},
};

// The tips of icons 0 to 13 once they were switched with the menu. They differ slightly
// from the designed ones (" Enter Dates ", one leading blank for the two-person and
// similar-days icons); icon 14 keeps its designed tip always.
constexpr std::array<const char*, 14> kMenuToolTips = {
    CYC_TRANSLATABLE("Toolbar", " Exit "),
    CYC_TRANSLATABLE("Toolbar", " New "),
    CYC_TRANSLATABLE("Toolbar", " Print "),
    CYC_TRANSLATABLE("Toolbar", " Previous Month "),
    CYC_TRANSLATABLE("Toolbar", " Next Month "),
    CYC_TRANSLATABLE("Toolbar", " Calendar "),
    CYC_TRANSLATABLE("Toolbar", " One Person Mode "),
    CYC_TRANSLATABLE("Toolbar", " Two Persons Mode "),
    CYC_TRANSLATABLE("Toolbar", " Enter Dates "),
    CYC_TRANSLATABLE("Toolbar", " About this Program "),
    CYC_TRANSLATABLE("Toolbar", " One Person Mode "),
    CYC_TRANSLATABLE("Toolbar", " Two Persons Mode "),
    CYC_TRANSLATABLE("Toolbar", " Find Similar Days "),
    CYC_TRANSLATABLE("Toolbar", " DataBase "),
};

void SetChecks(MenuView& view, const AppState& s) {
    view.SetChecked("One", s.OnePerson());
    view.SetChecked("Two", s.TwoPersons());
    view.SetChecked("RDays", s.RiskyDaysChecked);
    view.SetChecked("Ampl", s.AmplitudesOn);
    view.SetChecked("Compat", s.CompatibilityOn);
    view.SetChecked("Zodiak", s.ZodiacOn);
    view.SetChecked("SaveIni", s.SaveOnExit);
    view.SetChecked("ToolTips", s.ToolTipsOn);
    view.SetChecked("SecondaryB", s.SecondaryShown());
    view.SetChecked("IChing", s.IChingShown());
    view.SetChecked("Calendar", s.CalendarOpen);
    view.SetChecked("Similar_Day", s.PickPending);

    view.SetChecked(kCurveShowItems[0], s.AllCurvesShown);
    for (std::size_t slot = 1; slot < kCurveShowItems.size(); ++slot)
        view.SetChecked(kCurveShowItems[slot], s.CurveShown[static_cast<int>(slot)]);
    view.SetChecked(kSecondaryShowItems[0], s.AllSecondaryShown);
    for (std::size_t slot = 1; slot < kSecondaryShowItems.size(); ++slot)
        view.SetChecked(kSecondaryShowItems[slot], s.SecondaryCurveShown[static_cast<int>(slot)]);

    // A spacing that none of the items names (a hand-edited file) leaves none of them
    // checked: a mark on Narrow would claim a grid of 2 days that is not drawn.
    view.SetChecked("Narrow", s.GridShown && s.GridSpacing == 2);
    view.SetChecked("Medium", s.GridShown && s.GridSpacing == 4);
    view.SetChecked("Wide", s.GridShown && s.GridSpacing == 7);
    view.SetChecked("NoGrid", !s.GridShown);
}

void SetEnabledItems(MenuView& view, const AppState& s) {
    const bool chart = s.HasChart();
    const bool oneAlone = s.OnePerson() && !s.SecondaryShown();
    const bool ownCycles = !s.SecondaryShown() && !s.IChingShown();
    view.SetEnabled("Neww", chart);
    view.SetEnabled("RDays", oneAlone);
    view.SetEnabled("Compat", s.TwoPersons() && !s.SecondaryShown());
    view.SetEnabled("Ampl", s.OnePerson());
    for (const char* item : {"ColCur", "StCur", "AdjustCycles"}) view.SetEnabled(item, ownCycles);
    view.SetEnabled("IChing", !s.SecondaryShown());
    view.SetEnabled("SecondaryB", !s.IChingShown());
    view.SetEnabled("EntireYear", chart && s.OnePerson());
    view.SetEnabled("EntireYearPreview", chart && s.OnePerson());
    view.SetEnabled("CGrid", s.GridShown);
    view.SetEnabled("StGrid", s.GridShown);

    // The day picks and searches compare the main three cycles of one person.
    const bool pickable = chart && s.ChartStart != 0 && s.OnePerson();
    const bool fourCycles = !s.SecondaryShown() && (s.AllCurvesShown || s.CurveShown[4]);
    view.SetEnabled("Similar_Day", pickable && !fourCycles);
    view.SetEnabled("Findcl", pickable && !fourCycles && !s.SecondaryShown());
    view.SetEnabled("Interpretations", pickable && !fourCycles && ownCycles);
    // Say so where showing the main three cycles is all that is missing.
    const bool onlyMainCyclesMissing = fourCycles && pickable && !s.IChingShown();
    for (const char* item : {"Interpretations", "Findcl", "Similar_Day"})
        view.Item(item).hint = onlyMainCyclesMissing ? kNeedsMainCyclesHint : "";
}

void SetVisibleItems(MenuView& view, const AppState& s) {
    for (const char* item : kCurveShowItems) view.SetVisible(item, !s.SecondaryShown());
    for (const char* item : kSecondaryShowItems) view.SetVisible(item, s.SecondaryShown());
    // The I-Ching family has three cycles: no fourth to show, no "all" beyond the three.
    view.SetVisible("ShAll", !s.SecondaryShown() && !s.IChingShown());
    view.SetVisible("ShIntu", !s.SecondaryShown() && !s.IChingShown());
    view.SetVisible("MainCycles", !s.SecondaryShown());
    for (const FamilyCaptions& captions : kFamilyCaptions)
        view.SetCaption(captions.item, s.IChingShown() ? captions.iChing : captions.primary);
}

void SetToolbar(MenuView& view, const AppState& s) {
    for (const ToolbarIcon& icon : kToolbarIcons) {
        const auto index = static_cast<std::size_t>(icon.index);
        view.iconVisible[index] = true;
        std::string tip = icon.designedToolTip;
        if (index < kMenuToolTips.size() && s.ToolbarTips == IconTips::Hidden) tip.clear();
        if (index < kMenuToolTips.size() && s.ToolbarTips == IconTips::MenuTexts)
            tip = kMenuToolTips[index];
        view.iconToolTip[index] = tip;
    }
    // One place each for the one- and two-person icons: the active mode's pair shows.
    view.iconVisible[6] = s.OnePerson();
    view.iconVisible[11] = s.OnePerson();
    view.iconVisible[10] = s.TwoPersons();
    view.iconVisible[7] = s.TwoPersons();
}

}  // namespace

MenuView DeriveMenuView(const AppState& state) {
    MenuView view;
    for (const MenuEntry& entry : ChartMenuTree()) {
        MenuItemState item;
        item.caption = entry.caption;
        item.enabled = entry.kind != MenuEntryKind::Rule;
        view.Add(entry.name, item);
    }
    SetChecks(view, state);
    SetEnabledItems(view, state);
    SetVisibleItems(view, state);
    SetToolbar(view, state);
    return view;
}

}  // namespace cyc
