// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/menus/menu_tree.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace cyc {
namespace {

MenuEntry Menu(MenuItem parent, MenuItem item, const char* name, const char* caption) {
    return {MenuEntryKind::Menu, parent, item, name, caption};
}
MenuEntry Cmd(MenuItem parent, MenuItem item, const char* name, const char* caption) {
    return {MenuEntryKind::Command, parent, item, name, caption};
}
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
    MenuEntry entry = Cmd(parent, item, name, caption);
    entry.checkable = true;
    entry.group = group;
    return entry;
}
MenuEntry Sep(MenuItem parent) {
    return {MenuEntryKind::Separator, parent, MenuItem::Count, "", "-"};
}
MenuEntry Rule(MenuItem parent, int hyphens) {
    return {MenuEntryKind::Rule, parent, MenuItem::Count, "",
            std::string(static_cast<std::size_t>(hyphens), '-')};
}

std::vector<MenuEntry> BuildTree() {
    return {
        Menu(kMenuBar, MenuItem::FileMenu, "FileMenu", "&File"),
        Cmd(MenuItem::FileMenu, MenuItem::New, "New", "&New"),
        Sep(MenuItem::FileMenu),
        Menu(MenuItem::FileMenu, MenuItem::PrintMenu, "PrintMenu", "&Print"),
        Cmd(MenuItem::PrintMenu, MenuItem::PrinterSetup, "PrinterSetup", "Printer &Setup"),
        Cmd(MenuItem::PrintMenu, MenuItem::PrintMonths, "PrintMonths", "P&rint HQ"),
        Cmd(MenuItem::PrintMenu, MenuItem::PrintChart, "PrintChart", "&Print"),
        Cmd(MenuItem::PrintMenu, MenuItem::CopyChart, "CopyChart", "&Copy"),
        Menu(MenuItem::PrintMenu, MenuItem::EntireYearMenu, "EntireYearMenu", "&Entire Year"),
        Cmd(MenuItem::EntireYearMenu, MenuItem::EntireYearPreview, "EntireYearPreview", "Pre&view"),
        Cmd(MenuItem::FileMenu, MenuItem::Export, "Export", "&Export..."),
        Cmd(MenuItem::FileMenu, MenuItem::SaveSettings, "SaveSettings", "&Save Settings"),
        Check(MenuItem::FileMenu, MenuItem::SaveSettingsOnExit, "SaveSettingsOnExit",
              "S&ave Settings on Exit"),
        Cmd(MenuItem::FileMenu, MenuItem::Exit, "Exit", "E&xit"),

        Menu(kMenuBar, MenuItem::DatesMenu, "DatesMenu", "&Dates"),
        Cmd(MenuItem::DatesMenu, MenuItem::Dates, "Dates", "&Dates"),
        Menu(MenuItem::DatesMenu, MenuItem::BookMenu, "BookMenu", "Data&Base"),
        Cmd(MenuItem::BookMenu, MenuItem::BookTake, "BookTake", "&Take"),
        Cmd(MenuItem::BookMenu, MenuItem::BookView, "BookView", "&View"),
        Cmd(MenuItem::BookMenu, MenuItem::BookAdd, "BookAdd", "&Add"),
        Cmd(MenuItem::BookMenu, MenuItem::BookEdit, "BookEdit", "&Edit"),
        Cmd(MenuItem::BookMenu, MenuItem::BookDelete, "BookDelete", "&Delete"),

        Menu(kMenuBar, MenuItem::ViewMenu, "ViewMenu", "&View"),
        Cmd(MenuItem::ViewMenu, MenuItem::Background, "Background", "&Background"),
        Rule(MenuItem::ViewMenu, 32),
        Menu(MenuItem::ViewMenu, MenuItem::CurveColoursMenu, "CurveColoursMenu",
             "&Colors of Curves"),
        Cmd(MenuItem::CurveColoursMenu, MenuItem::PhysicalColour, "PhysicalColour", "&Physical"),
        Cmd(MenuItem::CurveColoursMenu, MenuItem::EmotionalColour, "EmotionalColour", "&Emotional"),
        Cmd(MenuItem::CurveColoursMenu, MenuItem::IntellectualColour, "IntellectualColour",
            "&Intellectual"),
        Cmd(MenuItem::CurveColoursMenu, MenuItem::IntuitionalColour, "IntuitionalColour",
            "Int&uitional"),
        Cmd(MenuItem::CurveColoursMenu, MenuItem::AllColours, "AllColours", "&All"),
        Menu(MenuItem::ViewMenu, MenuItem::CurveStylesMenu, "CurveStylesMenu", "&Style"),
        Cmd(MenuItem::CurveStylesMenu, MenuItem::PhysicalStyle, "PhysicalStyle", "&Physical"),
        Cmd(MenuItem::CurveStylesMenu, MenuItem::EmotionalStyle, "EmotionalStyle", "&Emotional"),
        Cmd(MenuItem::CurveStylesMenu, MenuItem::IntellectualStyle, "IntellectualStyle",
            "&Intellectual"),
        Cmd(MenuItem::CurveStylesMenu, MenuItem::IntuitionalStyle, "IntuitionalStyle",
            "Int&uitional"),
        Cmd(MenuItem::CurveStylesMenu, MenuItem::AllStyles, "AllStyles", "&All"),
        Rule(MenuItem::ViewMenu, 32),
        Menu(MenuItem::ViewMenu, MenuItem::GridMenu, "GridMenu", "&Grid"),
        Check(MenuItem::GridMenu, MenuItem::NarrowGrid, "NarrowGrid", "&Narrow", MenuGroup::Grid),
        Check(MenuItem::GridMenu, MenuItem::MediumGrid, "MediumGrid", "&Medium", MenuGroup::Grid),
        Check(MenuItem::GridMenu, MenuItem::WideGrid, "WideGrid", "&Wide", MenuGroup::Grid),
        Check(MenuItem::ViewMenu, MenuItem::NoGrid, "NoGrid", "&NoGrid", MenuGroup::Grid),
        Cmd(MenuItem::ViewMenu, MenuItem::GridColour, "GridColour", "C&olor"),
        Cmd(MenuItem::ViewMenu, MenuItem::GridStyle, "GridStyle", "S&tyle"),
        Sep(MenuItem::ViewMenu),
        Cmd(MenuItem::ViewMenu, MenuItem::DaysAhead, "DaysAhead", "Days &Ahead", MenuGroup::None,
            "Ctrl+D"),

        Menu(kMenuBar, MenuItem::ShowMenu, "ShowMenu", "&Show"),
        Cmd(MenuItem::ShowMenu, MenuItem::NextMonth, "NextMonth", "&Next Month", MenuGroup::None,
            "Alt+Right;PgDown"),
        Cmd(MenuItem::ShowMenu, MenuItem::PreviousMonth, "PreviousMonth", "Pre&vious Month",
            MenuGroup::None, "Alt+Left;PgUp"),
        Rule(MenuItem::ShowMenu, 35),
        Check(MenuItem::ShowMenu, MenuItem::Calendar, "Calendar", "&Calendar"),
        Cmd(MenuItem::ShowMenu, MenuItem::EntireYear, "EntireYear", "Entire &Year"),
        Rule(MenuItem::ShowMenu, 35),
        Check(MenuItem::ShowMenu, MenuItem::RiskyDays, "RiskyDays", "&Risky Days"),
        Check(MenuItem::ShowMenu, MenuItem::Amplitudes, "Amplitudes", "A&mplitudes"),
        Check(MenuItem::ShowMenu, MenuItem::Compatibility, "Compatibility", "C&ompatibility"),
        Rule(MenuItem::ShowMenu, 35),
        Check(MenuItem::ShowMenu, MenuItem::AllCurves, "AllCurves", "&All Curves"),
        Cmd(MenuItem::ShowMenu, MenuItem::MainCyclesOnly, "MainCyclesOnly", "Main 3 &cycles only"),
        Check(MenuItem::ShowMenu, MenuItem::ShowPhysical, "ShowPhysical", "  &Physical"),
        Check(MenuItem::ShowMenu, MenuItem::ShowEmotional, "ShowEmotional", "  &Emotional"),
        Check(MenuItem::ShowMenu, MenuItem::ShowIntellectual, "ShowIntellectual",
              "  &Intellectual"),
        Rule(MenuItem::ShowMenu, 10),
        Check(MenuItem::ShowMenu, MenuItem::ShowIntuitional, "ShowIntuitional", "  Int&uitional"),
        Rule(MenuItem::ShowMenu, 35),
        Check(MenuItem::ShowMenu, MenuItem::AllSecondaryCurves, "AllSecondaryCurves",
              "&Secondary Biorhythms:"),
        Check(MenuItem::ShowMenu, MenuItem::ShowPassion, "ShowPassion", "  &Passion"),
        Check(MenuItem::ShowMenu, MenuItem::ShowWisdom, "ShowWisdom", "  &Wisdom"),
        Check(MenuItem::ShowMenu, MenuItem::ShowMastery, "ShowMastery", "  M&astery"),
        Sep(MenuItem::ShowMenu),
        Check(MenuItem::ShowMenu, MenuItem::ZodiacSign, "ZodiacSign", "&Zodiac Sign"),

        Menu(kMenuBar, MenuItem::OptionsMenu, "OptionsMenu", "&Options"),
        Check(MenuItem::OptionsMenu, MenuItem::OnePerson, "OnePerson", "&One Person",
              MenuGroup::Persons),
        Check(MenuItem::OptionsMenu, MenuItem::TwoPersons, "TwoPersons", "&Two Persons",
              MenuGroup::Persons),
        Menu(MenuItem::OptionsMenu, MenuItem::FindClosestMenu, "FindClosestMenu", "&Find Closest"),
        Cmd(MenuItem::FindClosestMenu, MenuItem::GoodDays, "GoodDays", "&Good Days"),
        Cmd(MenuItem::FindClosestMenu, MenuItem::BadDays, "BadDays", "&Bad Days"),
        Check(MenuItem::OptionsMenu, MenuItem::SimilarDays, "SimilarDays", "Find &Similar Days"),
        Check(MenuItem::OptionsMenu, MenuItem::Interpretations, "Interpretations",
              "I&nterpretations"),
        Cmd(MenuItem::OptionsMenu, MenuItem::AdjustCycles, "AdjustCycles", "&Adjust Cycles"),
        Check(MenuItem::OptionsMenu, MenuItem::ToolTips, "ToolTips", "S&how Tool Tips"),
        Cmd(MenuItem::OptionsMenu, MenuItem::Reminders, "Reminders", "&Reminders"),
        Sep(MenuItem::OptionsMenu),
        Check(MenuItem::OptionsMenu, MenuItem::SecondaryBiorhythms, "SecondaryBiorhythms",
              "Se&condary Biorhythms"),
        Check(MenuItem::OptionsMenu, MenuItem::IChingBiorhythms, "IChingBiorhythms",
              "&I-Ching Biorhythms"),

        Menu(kMenuBar, MenuItem::HelpMenu, "HelpMenu", "&Help"),
        Cmd(MenuItem::HelpMenu, MenuItem::About, "About", "&About This Program"),
        Cmd(MenuItem::HelpMenu, MenuItem::AboutBiorhythms, "AboutBiorhythms", "A&bout Biorhythms"),
        Sep(MenuItem::HelpMenu),
        Cmd(MenuItem::HelpMenu, MenuItem::HelpIndex, "HelpIndex", "&Help Index", MenuGroup::None,
            "F1"),
    };
}

}  // namespace

const std::vector<MenuEntry>& ChartMenuTree() {
    static const std::vector<MenuEntry> tree = BuildTree();
    return tree;
}

const MenuEntry& EntryOf(MenuItem item) {
    static const std::array<const MenuEntry*, kMenuItemCount> entries = [] {
        std::array<const MenuEntry*, kMenuItemCount> byItem{};
        for (const MenuEntry& entry : ChartMenuTree()) {
            if (entry.item != MenuItem::Count) byItem[IndexOf(entry.item)] = &entry;
        }
        for (const MenuEntry* entry : byItem) {
            if (!entry) throw std::logic_error("a menu item is missing from the menu tree");
        }
        return byItem;
    }();
    return *entries.at(IndexOf(item));
}

std::string ObjectNameOf(const MenuEntry& entry) {
    if (entry.kind != MenuEntryKind::Menu) return std::string("action") + entry.name;
    std::string_view name = entry.name;
    constexpr std::string_view kSuffix = "Menu";
    if (name.ends_with(kSuffix)) name.remove_suffix(kSuffix.size());
    return "menu" + std::string(name);
}

}  // namespace cyc
