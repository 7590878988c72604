// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "chart/chart_commands.h"
#include "chart/menu_tree.h"
#include "chart/refresh_rules.h"
#include "chart/toolbar_layout.h"
#include "core/defaults.h"
#include "core/settings_file.h"
#include "support/chart_fixture.h"
#include "support/fake_chart_port.h"

namespace cyc {
namespace {

// The commands of the View, Show and Options menus, driven without widgets.
class DisplayCommandsTest : public ::testing::Test {
  protected:
    DisplayCommandsTest()
        : menus(MakeDesignedMenuState()),
          clock(Moment{2026, 12, 13, 15}),
          commands(state, menus, port, clock, "/nonexistent/wavedays.ini") {
        SetDesignedToolbar(menus);
        ApplyDefaults(state, menus, clock, "/nonexistent/wavedays.ini");
        state = test::ChartFor(2024, 5);
    }

    void Run(std::initializer_list<const char*> items) {
        for (const char* item : items) ASSERT_TRUE(commands.RunMenuCommand(item)) << item;
    }
    void Refresh() { ApplyRefreshMenuRules(state, menus); }

    AppState state;
    MenuState menus;
    FixedClock clock;
    test::FakeChartPort port;
    ChartCommands commands;
};

TEST_F(DisplayCommandsTest, EveryMenuCommandOfTheTreeHasAHandler) {
    for (const MenuEntry& entry : ChartMenuTree()) {
        if (entry.kind != MenuEntryKind::Command) continue;
        AppState scratch = test::ChartFor(2024, 5);
        MenuState scratchMenus = MakeDesignedMenuState();
        SetDesignedToolbar(scratchMenus);
        test::FakeChartPort scratchPort;
        ChartCommands scratchCommands(scratch, scratchMenus, scratchPort, clock,
                                      "/nonexistent/x.ini");
        EXPECT_TRUE(scratchCommands.RunMenuCommand(entry.name)) << entry.name;
    }
}

TEST_F(DisplayCommandsTest, CheckingTheFourCurvesOneByOneEndsWithAllCurves) {
    Run({"ShPh", "ShEm", "ShInt"});
    EXPECT_FALSE(state.AllCurvesShown);
    EXPECT_TRUE(menus.Checked("ShPh") && menus.Checked("ShEm") && menus.Checked("ShInt"));
    Run({"ShIntu"});
    EXPECT_TRUE(state.AllCurvesShown);
    EXPECT_TRUE(menus.Checked("ShAll"));
    for (const char* item : {"ShPh", "ShEm", "ShInt", "ShIntu"})
        EXPECT_FALSE(menus.Checked(item)) << item;
    for (int slot = 1; slot <= 4; ++slot) EXPECT_FALSE(state.CurveShown[slot]);
}

TEST_F(DisplayCommandsTest, MainCyclesEnablesTheSearchesThatAllCurvesDisables) {
    Refresh();
    for (const char* item : {"Findcl", "Similar_Day", "Interpretations"})
        EXPECT_FALSE(menus.Enabled(item));
    Run({"MainCycles"});
    Refresh();
    for (const char* item : {"Findcl", "Similar_Day", "Interpretations"})
        EXPECT_TRUE(menus.Enabled(item));
    EXPECT_FALSE(state.CurveShown[4]);
}

TEST_F(DisplayCommandsTest, GridItemsAreExclusiveAndNoGridDisablesItsColourAndStyle) {
    const struct {
        const char* item;
        int spacing;
        int shown;
    } cases[] = {{"Medium", 4, 1}, {"Wide", 7, 1}, {"NoGrid", 7, 0}, {"Narrow", 2, 1}};
    for (const auto& c : cases) {
        Run({c.item});
        EXPECT_EQ(state.GridSpacing, c.spacing) << c.item;
        EXPECT_EQ(state.GridShown, c.shown) << c.item;
        for (const char* item : {"Narrow", "Medium", "Wide", "NoGrid"}) {
            EXPECT_EQ(menus.Checked(item), std::string(item) == c.item) << c.item << " " << item;
        }
        EXPECT_EQ(menus.Enabled("CGrid"), c.shown == 1);
        EXPECT_EQ(menus.Enabled("StGrid"), c.shown == 1);
    }
}

TEST_F(DisplayCommandsTest, TogglesFlipTheirFlagAndAmplitudesDoesNotRedraw) {
    Run({"Ampl"});
    EXPECT_TRUE(state.AmplitudesOn);
    EXPECT_EQ(port.refreshes, 0);
    Run({"RDays"});
    EXPECT_EQ(state.RiskyDaysOn, 0);
    EXPECT_FALSE(menus.Checked("RDays"));
    Run({"RDays", "Zodiak", "Compat"});
    EXPECT_EQ(state.RiskyDaysOn, 1);
    EXPECT_TRUE(state.ZodiacOn && menus.Checked("Zodiak"));
    EXPECT_TRUE(state.CompatibilityOn && menus.Checked("Compat"));
    EXPECT_EQ(port.refreshes, 4);
}

TEST_F(DisplayCommandsTest, EachCheckMarkToggledTwiceComesBackAndTheSettingsFileHoldsIt) {
    // Compatibility lives for the session only and is offered in two-person mode; the
    // others are records of the settings file.
    const struct {
        const char* item;
        bool stored;
        bool twoPersons;
    } cases[] = {{"SaveIni", true, false}, {"Ampl", true, false},     {"Zodiak", true, false},
                 {"RDays", true, false},   {"ToolTips", true, false}, {"Compat", false, true}};
    for (const auto& c : cases) {
        if (c.twoPersons) Run({"Two"});
        const bool checked = menus.Checked(c.item);
        const std::string saved = SettingsFileText(state, menus);
        Run({c.item});
        EXPECT_NE(menus.Checked(c.item), checked) << c.item;
        EXPECT_EQ(SettingsFileText(state, menus) != saved, c.stored) << c.item;
        Run({c.item});
        EXPECT_EQ(menus.Checked(c.item), checked) << c.item;
        EXPECT_EQ(SettingsFileText(state, menus), saved) << c.item;
    }
}

TEST_F(DisplayCommandsTest, SecondaryModeInTwoPersonModeUnchecksCompatibility) {
    Run({"Two"});
    ASSERT_TRUE(menus.Checked("Compat"));
    Run({"SecondaryB"});
    EXPECT_EQ(state.SecondaryMode, 1);
    EXPECT_FALSE(menus.Checked("Compat") || menus.Enabled("Compat") || state.CompatibilityOn);
    EXPECT_FALSE(menus.Enabled("IChing"));
    EXPECT_FALSE(menus.Visible("ShAll"));
    EXPECT_TRUE(menus.Visible("Sec") && menus.Visible("Mastery"));
    Run({"SecondaryB"});
    EXPECT_TRUE(menus.Enabled("Compat"));
    EXPECT_FALSE(menus.Checked("Compat"));
    EXPECT_TRUE(menus.Enabled("IChing"));
    EXPECT_FALSE(menus.Visible("Sec"));
}

TEST_F(DisplayCommandsTest, SecondaryChecksFollowThePrimaryOnesAndCollapse) {
    Run({"ShPh", "ShInt", "SecondaryB"});
    EXPECT_TRUE(menus.Checked("Passion"));
    EXPECT_FALSE(menus.Checked("Wisdom"));
    EXPECT_TRUE(menus.Checked("Mastery"));
    EXPECT_EQ(state.RiskyDaysOn, 0);
    Run({"Wisdom"});
    EXPECT_TRUE(menus.Checked("Sec"));
    EXPECT_TRUE(state.AllCurvesShown);
    EXPECT_FALSE(menus.Checked("Passion") || menus.Checked("Wisdom") || menus.Checked("Mastery"));
}

TEST_F(DisplayCommandsTest, LeavingSecondaryModeShowsWhatThePrimaryItemsSay) {
    Run({"SecondaryB", "Passion"});  // one secondary curve chosen
    ASSERT_FALSE(state.AllCurvesShown);
    Run({"SecondaryB"});
    EXPECT_TRUE(menus.Checked("ShAll"));
    EXPECT_TRUE(state.AllCurvesShown);
    EXPECT_EQ(state.RiskyDaysOn, 1);
}

TEST_F(DisplayCommandsTest, IChingRenamesShowsThreeAndRestoresAdjustedPeriods) {
    state.CyclePeriod[1] = 23.5;
    state.CyclePeriod[3] = 33.011806;
    Run({"IChing"});
    EXPECT_EQ(state.CyclePeriod[1], 43);
    EXPECT_EQ(state.CycleName[2], "S-Awareness");
    EXPECT_EQ(menus.Item("ShEm").caption, "  Sel&f-Awareness");
    EXPECT_EQ(menus.Item("MainCycles").caption, "All 3 I-Ching &cycles");
    EXPECT_FALSE(menus.Visible("ShAll") || menus.Visible("ShIntu"));
    EXPECT_FALSE(menus.Checked("ShAll") || menus.Checked("ShIntu"));
    EXPECT_TRUE(state.CurveShown[1] && state.CurveShown[2] && state.CurveShown[3]);
    EXPECT_FALSE(menus.Enabled("SecondaryB") || menus.Enabled("AdjustCycles") ||
                 menus.Enabled("ColCur"));
    Run({"IChing"});
    EXPECT_EQ(state.CyclePeriod[1], 23.5);
    EXPECT_EQ(state.CyclePeriod[3], static_cast<double>(33.011806f));
    EXPECT_EQ(menus.Item("ShPh").caption, "  &Physical");
    EXPECT_TRUE(menus.Visible("ShAll") && menus.Visible("ShIntu"));
    EXPECT_FALSE(menus.Checked("ShAll"));
}

TEST_F(DisplayCommandsTest, ColourDialogsCancelKeepsTheColourAndStillRedraws) {
    const Colour before = state.CurveColor[2];
    Run({"EmCol"});
    EXPECT_EQ(state.CurveColor[2], before);
    EXPECT_EQ(port.refreshes, 1);
    port.chosenColours = {MakeColour(1, 2, 3), MakeColour(4, 5, 6)};
    Run({"Background"});
    EXPECT_EQ(state.BackColor, MakeColour(1, 2, 3));
    Run({"CGrid"});
    EXPECT_EQ(state.GridColor, MakeColour(4, 5, 6));
}

TEST_F(DisplayCommandsTest, AllColoursAsksFourTimesAndGoesOnAfterACancel) {
    const PerSlot<Colour> before = state.CurveColor;
    port.chosenColours = {MakeColour(9, 9, 9)};  // the first is chosen, the rest cancelled
    Run({"AllCol"});
    EXPECT_EQ(port.colourDialogs.size(), 4u);
    EXPECT_EQ(state.CurveColor[1], MakeColour(9, 9, 9));
    EXPECT_EQ(state.CurveColor[4], before[4]);
    EXPECT_EQ(port.refreshes, 1);
}

TEST_F(DisplayCommandsTest, StyleItemsSetTheirTargetAndOpenTheStyleDialog) {
    const struct {
        const char* item;
        int target;
    } cases[] = {{"PSt", 1}, {"ESt", 2}, {"ISt", 3}, {"StGrid", 4}, {"AllSt", 5}, {"IntuiSt", 6}};
    for (const auto& c : cases) {
        Run({c.item});
        EXPECT_EQ(state.StyleTarget, c.target) << c.item;
        EXPECT_EQ(port.opened.back(), ChartWindowId::StyleDialog);
    }
}

TEST_F(DisplayCommandsTest, ToolTipsSwitchOffAndBackWithTheirOwnTexts) {
    menus.iconToolTip[8] = " Enter Date ";
    Run({"ToolTips"});
    EXPECT_TRUE(state.ToolTipsOn);
    EXPECT_EQ(menus.iconToolTip[8], " Enter Dates ");
    EXPECT_EQ(menus.iconToolTip[7], " Two Persons Mode ");
    EXPECT_EQ(menus.iconToolTip[12], " Find Similar Days ");
    Run({"ToolTips"});
    for (int i = 0; i < 14; ++i) EXPECT_EQ(menus.iconToolTip[static_cast<std::size_t>(i)], "") << i;
    EXPECT_EQ(menus.iconToolTip[14], "  Biorhythms Interpretations ");
    EXPECT_EQ(port.refreshes, 0);
}

TEST_F(DisplayCommandsTest, SimilarDayPickNeedsTheMainCyclesAndTogglesTheCrosshair) {
    Run({"Similar_Day"});
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_NE(port.messages[0].find("Similar Days|Program finds Similar Days"), std::string::npos);
    EXPECT_NE(port.messages[0].find(" \rPlease uncheck"), std::string::npos);
    EXPECT_EQ(state.SearchMode, 0);
    Run({"MainCycles", "Similar_Day"});
    EXPECT_EQ(state.SearchMode, 3);
    EXPECT_TRUE(menus.Checked("Similar_Day"));
    EXPECT_EQ(port.pointer, PointerShape::Crosshair);
    // While the pick is pending only the similar-days icon works.
    commands.ToolbarClick(4);
    EXPECT_EQ(state.ChartMonth.Month, 5);
    commands.ToolbarClick(12);
    EXPECT_EQ(state.SearchMode, 0);
    EXPECT_EQ(port.pointer, PointerShape::Arrow);
}

TEST_F(DisplayCommandsTest, InterpretationPickSharesTheFlagAndDoesNothingInOtherFamilies) {
    Run({"MainCycles", "Interpretations"});
    EXPECT_EQ(state.SearchMode, 4);
    EXPECT_TRUE(state.InterpretationPick);
    EXPECT_TRUE(menus.Checked("Similar_Day"));
    EXPECT_EQ(port.pointer, PointerShape::SizeAll);
    Run({"Similar_Day"});  // ends the pending pick instead of starting another
    EXPECT_EQ(state.SearchMode, 0);
    EXPECT_FALSE(menus.Checked("Similar_Day"));
    Run({"IChing", "Interpretations"});
    EXPECT_EQ(state.SearchMode, 0);
    EXPECT_TRUE(port.messages.empty());
}

TEST_F(DisplayCommandsTest, WindowCommandsOpenTheirWindows) {
    const struct {
        const char* item;
        ChartWindowId window;
    } cases[] = {
        {"AdjustCycles", ChartWindowId::AdjustCycles},
        {"About", ChartWindowId::About},
        {"AbBio", ChartWindowId::Reader},
        {"HelpIndex", ChartWindowId::Help},
        {"EntireYear", ChartWindowId::EntireYear},
        {"EntireYearPreview", ChartWindowId::EntireYear},
        {"printlarge", ChartWindowId::PrintMonths},
        {"Calendar", ChartWindowId::Calendar},
        {"DBview", ChartWindowId::DateBook},
    };
    for (const auto& c : cases) {
        Run({c.item});
        EXPECT_EQ(port.opened.back(), c.window) << c.item;
    }
    EXPECT_TRUE(menus.Checked("Calendar"));
    EXPECT_EQ(state.DateBookMode, 2);
    const struct {
        const char* item;
        int mode;
    } book[] = {{"DBtake", 1}, {"DBadd", 3}, {"DBedit", 5}, {"DBdelete", 4}};
    for (const auto& b : book) {
        Run({b.item});
        EXPECT_EQ(state.DateBookMode, b.mode) << b.item;
    }
}

TEST_F(DisplayCommandsTest, PrintIconOpensPrintMonthsOnlyWithAChart) {
    commands.ToolbarClick(2);
    EXPECT_EQ(port.opened.back(), ChartWindowId::PrintMonths);
    state.ChartMonth.Year = kNoChartYear;
    const std::size_t opened = port.opened.size();
    commands.ToolbarClick(2);
    EXPECT_EQ(port.opened.size(), opened);
}

TEST_F(DisplayCommandsTest, PrinterSetupSetsTheLandscapeFlagAndPictureItemsAskThePort) {
    port.setUpLandscape = true;
    Run({"PrSet"});
    EXPECT_TRUE(state.PrintLandscape);
    port.setUpLandscape = false;
    Run({"PrSet"});
    EXPECT_FALSE(state.PrintLandscape);
    EXPECT_EQ(port.printerSetUps, 2);
    Run({"PrII", "pri"});
    EXPECT_EQ(port.pictureUses, (std::vector<PictureUse>{PictureUse::Print, PictureUse::Copy}));
}

}  // namespace
}  // namespace cyc
