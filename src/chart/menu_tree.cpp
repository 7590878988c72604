// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "chart/menu_tree.h"

namespace cyc {
namespace {

// Builds an entry of kind Menu; the brace order follows the MenuEntry fields (parent, name,
// caption, kind), and an empty parent puts the menu on the menu bar.
MenuEntry Menu(std::string parent, std::string name, std::string caption) {
    return {std::move(parent), std::move(name), std::move(caption), MenuEntryKind::Menu};
}
MenuEntry Cmd(std::string parent, std::string name, std::string caption) {
    return {std::move(parent), std::move(name), std::move(caption), MenuEntryKind::Command};
}
// A separator's caption is always a single hyphen, whatever its name.
MenuEntry Sep(std::string parent, std::string name) {
    return {std::move(parent), std::move(name), "-", MenuEntryKind::Separator};
}
// The caption is a run of `hyphens` hyphens, so Rule("Viewit", "sp(1)", 32) gives a 32-hyphen row;
// the kind, not the caption, marks it as a rule.
MenuEntry Rule(std::string parent, std::string name, int hyphens) {
    return {std::move(parent), std::move(name), std::string(static_cast<std::size_t>(hyphens), '-'),
            MenuEntryKind::Rule};
}

// The list order is the display order, and every entry here comes after the Menu entry its parent
// names, so a reader of the list meets each submenu before its items. Captions carry '&' before
// the access key, and the Show items that start with two spaces sit indented under the choice
// above them.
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
        Cmd("File", "SaveSettings", "&Save Settings"),
        Cmd("File", "SaveIni", "S&ave Settings on Exit"),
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
        Cmd("Gr", "Narrow", "&Narrow"),
        Cmd("Gr", "Medium", "&Medium"),
        Cmd("Gr", "Wide", "&Wide"),
        Cmd("Viewit", "NoGrid", "&NoGrid"),
        Cmd("Viewit", "CGrid", "C&olor"),
        Cmd("Viewit", "StGrid", "S&tyle"),
        Sep("Viewit", "spAhead"),
        Cmd("Viewit", "DaysAhead", "Days &Ahead"),

        Menu("", "Show", "&Show"),
        Cmd("Show", "NextM", "&Next Month"),
        Cmd("Show", "PrevM", "Pre&vious Month"),
        Rule("Show", "Sp2", 35),
        Cmd("Show", "Calendar", "&Calendar"),
        Cmd("Show", "EntireYear", "Entire &Year"),
        Rule("Show", "Sp3", 35),
        Cmd("Show", "RDays", "&Risky Days"),
        Cmd("Show", "Ampl", "A&mplitudes"),
        Cmd("Show", "Compat", "C&ompatibility"),
        Rule("Show", "spac(2)", 35),
        Cmd("Show", "ShAll", "&All Curves"),
        Cmd("Show", "MainCycles", "Main 3 &cycles only"),
        Cmd("Show", "ShPh", "  &Physical"),
        Cmd("Show", "ShEm", "  &Emotional"),
        Cmd("Show", "ShInt", "  &Intellectual"),
        Rule("Show", "Spa3", 10),
        Cmd("Show", "ShIntu", "  Int&uitional"),
        Rule("Show", "Spa2", 35),
        Cmd("Show", "Sec", "&Secondary Biorhythms:"),
        Cmd("Show", "Passion", "  &Passion"),
        Cmd("Show", "Wisdom", "  &Wisdom"),
        Cmd("Show", "Mastery", "  M&astery"),
        Sep("Show", "spa"),
        Cmd("Show", "Zodiak", "&Zodiac Sign"),

        Menu("", "Opt", "&Options"),
        Cmd("Opt", "One", "&One Person"),
        Cmd("Opt", "Two", "&Two Persons"),
        Menu("Opt", "Findcl", "&Find Closest"),
        Cmd("Findcl", "GoodDays", "&Good Days"),
        Cmd("Findcl", "BadDays", "&Bad Days"),
        Cmd("Opt", "Similar_Day", "Find &Similar Days"),
        Cmd("Opt", "Interpretations", "I&nterpretations"),
        Cmd("Opt", "AdjustCycles", "&Adjust Cycles"),
        Cmd("Opt", "ToolTips", "S&how Tool Tips"),
        Cmd("Opt", "Reminders", "&Reminders"),
        Sep("Opt", "Spac1"),
        Cmd("Opt", "SecondaryB", "Se&condary Biorhythms"),
        Cmd("Opt", "IChing", "&I-Ching Biorhythms"),

        Menu("", "Help", "&Help"),
        Cmd("Help", "About", "&About This Program"),
        Cmd("Help", "AbBio", "A&bout Biorhythms"),
        Sep("Help", "spacii"),
        Cmd("Help", "HelpIndex", "&Help Index"),
    };
}

}  // namespace

// Function-local static: the tree is built once, on the first call, with initialisation the
// language makes thread-safe, and the returned reference stays valid for the rest of the program.
const std::vector<MenuEntry>& ChartMenuTree() {
    static const std::vector<MenuEntry> tree = BuildTree();
    return tree;
}

// Linear, case-sensitive scan of a fixed list of 26 control names; any name not listed, including
// unknown ones, gives false.
bool IsCheckItem(std::string_view name) {
    static constexpr std::string_view kCheckItems[] = {
        "One",     "Two",    "RDays",   "Ampl",        "Compat",         "Zodiak",   "ShAll",
        "ShPh",    "ShEm",   "ShInt",   "ShIntu",      "SaveIni",        "ToolTips", "SecondaryB",
        "IChing",  "Narrow", "Medium",  "Wide",        "NoGrid",         "Calendar", "Sec",
        "Passion", "Wisdom", "Mastery", "Similar_Day", "Interpretations"};
    for (std::string_view item : kCheckItems) {
        if (item == name) return true;
    }
    return false;
}

// Two groups of item names, built once like the tree: the person modes, and the three grid widths
// together with NoGrid.
const std::vector<std::vector<std::string>>& ExclusiveMenuGroups() {
    static const std::vector<std::vector<std::string>> groups = {
        {"One", "Two"},
        {"Narrow", "Medium", "Wide", "NoGrid"},
    };
    return groups;
}

}  // namespace cyc
