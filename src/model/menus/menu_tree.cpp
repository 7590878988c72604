// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/menus/menu_tree.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace cyc {
namespace {

// A submenu: `item` names it, and the entries whose parent is `item` appear inside it; `parent` is
// kMenuBar for the menus on the bar itself. Fields not passed keep the values MenuEntry gives
// them.
MenuEntry Menu(MenuItem parent, MenuItem item, const char* name, const char* caption) {
    return {MenuEntryKind::Menu, parent, item, name, caption};
}
// A plain command with no group and no shortcut; the two builders below start from it, so the
// entries they make keep the Command kind.
MenuEntry Cmd(MenuItem parent, MenuItem item, const char* name, const char* caption) {
    return {MenuEntryKind::Command, parent, item, name, caption};
}
// `shortcuts` holds one or more key sequences separated by semicolons, as in "Alt+Right;PgDown";
// the string is stored as written, so splitting it is left to whoever reads the entry.
MenuEntry Cmd(MenuItem parent, MenuItem item, const char* name, const char* caption,
              MenuGroup group, const char* shortcuts) {
    MenuEntry entry = Cmd(parent, item, name, caption);
    entry.group = group;
    entry.shortcuts = shortcuts;
    return entry;
}
// A command item that carries a check mark.
MenuEntry Check(MenuItem parent, MenuItem item, const char* name, const char* caption,
                MenuGroup group = MenuGroup::None) {
    // Still a Command, only flagged as checkable. Items sharing a group other than None form one
    // set of choices, and the set need not share a parent: NoGrid sits in the View menu while the
    // other three grid items sit in the Grid submenu.
    MenuEntry entry = Cmd(parent, item, name, caption);
    // The flag only allows a mark; whether one shows is decided from the state, as the SetChecked
    // calls in DeriveMenuView do.
    entry.checkable = true;
    entry.group = group;
    return entry;
}
// A separator is no menu item, so it carries Count, which DeriveMenuView and EntryOf skip, along
// with an empty name and the caption "-".
MenuEntry Sep(MenuItem parent) {
    return {MenuEntryKind::Separator, parent, MenuItem::Count, "", "-"};
}
// A divider drawn as text rather than a separator: Rule(ShowMenu, 35) gives a caption of 35
// hyphens. Like Sep it carries Count and an empty name.
MenuEntry Rule(MenuItem parent, int hyphens) {
    // The caption is built as a std::string at run time, unlike the const char* captions the other
    // builders pass on.
    return {MenuEntryKind::Rule, parent, MenuItem::Count, "",
            std::string(static_cast<std::size_t>(hyphens), '-')};
}

// The entries run in menu order, each Menu entry coming before the entries that name it as their
// parent. Every MenuItem except Count needs an entry here, or EntryOf throws; if an item appeared
// twice, EntryOf would find the later entry, and DeriveMenuView would copy both captions in turn,
// the later one winning.
std::vector<MenuEntry> BuildTree() {
    // The list is built anew on each call; ChartMenuTree calls this once and keeps the result.
    // Rule widths differ by menu: 32 hyphens in View, 35 in Show, and 10 before Intuitional.
    return {
        Menu(kMenuBar, MenuItem::FileMenu, "FileMenu",
             CYC_TRANSLATABLE3("Menu", "&File", "menu bar")),
        Cmd(MenuItem::FileMenu, MenuItem::New, "New", CYC_TRANSLATABLE("Menu", "&New")),
        Sep(MenuItem::FileMenu),
        Menu(MenuItem::FileMenu, MenuItem::PrintMenu, "PrintMenu",
             CYC_TRANSLATABLE("Menu", "&Print")),
        Cmd(MenuItem::PrintMenu, MenuItem::PrinterSetup, "PrinterSetup",
            CYC_TRANSLATABLE("Menu", "Printer &Setup")),
        Cmd(MenuItem::PrintMenu, MenuItem::PrintMonths, "PrintMonths",
            CYC_TRANSLATABLE("Menu", "P&rint HQ")),
        Cmd(MenuItem::PrintMenu, MenuItem::PrintChart, "PrintChart",
            CYC_TRANSLATABLE("Menu", "&Print")),
        Cmd(MenuItem::PrintMenu, MenuItem::CopyChart, "CopyChart",
            CYC_TRANSLATABLE("Menu", "&Copy")),
        Menu(MenuItem::PrintMenu, MenuItem::EntireYearMenu, "EntireYearMenu",
             CYC_TRANSLATABLE("Menu", "&Entire Year")),
        Cmd(MenuItem::EntireYearMenu, MenuItem::EntireYearPreview, "EntireYearPreview",
            CYC_TRANSLATABLE("Menu", "Pre&view")),
        Cmd(MenuItem::FileMenu, MenuItem::Export, "Export", CYC_TRANSLATABLE("Menu", "&Export...")),
        Cmd(MenuItem::FileMenu, MenuItem::SaveSettings, "SaveSettings",
            CYC_TRANSLATABLE("Menu", "&Save Settings")),
        Check(MenuItem::FileMenu, MenuItem::SaveSettingsOnExit, "SaveSettingsOnExit",
              CYC_TRANSLATABLE("Menu", "S&ave Settings on Exit")),
        Cmd(MenuItem::FileMenu, MenuItem::Exit, "Exit", CYC_TRANSLATABLE("Menu", "E&xit")),

        Menu(kMenuBar, MenuItem::DatesMenu, "DatesMenu",
             CYC_TRANSLATABLE3("Menu", "&Dates", "menu bar")),
        Cmd(MenuItem::DatesMenu, MenuItem::Dates, "Dates", CYC_TRANSLATABLE("Menu", "&Dates")),
        Menu(MenuItem::DatesMenu, MenuItem::BookMenu, "BookMenu",
             CYC_TRANSLATABLE("Menu", "Data&Base")),
        Cmd(MenuItem::BookMenu, MenuItem::BookTake, "BookTake", CYC_TRANSLATABLE("Menu", "&Take")),
        Cmd(MenuItem::BookMenu, MenuItem::BookView, "BookView", CYC_TRANSLATABLE("Menu", "&View")),
        Cmd(MenuItem::BookMenu, MenuItem::BookAdd, "BookAdd", CYC_TRANSLATABLE("Menu", "&Add")),
        Cmd(MenuItem::BookMenu, MenuItem::BookEdit, "BookEdit", CYC_TRANSLATABLE("Menu", "&Edit")),
        Cmd(MenuItem::BookMenu, MenuItem::BookDelete, "BookDelete",
            CYC_TRANSLATABLE("Menu", "&Delete")),

        Menu(kMenuBar, MenuItem::ViewMenu, "ViewMenu",
             CYC_TRANSLATABLE3("Menu", "&View", "menu bar")),
        Cmd(MenuItem::ViewMenu, MenuItem::Background, "Background",
            CYC_TRANSLATABLE("Menu", "&Background")),
        Rule(MenuItem::ViewMenu, 32),
        Menu(MenuItem::ViewMenu, MenuItem::CurveColoursMenu, "CurveColoursMenu",
             CYC_TRANSLATABLE("Menu", "&Colors of Curves")),
        Cmd(MenuItem::CurveColoursMenu, MenuItem::PhysicalColour, "PhysicalColour",
            CYC_TRANSLATABLE("Menu", "&Physical")),
        Cmd(MenuItem::CurveColoursMenu, MenuItem::EmotionalColour, "EmotionalColour",
            CYC_TRANSLATABLE("Menu", "&Emotional")),
        Cmd(MenuItem::CurveColoursMenu, MenuItem::IntellectualColour, "IntellectualColour",
            CYC_TRANSLATABLE("Menu", "&Intellectual")),
        Cmd(MenuItem::CurveColoursMenu, MenuItem::IntuitionalColour, "IntuitionalColour",
            CYC_TRANSLATABLE("Menu", "Int&uitional")),
        Cmd(MenuItem::CurveColoursMenu, MenuItem::AllColours, "AllColours",
            CYC_TRANSLATABLE("Menu", "&All")),
        Menu(MenuItem::ViewMenu, MenuItem::CurveStylesMenu, "CurveStylesMenu",
             CYC_TRANSLATABLE("Menu", "&Style")),
        Cmd(MenuItem::CurveStylesMenu, MenuItem::PhysicalStyle, "PhysicalStyle",
            CYC_TRANSLATABLE("Menu", "&Physical")),
        Cmd(MenuItem::CurveStylesMenu, MenuItem::EmotionalStyle, "EmotionalStyle",
            CYC_TRANSLATABLE("Menu", "&Emotional")),
        Cmd(MenuItem::CurveStylesMenu, MenuItem::IntellectualStyle, "IntellectualStyle",
            CYC_TRANSLATABLE("Menu", "&Intellectual")),
        Cmd(MenuItem::CurveStylesMenu, MenuItem::IntuitionalStyle, "IntuitionalStyle",
            CYC_TRANSLATABLE("Menu", "Int&uitional")),
        Cmd(MenuItem::CurveStylesMenu, MenuItem::AllStyles, "AllStyles",
            CYC_TRANSLATABLE("Menu", "&All")),
        Rule(MenuItem::ViewMenu, 32),
        Menu(MenuItem::ViewMenu, MenuItem::GridMenu, "GridMenu", CYC_TRANSLATABLE("Menu", "&Grid")),
        Check(MenuItem::GridMenu, MenuItem::NarrowGrid, "NarrowGrid",
              CYC_TRANSLATABLE("Menu", "&Narrow"), MenuGroup::Grid),
        Check(MenuItem::GridMenu, MenuItem::MediumGrid, "MediumGrid",
              CYC_TRANSLATABLE("Menu", "&Medium"), MenuGroup::Grid),
        Check(MenuItem::GridMenu, MenuItem::WideGrid, "WideGrid", CYC_TRANSLATABLE("Menu", "&Wide"),
              MenuGroup::Grid),
        Check(MenuItem::ViewMenu, MenuItem::NoGrid, "NoGrid", CYC_TRANSLATABLE("Menu", "&NoGrid"),
              MenuGroup::Grid),
        Cmd(MenuItem::ViewMenu, MenuItem::GridColour, "GridColour",
            CYC_TRANSLATABLE("Menu", "C&olor")),
        Cmd(MenuItem::ViewMenu, MenuItem::GridStyle, "GridStyle",
            CYC_TRANSLATABLE("Menu", "S&tyle")),
        Sep(MenuItem::ViewMenu),
        Cmd(MenuItem::ViewMenu, MenuItem::DaysAhead, "DaysAhead",
            CYC_TRANSLATABLE("Menu", "Days &Ahead"), MenuGroup::None, "Ctrl+D"),

        Menu(kMenuBar, MenuItem::ShowMenu, "ShowMenu",
             CYC_TRANSLATABLE3("Menu", "&Show", "menu bar")),
        Cmd(MenuItem::ShowMenu, MenuItem::NextMonth, "NextMonth",
            CYC_TRANSLATABLE("Menu", "&Next Month"), MenuGroup::None, "Alt+Right;PgDown"),
        Cmd(MenuItem::ShowMenu, MenuItem::PreviousMonth, "PreviousMonth",
            CYC_TRANSLATABLE("Menu", "Pre&vious Month"), MenuGroup::None, "Alt+Left;PgUp"),
        Rule(MenuItem::ShowMenu, 35),
        Check(MenuItem::ShowMenu, MenuItem::Calendar, "Calendar",
              CYC_TRANSLATABLE("Menu", "&Calendar")),
        Cmd(MenuItem::ShowMenu, MenuItem::EntireYear, "EntireYear",
            CYC_TRANSLATABLE("Menu", "Entire &Year")),
        Rule(MenuItem::ShowMenu, 35),
        Check(MenuItem::ShowMenu, MenuItem::RiskyDays, "RiskyDays",
              CYC_TRANSLATABLE("Menu", "&Risky Days")),
        Check(MenuItem::ShowMenu, MenuItem::Amplitudes, "Amplitudes",
              CYC_TRANSLATABLE("Menu", "A&mplitudes")),
        Check(MenuItem::ShowMenu, MenuItem::Compatibility, "Compatibility",
              CYC_TRANSLATABLE("Menu", "C&ompatibility")),
        Rule(MenuItem::ShowMenu, 35),
        Check(MenuItem::ShowMenu, MenuItem::AllCurves, "AllCurves",
              CYC_TRANSLATABLE("Menu", "&All Curves")),
        Cmd(MenuItem::ShowMenu, MenuItem::MainCyclesOnly, "MainCyclesOnly",
            CYC_TRANSLATABLE("Menu", "Main 3 &cycles only")),
        Check(MenuItem::ShowMenu, MenuItem::ShowPhysical, "ShowPhysical",
              CYC_TRANSLATABLE("Menu", "  &Physical")),
        Check(MenuItem::ShowMenu, MenuItem::ShowEmotional, "ShowEmotional",
              CYC_TRANSLATABLE("Menu", "  &Emotional")),
        Check(MenuItem::ShowMenu, MenuItem::ShowIntellectual, "ShowIntellectual",
              CYC_TRANSLATABLE("Menu", "  &Intellectual")),
        Rule(MenuItem::ShowMenu, 10),
        Check(MenuItem::ShowMenu, MenuItem::ShowIntuitional, "ShowIntuitional",
              CYC_TRANSLATABLE("Menu", "  Int&uitional")),
        Rule(MenuItem::ShowMenu, 35),
        Check(MenuItem::ShowMenu, MenuItem::AllSecondaryCurves, "AllSecondaryCurves",
              CYC_TRANSLATABLE("Menu", "&Secondary Biorhythms:")),
        Check(MenuItem::ShowMenu, MenuItem::ShowPassion, "ShowPassion",
              CYC_TRANSLATABLE("Menu", "  &Passion")),
        Check(MenuItem::ShowMenu, MenuItem::ShowWisdom, "ShowWisdom",
              CYC_TRANSLATABLE("Menu", "  &Wisdom")),
        Check(MenuItem::ShowMenu, MenuItem::ShowMastery, "ShowMastery",
              CYC_TRANSLATABLE("Menu", "  M&astery")),
        Sep(MenuItem::ShowMenu),
        Check(MenuItem::ShowMenu, MenuItem::ZodiacSign, "ZodiacSign",
              CYC_TRANSLATABLE("Menu", "&Zodiac Sign")),

        Menu(kMenuBar, MenuItem::OptionsMenu, "OptionsMenu",
             CYC_TRANSLATABLE3("Menu", "&Options", "menu bar")),
        Check(MenuItem::OptionsMenu, MenuItem::OnePerson, "OnePerson",
              CYC_TRANSLATABLE("Menu", "&One Person"), MenuGroup::Persons),
        Check(MenuItem::OptionsMenu, MenuItem::TwoPersons, "TwoPersons",
              CYC_TRANSLATABLE("Menu", "&Two Persons"), MenuGroup::Persons),
        Menu(MenuItem::OptionsMenu, MenuItem::FindClosestMenu, "FindClosestMenu",
             CYC_TRANSLATABLE("Menu", "&Find Closest")),
        Cmd(MenuItem::FindClosestMenu, MenuItem::GoodDays, "GoodDays",
            CYC_TRANSLATABLE("Menu", "&Good Days")),
        Cmd(MenuItem::FindClosestMenu, MenuItem::BadDays, "BadDays",
            CYC_TRANSLATABLE("Menu", "&Bad Days")),
        Check(MenuItem::OptionsMenu, MenuItem::SimilarDays, "SimilarDays",
              CYC_TRANSLATABLE("Menu", "Find &Similar Days")),
        Check(MenuItem::OptionsMenu, MenuItem::Interpretations, "Interpretations",
              CYC_TRANSLATABLE("Menu", "I&nterpretations")),
        Cmd(MenuItem::OptionsMenu, MenuItem::AdjustCycles, "AdjustCycles",
            CYC_TRANSLATABLE("Menu", "&Adjust Cycles")),
        Check(MenuItem::OptionsMenu, MenuItem::ToolTips, "ToolTips",
              CYC_TRANSLATABLE("Menu", "S&how Tool Tips")),
        Cmd(MenuItem::OptionsMenu, MenuItem::Reminders, "Reminders",
            CYC_TRANSLATABLE("Menu", "&Reminders")),
        Sep(MenuItem::OptionsMenu),
        Check(MenuItem::OptionsMenu, MenuItem::SecondaryBiorhythms, "SecondaryBiorhythms",
              CYC_TRANSLATABLE("Menu", "Se&condary Biorhythms")),
        Check(MenuItem::OptionsMenu, MenuItem::IChingBiorhythms, "IChingBiorhythms",
              CYC_TRANSLATABLE("Menu", "&I-Ching Biorhythms")),

        Menu(kMenuBar, MenuItem::HelpMenu, "HelpMenu",
             CYC_TRANSLATABLE3("Menu", "&Help", "menu bar")),
        Cmd(MenuItem::HelpMenu, MenuItem::About, "About",
            CYC_TRANSLATABLE("Menu", "&About This Program")),
        Cmd(MenuItem::HelpMenu, MenuItem::AboutBiorhythms, "AboutBiorhythms",
            CYC_TRANSLATABLE("Menu", "A&bout Biorhythms")),
        Sep(MenuItem::HelpMenu),
        Cmd(MenuItem::HelpMenu, MenuItem::HelpIndex, "HelpIndex",
            CYC_TRANSLATABLE("Menu", "&Help Index"), MenuGroup::None, "F1"),
    };
}

}  // namespace

// Builds the tree on the first call and returns the same vector after that; C++ runs that first
// initialization once even when threads reach it together. The vector is never changed afterwards,
// so references into it, such as the pointers EntryOf keeps, stay valid for the rest of the
// program.
const std::vector<MenuEntry>& ChartMenuTree() {
    static const std::vector<MenuEntry> tree = BuildTree();
    return tree;
}

// Finds an item's entry through a table, filled on the first call, that maps each item index to
// its entry in the tree.
const MenuEntry& EntryOf(MenuItem item) {
    static const std::array<const MenuEntry*, kMenuItemCount> entries = [] {
        // Value-initialized, so every slot starts null, and a slot still null after the walk marks
        // an item without an entry.
        std::array<const MenuEntry*, kMenuItemCount> byItem{};
        // The walk goes over the vector ChartMenuTree keeps, not a copy, so the stored addresses
        // point into storage that lives as long as the program.
        for (const MenuEntry& entry : ChartMenuTree()) {
            // Separators and rules carry Count and are left out; an item listed twice keeps its
            // last entry.
            if (entry.item != MenuItem::Count) byItem[IndexOf(entry.item)] = &entry;
        }
        // A tree that leaves any item out makes the first call throw; the table is then not kept,
        // so every later call builds it again and throws again.
        for (const MenuEntry* entry : byItem) {
            if (!entry) throw std::logic_error("a menu item is missing from the menu tree");
        }
        return byItem;
    }();
    // at rejects an index past the table, such as the one Count gives, with std::out_of_range
    // instead of reading beyond it.
    return *entries.at(IndexOf(item));
}

// Derives an object name from the entry's name: commands, separators and rules get "action" in
// front, so New becomes actionNew and a separator's empty name gives plain "action"; menus get
// "menu" in front.
std::string ObjectNameOf(const MenuEntry& entry) {
    if (entry.kind != MenuEntryKind::Menu) return std::string("action") + entry.name;
    std::string_view name = entry.name;
    constexpr std::string_view kSuffix = "Menu";
    // Only one trailing "Menu" is dropped: FindClosestMenu becomes menuFindClosest, while a menu
    // name without that ending is kept whole after the prefix.
    if (name.ends_with(kSuffix)) name.remove_suffix(kSuffix.size());
    return "menu" + std::string(name);
}

}  // namespace cyc
