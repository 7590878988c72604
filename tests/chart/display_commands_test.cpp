// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "model/commands/chart_commands.h"
#include "model/core/defaults.h"
#include "model/files/settings_file.h"
#include "model/menus/menu_tree.h"
#include "model/menus/toolbar_layout.h"
#include "support/chart_fixture.h"
#include "support/fake_chart_port.h"

namespace cyc {
namespace {

// The commands of the View, Show and Options menus, driven without widgets.
class DisplayCommandsTest : public ::testing::Test {
  protected:
    DisplayCommandsTest()
        : clock(Moment{2026, 12, 13, 15}),
          commands(state, port, clock, "/nonexistent/wavedays.ini") {
        ApplyDefaults(state, clock, "/nonexistent/wavedays.ini");
        state = test::ChartFor(2024, 5);
    }

    void Run(std::initializer_list<const char*> items) {
        for (const char* item : items) ASSERT_TRUE(commands.RunMenuCommand(item)) << item;
    }
    MenuView Menus() const { return DeriveMenuView(state); }

    AppState state;
    FixedClock clock;
    test::FakeChartPort port;
    ChartCommands commands;
};

TEST_F(DisplayCommandsTest, EveryMenuCommandOfTheTreeHasAHandler) {
    for (const MenuEntry& entry : ChartMenuTree()) {
        if (entry.kind != MenuEntryKind::Command) continue;
        AppState scratch = test::ChartFor(2024, 5);
        test::FakeChartPort scratchPort;
        ChartCommands scratchCommands(scratch, scratchPort, clock, "/nonexistent/x.ini");
        EXPECT_TRUE(scratchCommands.RunMenuCommand(entry.name)) << entry.name;
    }
}

TEST_F(DisplayCommandsTest, CheckingTheFourCurvesOneByOneEndsWithAllCurves) {
    Run({"ShPh", "ShEm", "ShInt"});
    EXPECT_FALSE(state.AllCurvesShown);
    EXPECT_TRUE(Menus().Checked("ShPh") && Menus().Checked("ShEm") && Menus().Checked("ShInt"));
    Run({"ShIntu"});
    EXPECT_TRUE(state.AllCurvesShown);
    EXPECT_TRUE(Menus().Checked("ShAll"));
    for (const char* item : {"ShPh", "ShEm", "ShInt", "ShIntu"})
        EXPECT_FALSE(Menus().Checked(item)) << item;
    for (int slot = 1; slot <= 4; ++slot) EXPECT_FALSE(state.CurveShown[slot]);
}

TEST_F(DisplayCommandsTest, MainCyclesEnablesTheSearchesThatAllCurvesDisables) {
    for (const char* item : {"Findcl", "Similar_Day", "Interpretations"})
        EXPECT_FALSE(Menus().Enabled(item));
    Run({"MainCycles"});
    for (const char* item : {"Findcl", "Similar_Day", "Interpretations"})
        EXPECT_TRUE(Menus().Enabled(item));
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
        EXPECT_EQ(state.GridShown, c.shown == 1) << c.item;
        for (const char* item : {"Narrow", "Medium", "Wide", "NoGrid"}) {
            EXPECT_EQ(Menus().Checked(item), std::string(item) == c.item) << c.item << " " << item;
        }
        EXPECT_EQ(Menus().Enabled("CGrid"), c.shown == 1);
        EXPECT_EQ(Menus().Enabled("StGrid"), c.shown == 1);
    }
}

TEST_F(DisplayCommandsTest, TogglesFlipTheirFlagAndAmplitudesDoesNotRedraw) {
    Run({"Ampl"});
    EXPECT_TRUE(state.AmplitudesOn);
    EXPECT_EQ(port.refreshes, 0);
    Run({"RDays"});
    EXPECT_FALSE(state.RiskyDaysListed());
    EXPECT_FALSE(Menus().Checked("RDays"));
    Run({"RDays", "Zodiak", "Compat"});
    EXPECT_TRUE(state.RiskyDaysListed());
    EXPECT_TRUE(state.ZodiacOn && Menus().Checked("Zodiak"));
    EXPECT_TRUE(state.CompatibilityOn && Menus().Checked("Compat"));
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
        const bool checked = Menus().Checked(c.item);
        const std::string saved = SettingsFileText(state);
        Run({c.item});
        EXPECT_NE(Menus().Checked(c.item), checked) << c.item;
        EXPECT_EQ(SettingsFileText(state) != saved, c.stored) << c.item;
        Run({c.item});
        EXPECT_EQ(Menus().Checked(c.item), checked) << c.item;
        EXPECT_EQ(SettingsFileText(state), saved) << c.item;
    }
}

TEST_F(DisplayCommandsTest, SecondaryModeInTwoPersonModeUnchecksCompatibility) {
    Run({"Two"});
    ASSERT_TRUE(Menus().Checked("Compat"));
    Run({"SecondaryB"});
    EXPECT_TRUE(state.Secondary);
    EXPECT_FALSE(Menus().Checked("Compat") || Menus().Enabled("Compat") || state.CompatibilityOn);
    EXPECT_FALSE(Menus().Enabled("IChing"));
    EXPECT_FALSE(Menus().Visible("ShAll"));
    EXPECT_TRUE(Menus().Visible("Sec") && Menus().Visible("Mastery"));
    Run({"SecondaryB"});
    EXPECT_TRUE(Menus().Enabled("Compat"));
    EXPECT_FALSE(Menus().Checked("Compat"));
    EXPECT_TRUE(Menus().Enabled("IChing"));
    EXPECT_FALSE(Menus().Visible("Sec"));
}

TEST_F(DisplayCommandsTest, SecondaryChecksFollowThePrimaryOnesAndCollapse) {
    Run({"ShPh", "ShInt", "SecondaryB"});
    EXPECT_TRUE(Menus().Checked("Passion"));
    EXPECT_FALSE(Menus().Checked("Wisdom"));
    EXPECT_TRUE(Menus().Checked("Mastery"));
    EXPECT_FALSE(state.RiskyDaysListed());
    Run({"Wisdom"});
    EXPECT_TRUE(Menus().Checked("Sec"));
    EXPECT_TRUE(state.AllSecondaryShown);
    EXPECT_FALSE(Menus().Checked("Passion") || Menus().Checked("Wisdom") ||
                 Menus().Checked("Mastery"));
}

TEST_F(DisplayCommandsTest, LeavingSecondaryModeShowsWhatThePrimaryItemsSay) {
    Run({"SecondaryB", "Passion"});  // one secondary curve chosen
    ASSERT_FALSE(state.AllSecondaryShown);
    Run({"SecondaryB"});
    EXPECT_TRUE(Menus().Checked("ShAll"));
    EXPECT_TRUE(state.AllCurvesShown);
    EXPECT_TRUE(state.RiskyDaysListed());
}

TEST_F(DisplayCommandsTest, IChingRenamesShowsThreeAndRestoresAdjustedPeriods) {
    state.CyclePeriod[1] = 23.5;
    state.CyclePeriod[3] = 33.011806;
    Run({"IChing"});
    EXPECT_EQ(state.CyclePeriod[1], 43);
    EXPECT_EQ(state.CycleName[2], "S-Awareness");
    EXPECT_EQ(Menus().Item("ShEm").caption, "  Sel&f-Awareness");
    EXPECT_EQ(Menus().Item("MainCycles").caption, "All 3 I-Ching &cycles");
    EXPECT_FALSE(Menus().Visible("ShAll") || Menus().Visible("ShIntu"));
    EXPECT_FALSE(Menus().Checked("ShAll") || Menus().Checked("ShIntu"));
    EXPECT_TRUE(state.CurveShown[1] && state.CurveShown[2] && state.CurveShown[3]);
    EXPECT_FALSE(Menus().Enabled("SecondaryB") || Menus().Enabled("AdjustCycles") ||
                 Menus().Enabled("ColCur"));
    Run({"IChing"});
    EXPECT_EQ(state.CyclePeriod[1], 23.5);
    EXPECT_EQ(state.CyclePeriod[3], static_cast<double>(33.011806f));
    EXPECT_EQ(Menus().Item("ShPh").caption, "  &Physical");
    EXPECT_TRUE(Menus().Visible("ShAll") && Menus().Visible("ShIntu"));
    EXPECT_FALSE(Menus().Checked("ShAll"));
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

TEST_F(DisplayCommandsTest, StyleItemsOpenTheStyleDialogForTheirTarget) {
    const struct {
        const char* item;
        int target;
    } cases[] = {{"PSt", 1}, {"ESt", 2}, {"ISt", 3}, {"StGrid", 4}, {"AllSt", 5}, {"IntuiSt", 6}};
    for (const auto& c : cases) {
        Run({c.item});
        ASSERT_FALSE(port.styleTargets.empty());
        EXPECT_EQ(port.styleTargets.back(), c.target) << c.item;
    }
}

TEST_F(DisplayCommandsTest, ToolTipsSwitchOffAndBackWithTheirOwnTexts) {
    Run({"ToolTips"});
    EXPECT_TRUE(state.ToolTipsOn);
    EXPECT_EQ(Menus().iconToolTip[8], " Enter Dates ");
    EXPECT_EQ(Menus().iconToolTip[7], " Two Persons Mode ");
    EXPECT_EQ(Menus().iconToolTip[12], " Find Similar Days ");
    Run({"ToolTips"});
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(Menus().iconToolTip[static_cast<std::size_t>(i)], "") << i;
    EXPECT_EQ(Menus().iconToolTip[14], "  Biorhythms Interpretations ");
    EXPECT_EQ(port.refreshes, 0);
}

TEST_F(DisplayCommandsTest, SimilarDayPickNeedsTheMainCyclesAndTogglesTheCrosshair) {
    Run({"Similar_Day"});
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_NE(port.messages[0].find("Similar Days|Program finds Similar Days"), std::string::npos);
    EXPECT_NE(port.messages[0].find(" \rPlease uncheck"), std::string::npos);
    EXPECT_EQ(state.Analysis, DayAnalysis::None);
    Run({"MainCycles", "Similar_Day"});
    EXPECT_EQ(state.Analysis, DayAnalysis::SimilarDays);
    EXPECT_TRUE(Menus().Checked("Similar_Day"));
    EXPECT_EQ(port.pointer, PointerShape::Crosshair);
    // While the pick is pending only the similar-days icon works.
    commands.ToolbarClick(4);
    EXPECT_EQ(state.ChartMonth.Month, 5);
    commands.ToolbarClick(12);
    EXPECT_EQ(state.Analysis, DayAnalysis::None);
    EXPECT_EQ(port.pointer, PointerShape::Arrow);
}

TEST_F(DisplayCommandsTest, InterpretationPickSharesTheFlagAndDoesNothingInOtherFamilies) {
    Run({"MainCycles", "Interpretations"});
    EXPECT_EQ(state.Analysis, DayAnalysis::Interpretation);
    EXPECT_EQ(state.Analysis, DayAnalysis::Interpretation);
    EXPECT_TRUE(Menus().Checked("Similar_Day"));
    EXPECT_EQ(port.pointer, PointerShape::SizeAll);
    Run({"Similar_Day"});  // ends the pending pick instead of starting another
    EXPECT_EQ(state.Analysis, DayAnalysis::None);
    EXPECT_FALSE(Menus().Checked("Similar_Day"));
    Run({"IChing", "Interpretations"});
    EXPECT_EQ(state.Analysis, DayAnalysis::None);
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
    };
    for (const auto& c : cases) {
        Run({c.item});
        EXPECT_EQ(port.opened.back(), c.window) << c.item;
    }
    EXPECT_TRUE(Menus().Checked("Calendar"));
    const struct {
        const char* item;
        BookMode mode;
    } book[] = {{"DBview", BookMode::View},
                {"DBtake", BookMode::Take},
                {"DBadd", BookMode::Add},
                {"DBedit", BookMode::Edit},
                {"DBdelete", BookMode::Delete}};
    for (const auto& b : book) {
        const AppState before = state;
        Run({b.item});
        ASSERT_FALSE(port.bookModes.empty()) << b.item;
        EXPECT_EQ(port.bookModes.back(), b.mode) << b.item;
        EXPECT_EQ(state, before) << "opening the book changes nothing yet: " << b.item;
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
