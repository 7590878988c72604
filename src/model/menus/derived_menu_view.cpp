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
    MenuItem item;
    const char* primary;
    const char* iChing;
};
constexpr FamilyCaptions kFamilyCaptions[] = {
    {MenuItem::MainCyclesOnly, CYC_TRANSLATABLE("Menu", "Main 3 &cycles only"),
     CYC_TRANSLATABLE("Menu", "All 3 I-Ching &cycles")},
    {MenuItem::ShowPhysical, CYC_TRANSLATABLE("Menu", "  &Physical"),
     CYC_TRANSLATABLE("Menu", "  &Aesthetic")},
    {MenuItem::ShowEmotional, CYC_TRANSLATABLE("Menu", "  &Emotional"),
     CYC_TRANSLATABLE("Menu", "  Sel&f-Awareness")},
    {MenuItem::ShowIntellectual, CYC_TRANSLATABLE("Menu", "  &Intellectual"),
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
    view.SetChecked(MenuItem::OnePerson, s.OnePerson());
    view.SetChecked(MenuItem::TwoPersons, s.TwoPersons());
    view.SetChecked(MenuItem::RiskyDays, s.RiskyDaysChecked);
    view.SetChecked(MenuItem::Amplitudes, s.AmplitudesOn);
    view.SetChecked(MenuItem::Compatibility, s.CompatibilityOn);
    view.SetChecked(MenuItem::ZodiacSign, s.ZodiacOn);
    view.SetChecked(MenuItem::SaveSettingsOnExit, s.SaveOnExit);
    view.SetChecked(MenuItem::ToolTips, s.ToolTipsOn);
    view.SetChecked(MenuItem::SecondaryBiorhythms, s.SecondaryShown());
    view.SetChecked(MenuItem::IChingBiorhythms, s.IChingShown());
    view.SetChecked(MenuItem::Calendar, s.CalendarOpen);
    view.SetChecked(MenuItem::SimilarDays, s.PickPending);

    view.SetChecked(kCurveShowItems[0], s.AllCurvesShown);
    for (std::size_t slot = 1; slot < kCurveShowItems.size(); ++slot)
        view.SetChecked(kCurveShowItems[slot], s.CurveShown[static_cast<int>(slot)]);
    view.SetChecked(kSecondaryShowItems[0], s.AllSecondaryShown);
    for (std::size_t slot = 1; slot < kSecondaryShowItems.size(); ++slot)
        view.SetChecked(kSecondaryShowItems[slot], s.SecondaryCurveShown[static_cast<int>(slot)]);

    // A spacing that none of the items names (a hand-edited file) leaves none of them
    // checked: a mark on Narrow would claim a grid of 2 days that is not drawn.
    view.SetChecked(MenuItem::NarrowGrid, s.GridShown && s.GridSpacing == 2);
    view.SetChecked(MenuItem::MediumGrid, s.GridShown && s.GridSpacing == 4);
    view.SetChecked(MenuItem::WideGrid, s.GridShown && s.GridSpacing == 7);
    view.SetChecked(MenuItem::NoGrid, !s.GridShown);
}

void SetEnabledItems(MenuView& view, const AppState& s) {
    const bool chart = s.HasChart();
    const bool oneAlone = s.OnePerson() && !s.SecondaryShown();
    const bool ownCycles = !s.SecondaryShown() && !s.IChingShown();
    view.SetEnabled(MenuItem::New, chart);
    view.SetEnabled(MenuItem::RiskyDays, oneAlone);
    view.SetEnabled(MenuItem::Compatibility, s.TwoPersons() && !s.SecondaryShown());
    view.SetEnabled(MenuItem::Amplitudes, s.OnePerson());
    for (const MenuItem item :
         {MenuItem::CurveColoursMenu, MenuItem::CurveStylesMenu, MenuItem::AdjustCycles})
        view.SetEnabled(item, ownCycles);
    view.SetEnabled(MenuItem::IChingBiorhythms, !s.SecondaryShown());
    view.SetEnabled(MenuItem::SecondaryBiorhythms, !s.IChingShown());
    view.SetEnabled(MenuItem::EntireYear, chart && s.OnePerson());
    view.SetEnabled(MenuItem::EntireYearPreview, chart && s.OnePerson());
    view.SetEnabled(MenuItem::GridColour, s.GridShown);
    view.SetEnabled(MenuItem::GridStyle, s.GridShown);

    // The day picks and searches compare the main three cycles of one person.
    const bool pickable = chart && s.OnePerson();
    const bool fourCycles = !s.SecondaryShown() && (s.AllCurvesShown || s.CurveShown[4]);
    // Where showing the main three cycles is all that is missing, the similar days and the
    // interpretation stay open and their commands say what to do; their toolbar icons
    // share the items, so a click on either tells the same. Find Closest, which has no
    // icon, rests and says so as its tool tip.
    const bool onlyMainCyclesMissing = fourCycles && pickable && !s.IChingShown();
    const bool mainCyclesOrTold = !fourCycles || onlyMainCyclesMissing;
    view.SetEnabled(MenuItem::SimilarDays, pickable && mainCyclesOrTold);
    view.SetEnabled(MenuItem::FindClosestMenu, pickable && !fourCycles && !s.SecondaryShown());
    view.SetEnabled(MenuItem::Interpretations, pickable && mainCyclesOrTold && ownCycles);
    view.Item(MenuItem::FindClosestMenu).hint = onlyMainCyclesMissing ? kNeedsMainCyclesHint : "";
}

void SetVisibleItems(MenuView& view, const AppState& s) {
    for (const MenuItem item : kCurveShowItems) view.SetVisible(item, !s.SecondaryShown());
    for (const MenuItem item : kSecondaryShowItems) view.SetVisible(item, s.SecondaryShown());
    // The I-Ching family has three cycles: no fourth to show, no "all" beyond the three.
    view.SetVisible(MenuItem::AllCurves, !s.SecondaryShown() && !s.IChingShown());
    view.SetVisible(MenuItem::ShowIntuitional, !s.SecondaryShown() && !s.IChingShown());
    view.SetVisible(MenuItem::MainCyclesOnly, !s.SecondaryShown());
    for (const FamilyCaptions& captions : kFamilyCaptions)
        view.SetCaption(captions.item, s.IChingShown() ? captions.iChing : captions.primary);
}

// A pending pick, and the list or interpretation it opens, lets only its own command of
// those the toolbar offers through: the icons share their items' actions, so the menu
// items of the other icons rest too.
void SetPickItems(MenuView& view, const AppState& s) {
    if (!s.PickAnalysis()) return;
    const MenuItem own =
        s.Analysis == DayAnalysis::SimilarDays ? MenuItem::SimilarDays : MenuItem::Interpretations;
    for (const ToolbarIcon& icon : kToolbarIcons) {
        if (icon.action != own) view.SetEnabled(icon.action, false);
    }
}

void SetToolbar(MenuView& view, const AppState& s) {
    for (const ToolbarIcon& icon : kToolbarIcons) {
        const auto index = static_cast<std::size_t>(icon.Index());
        view.iconVisible[index] = true;
        std::string tip = icon.designedToolTip;
        if (index < kMenuToolTips.size() && s.ToolbarTips == IconTips::Hidden) tip.clear();
        if (index < kMenuToolTips.size() && s.ToolbarTips == IconTips::MenuTexts)
            tip = kMenuToolTips[index];
        view.iconToolTip[index] = tip;
    }
    // One place each for the one- and two-person icons: the active mode's pair shows.
    const auto show = [&view](ToolbarIconId id, bool shown) {
        view.iconVisible[static_cast<std::size_t>(IconIndex(id))] = shown;
    };
    show(ToolbarIconId::OnePersonOn, s.OnePerson());
    show(ToolbarIconId::TwoPersonsOff, s.OnePerson());
    show(ToolbarIconId::OnePersonOff, s.TwoPersons());
    show(ToolbarIconId::TwoPersonsOn, s.TwoPersons());
}

}  // namespace

MenuView DeriveMenuView(const AppState& state) {
    MenuView view;
    for (const MenuEntry& entry : ChartMenuTree()) {
        if (entry.item != MenuItem::Count) view.Item(entry.item).caption = entry.caption;
    }
    SetChecks(view, state);
    SetEnabledItems(view, state);
    SetPickItems(view, state);
    SetVisibleItems(view, state);
    SetToolbar(view, state);
    return view;
}

}  // namespace cyc
