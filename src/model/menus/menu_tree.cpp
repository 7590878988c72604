// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/menus/menu_tree.h"

#include "model/core/translate.h"

namespace cyc {
namespace {

MenuEntry Menu(std::string parent, std::string name, std::string caption) {
    return {std::move(parent), std::move(name), std::move(caption), MenuEntryKind::Menu};
}
MenuEntry Cmd(std::string parent, std::string name, std::string caption) {
    return {std::move(parent), std::move(name), std::move(caption), MenuEntryKind::Command};
}
// A command item that carries a check mark.
MenuEntry Check(std::string parent, std::string name, std::string caption) {
    MenuEntry entry = Cmd(std::move(parent), std::move(name), std::move(caption));
    entry.checkable = true;
    return entry;
}
MenuEntry Sep(std::string parent, std::string name) {
    return {std::move(parent), std::move(name), "-", MenuEntryKind::Separator};
}
MenuEntry Rule(std::string parent, std::string name, int hyphens) {
    return {std::move(parent), std::move(name), std::string(static_cast<std::size_t>(hyphens), '-'),
            MenuEntryKind::Rule};
}

std::vector<MenuEntry> BuildTree() {
    return {
        Menu("", "File", CYC_TRANSLATABLE3("Menu", "&File", "menu bar")),
        Cmd("File", "Neww", CYC_TRANSLATABLE("Menu", "&New")),
        Sep("File", "spaci"),
        Menu("File", "Printit", CYC_TRANSLATABLE("Menu", "&Print")),
        Cmd("Printit", "PrSet", CYC_TRANSLATABLE("Menu", "Printer &Setup")),
        Cmd("Printit", "printlarge", CYC_TRANSLATABLE("Menu", "P&rint HQ")),
        Cmd("Printit", "PrII", CYC_TRANSLATABLE("Menu", "&Print")),
        Cmd("Printit", "pri", CYC_TRANSLATABLE("Menu", "&Copy")),
        Menu("Printit", "Entire_Year", CYC_TRANSLATABLE("Menu", "&Entire Year")),
        Cmd("Entire_Year", "EntireYearPreview", CYC_TRANSLATABLE("Menu", "Pre&view")),
        Cmd("File", "ExportFile", CYC_TRANSLATABLE("Menu", "&Export...")),
        Cmd("File", "SaveSettings", CYC_TRANSLATABLE("Menu", "&Save Settings")),
        Check("File", "SaveIni", CYC_TRANSLATABLE("Menu", "S&ave Settings on Exit")),
        Cmd("File", "Exitit", CYC_TRANSLATABLE("Menu", "E&xit")),

        Menu("", "Datas", CYC_TRANSLATABLE3("Menu", "&Dates", "menu bar")),
        Cmd("Datas", "Data", CYC_TRANSLATABLE("Menu", "&Dates")),
        Menu("Datas", "DBase", CYC_TRANSLATABLE("Menu", "Data&Base")),
        Cmd("DBase", "DBtake", CYC_TRANSLATABLE("Menu", "&Take")),
        Cmd("DBase", "DBview", CYC_TRANSLATABLE("Menu", "&View")),
        Cmd("DBase", "DBadd", CYC_TRANSLATABLE("Menu", "&Add")),
        Cmd("DBase", "DBedit", CYC_TRANSLATABLE("Menu", "&Edit")),
        Cmd("DBase", "DBdelete", CYC_TRANSLATABLE("Menu", "&Delete")),

        Menu("", "Viewit", CYC_TRANSLATABLE3("Menu", "&View", "menu bar")),
        Cmd("Viewit", "Background", CYC_TRANSLATABLE("Menu", "&Background")),
        Rule("Viewit", "sp(1)", 32),
        Menu("Viewit", "ColCur", CYC_TRANSLATABLE("Menu", "&Colors of Curves")),
        Cmd("ColCur", "PhysCol", CYC_TRANSLATABLE("Menu", "&Physical")),
        Cmd("ColCur", "EmCol", CYC_TRANSLATABLE("Menu", "&Emotional")),
        Cmd("ColCur", "IntCol", CYC_TRANSLATABLE("Menu", "&Intellectual")),
        Cmd("ColCur", "IntuiCol", CYC_TRANSLATABLE("Menu", "Int&uitional")),
        Cmd("ColCur", "AllCol", CYC_TRANSLATABLE("Menu", "&All")),
        Menu("Viewit", "StCur", CYC_TRANSLATABLE("Menu", "&Style")),
        Cmd("StCur", "PSt", CYC_TRANSLATABLE("Menu", "&Physical")),
        Cmd("StCur", "ESt", CYC_TRANSLATABLE("Menu", "&Emotional")),
        Cmd("StCur", "ISt", CYC_TRANSLATABLE("Menu", "&Intellectual")),
        Cmd("StCur", "IntuiSt", CYC_TRANSLATABLE("Menu", "Int&uitional")),
        Cmd("StCur", "AllSt", CYC_TRANSLATABLE("Menu", "&All")),
        Rule("Viewit", "Sp1", 32),
        Menu("Viewit", "Gr", CYC_TRANSLATABLE("Menu", "&Grid")),
        Check("Gr", "Narrow", CYC_TRANSLATABLE("Menu", "&Narrow")),
        Check("Gr", "Medium", CYC_TRANSLATABLE("Menu", "&Medium")),
        Check("Gr", "Wide", CYC_TRANSLATABLE("Menu", "&Wide")),
        Check("Viewit", "NoGrid", CYC_TRANSLATABLE("Menu", "&NoGrid")),
        Cmd("Viewit", "CGrid", CYC_TRANSLATABLE("Menu", "C&olor")),
        Cmd("Viewit", "StGrid", CYC_TRANSLATABLE("Menu", "S&tyle")),
        Sep("Viewit", "spAhead"),
        Cmd("Viewit", "DaysAhead", CYC_TRANSLATABLE("Menu", "Days &Ahead")),

        Menu("", "Show", CYC_TRANSLATABLE3("Menu", "&Show", "menu bar")),
        Cmd("Show", "NextM", CYC_TRANSLATABLE("Menu", "&Next Month")),
        Cmd("Show", "PrevM", CYC_TRANSLATABLE("Menu", "Pre&vious Month")),
        Rule("Show", "Sp2", 35),
        Check("Show", "Calendar", CYC_TRANSLATABLE("Menu", "&Calendar")),
        Cmd("Show", "EntireYear", CYC_TRANSLATABLE("Menu", "Entire &Year")),
        Rule("Show", "Sp3", 35),
        Check("Show", "RDays", CYC_TRANSLATABLE("Menu", "&Risky Days")),
        Check("Show", "Ampl", CYC_TRANSLATABLE("Menu", "A&mplitudes")),
        Check("Show", "Compat", CYC_TRANSLATABLE("Menu", "C&ompatibility")),
        Rule("Show", "spac(2)", 35),
        Check("Show", "ShAll", CYC_TRANSLATABLE("Menu", "&All Curves")),
        Cmd("Show", "MainCycles", CYC_TRANSLATABLE("Menu", "Main 3 &cycles only")),
        Check("Show", "ShPh", CYC_TRANSLATABLE("Menu", "  &Physical")),
        Check("Show", "ShEm", CYC_TRANSLATABLE("Menu", "  &Emotional")),
        Check("Show", "ShInt", CYC_TRANSLATABLE("Menu", "  &Intellectual")),
        Rule("Show", "Spa3", 10),
        Check("Show", "ShIntu", CYC_TRANSLATABLE("Menu", "  Int&uitional")),
        Rule("Show", "Spa2", 35),
        Check("Show", "Sec", CYC_TRANSLATABLE("Menu", "&Secondary Biorhythms:")),
        Check("Show", "Passion", CYC_TRANSLATABLE("Menu", "  &Passion")),
        Check("Show", "Wisdom", CYC_TRANSLATABLE("Menu", "  &Wisdom")),
        Check("Show", "Mastery", CYC_TRANSLATABLE("Menu", "  M&astery")),
        Sep("Show", "spa"),
        Check("Show", "Zodiak", CYC_TRANSLATABLE("Menu", "&Zodiac Sign")),

        Menu("", "Opt", CYC_TRANSLATABLE3("Menu", "&Options", "menu bar")),
        Check("Opt", "One", CYC_TRANSLATABLE("Menu", "&One Person")),
        Check("Opt", "Two", CYC_TRANSLATABLE("Menu", "&Two Persons")),
        Menu("Opt", "Findcl", CYC_TRANSLATABLE("Menu", "&Find Closest")),
        Cmd("Findcl", "GoodDays", CYC_TRANSLATABLE("Menu", "&Good Days")),
        Cmd("Findcl", "BadDays", CYC_TRANSLATABLE("Menu", "&Bad Days")),
        Check("Opt", "Similar_Day", CYC_TRANSLATABLE("Menu", "Find &Similar Days")),
        Check("Opt", "Interpretations", CYC_TRANSLATABLE("Menu", "I&nterpretations")),
        Cmd("Opt", "AdjustCycles", CYC_TRANSLATABLE("Menu", "&Adjust Cycles")),
        Check("Opt", "ToolTips", CYC_TRANSLATABLE("Menu", "S&how Tool Tips")),
        Cmd("Opt", "Reminders", CYC_TRANSLATABLE("Menu", "&Reminders")),
        Sep("Opt", "Spac1"),
        Check("Opt", "SecondaryB", CYC_TRANSLATABLE("Menu", "Se&condary Biorhythms")),
        Check("Opt", "IChing", CYC_TRANSLATABLE("Menu", "&I-Ching Biorhythms")),

        Menu("", "Help", CYC_TRANSLATABLE3("Menu", "&Help", "menu bar")),
        Cmd("Help", "About", CYC_TRANSLATABLE("Menu", "&About This Program")),
        Cmd("Help", "AbBio", CYC_TRANSLATABLE("Menu", "A&bout Biorhythms")),
        Sep("Help", "spacii"),
        Cmd("Help", "HelpIndex", CYC_TRANSLATABLE("Menu", "&Help Index")),
    };
}

}  // namespace

const std::vector<MenuEntry>& ChartMenuTree() {
    static const std::vector<MenuEntry> tree = BuildTree();
    return tree;
}

bool IsCheckItem(std::string_view name) {
    for (const MenuEntry& entry : ChartMenuTree()) {
        if (entry.name == name) return entry.checkable;
    }
    return false;
}

const std::vector<std::vector<std::string>>& ExclusiveMenuGroups() {
    static const std::vector<std::vector<std::string>> groups = {
        {"One", "Two"},
        {"Narrow", "Medium", "Wide", "NoGrid"},
    };
    return groups;
}

}  // namespace cyc
