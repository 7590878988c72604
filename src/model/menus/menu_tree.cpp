// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/menus/menu_tree.h"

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
        Menu("", "File", "&File"),
        Cmd("File", "Neww", "&New"),
        Sep("File", "spaci"),
        Menu("File", "Printit", "&Print"),
        Cmd("Printit", "PrSet", "Printer &Setup"),
        Cmd("Printit", "printlarge", "P&rint HQ"),
        Cmd("Printit", "PrII", "&Print"),
        Cmd("Printit", "pri", "&Copy"),
        Menu("Printit", "Entire_Year", "&Entire Year"),
        Cmd("Entire_Year", "EntireYearPreview", "Pre&view"),
        Cmd("File", "ExportFile", "&Export..."),
        Cmd("File", "SaveSettings", "&Save Settings"),
        Check("File", "SaveIni", "S&ave Settings on Exit"),
        Cmd("File", "Exitit", "E&xit"),

        Menu("", "Datas", "&Dates"),
        Cmd("Datas", "Data", "&Dates"),
        Menu("Datas", "DBase", "Data&Base"),
        Cmd("DBase", "DBtake", "&Take"),
        Cmd("DBase", "DBview", "&View"),
        Cmd("DBase", "DBadd", "&Add"),
        Cmd("DBase", "DBedit", "&Edit"),
        Cmd("DBase", "DBdelete", "&Delete"),

        Menu("", "Viewit", "&View"),
        Cmd("Viewit", "Background", "&Background"),
        Rule("Viewit", "sp(1)", 32),
        Menu("Viewit", "ColCur", "&Colors of Curves"),
        Cmd("ColCur", "PhysCol", "&Physical"),
        Cmd("ColCur", "EmCol", "&Emotional"),
        Cmd("ColCur", "IntCol", "&Intellectual"),
        Cmd("ColCur", "IntuiCol", "Int&uitional"),
        Cmd("ColCur", "AllCol", "&All"),
        Menu("Viewit", "StCur", "&Style"),
        Cmd("StCur", "PSt", "&Physical"),
        Cmd("StCur", "ESt", "&Emotional"),
        Cmd("StCur", "ISt", "&Intellectual"),
        Cmd("StCur", "IntuiSt", "Int&uitional"),
        Cmd("StCur", "AllSt", "&All"),
        Rule("Viewit", "Sp1", 32),
        Menu("Viewit", "Gr", "&Grid"),
        Check("Gr", "Narrow", "&Narrow"),
        Check("Gr", "Medium", "&Medium"),
        Check("Gr", "Wide", "&Wide"),
        Check("Viewit", "NoGrid", "&NoGrid"),
        Cmd("Viewit", "CGrid", "C&olor"),
        Cmd("Viewit", "StGrid", "S&tyle"),
        Sep("Viewit", "spAhead"),
        Cmd("Viewit", "DaysAhead", "Days &Ahead"),

        Menu("", "Show", "&Show"),
        Cmd("Show", "NextM", "&Next Month"),
        Cmd("Show", "PrevM", "Pre&vious Month"),
        Rule("Show", "Sp2", 35),
        Check("Show", "Calendar", "&Calendar"),
        Cmd("Show", "EntireYear", "Entire &Year"),
        Rule("Show", "Sp3", 35),
        Check("Show", "RDays", "&Risky Days"),
        Check("Show", "Ampl", "A&mplitudes"),
        Check("Show", "Compat", "C&ompatibility"),
        Rule("Show", "spac(2)", 35),
        Check("Show", "ShAll", "&All Curves"),
        Cmd("Show", "MainCycles", "Main 3 &cycles only"),
        Check("Show", "ShPh", "  &Physical"),
        Check("Show", "ShEm", "  &Emotional"),
        Check("Show", "ShInt", "  &Intellectual"),
        Rule("Show", "Spa3", 10),
        Check("Show", "ShIntu", "  Int&uitional"),
        Rule("Show", "Spa2", 35),
        Check("Show", "Sec", "&Secondary Biorhythms:"),
        Check("Show", "Passion", "  &Passion"),
        Check("Show", "Wisdom", "  &Wisdom"),
        Check("Show", "Mastery", "  M&astery"),
        Sep("Show", "spa"),
        Check("Show", "Zodiak", "&Zodiac Sign"),

        Menu("", "Opt", "&Options"),
        Check("Opt", "One", "&One Person"),
        Check("Opt", "Two", "&Two Persons"),
        Menu("Opt", "Findcl", "&Find Closest"),
        Cmd("Findcl", "GoodDays", "&Good Days"),
        Cmd("Findcl", "BadDays", "&Bad Days"),
        Check("Opt", "Similar_Day", "Find &Similar Days"),
        Check("Opt", "Interpretations", "I&nterpretations"),
        Cmd("Opt", "AdjustCycles", "&Adjust Cycles"),
        Check("Opt", "ToolTips", "S&how Tool Tips"),
        Cmd("Opt", "Reminders", "&Reminders"),
        Sep("Opt", "Spac1"),
        Check("Opt", "SecondaryB", "Se&condary Biorhythms"),
        Check("Opt", "IChing", "&I-Ching Biorhythms"),

        Menu("", "Help", "&Help"),
        Cmd("Help", "About", "&About This Program"),
        Cmd("Help", "AbBio", "A&bout Biorhythms"),
        Sep("Help", "spacii"),
        Cmd("Help", "HelpIndex", "&Help Index"),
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
