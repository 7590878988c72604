// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/commands/chart_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/core/defaults.h"
#include "model/menus/menu_tree.h"
#include "model/menus/toolbar_layout.h"
#include "support/chart_fixture.h"
#include "support/fake_chart_port.h"
#include "support/menu_items.h"
#include "support/scratch_folder.h"

namespace cyc {
namespace {

// Each test gets a fresh AppState with the defaults applied at a fixed moment, a fake port that
// counts beeps, refreshes, closes and calendar resets and keeps every message and question, and a
// ChartCommands wired to them with its settings file in a scratch folder.
class ChartCommandsTest : public ::testing::Test {
  protected:
    // Members are built in declaration order, not in the order written here: scratch comes before
    // directory, whose path it supplies, and commands comes last because it is handed state, port,
    // clock and directory.
    ChartCommandsTest()
        : clock(Moment{2026, 12, 13, 15}),
          directory(scratch.Path()),
          commands(state, port, clock, directory / "wavedays.ini") {
        // Defaults are applied with the fixed clock, so the birth moments they fill in equal the
        // clock's 2026-12-13 15h, which the first test and the New test rely on.
        ApplyDefaults(state, clock, directory / "wavedays.ini");
    }
    // Derived from state on every call, so each check sees the state as it stands at that moment.
    MenuView Menus() const { return DeriveMenuView(state); }

    AppState state;
    FixedClock clock;
    test::FakeChartPort port;
    test::ScratchFolder scratch{"cyclarium-commands-"};
    std::filesystem::path directory;
    ChartCommands commands;
};

TEST_F(ChartCommandsTest, StartsInTheOnePersonLookWithNothingToNavigate) {
    EXPECT_TRUE(Menus().Checked(MenuItem::OnePerson));
    EXPECT_TRUE(Menus().Checked(MenuItem::AllCurves));
    EXPECT_TRUE(Menus().Checked(MenuItem::NarrowGrid));
    EXPECT_TRUE(Menus().Checked(MenuItem::RiskyDays));
    EXPECT_FALSE(Menus().Enabled(MenuItem::Compatibility));
    for (const MenuItem item :
         {MenuItem::New, MenuItem::FindClosestMenu, MenuItem::SimilarDays,
          MenuItem::Interpretations, MenuItem::EntireYear, MenuItem::EntireYearPreview}) {
        EXPECT_FALSE(Menus().Enabled(item)) << item;
    }
    EXPECT_TRUE(Menus().IconVisible(ToolbarIconId::OnePersonOn) &&
                Menus().IconVisible(ToolbarIconId::TwoPersonsOff));
    EXPECT_FALSE(Menus().IconVisible(ToolbarIconId::TwoPersonsOn) ||
                 Menus().IconVisible(ToolbarIconId::OnePersonOff));
    EXPECT_EQ(state.SecondBirth, (BirthMoment{2026, 12, 13, 15}));

    // With no chart shown, stepping either way is silent: no refresh and no message.
    commands.NextMonth();
    commands.PreviousMonth();
    EXPECT_EQ(port.refreshes, 0);
    EXPECT_TRUE(port.messages.empty());
}

// The chart starts in the birth month, so stepping back is refused with one beep, one warning and
// no refresh. The port keeps each message as a single string with a bar between its two parts.
TEST_F(ChartCommandsTest, PreviousFromTheBirthMonthBeepsAndWarns) {
    state = test::ChartFor(1964, 11);
    commands.PreviousMonth();
    EXPECT_EQ(port.beeps, 1);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0],
              "Warning|Please Re-Enter Dates. \n\r Start Date is Earlier Than Birth Date!");
    EXPECT_EQ(port.refreshes, 0);
    // A refused step leaves navigation working: forward goes from 11 to 12 with exactly one
    // refresh.
    commands.NextMonth();
    EXPECT_EQ(state.ChartMonth.Month, 12);
    EXPECT_EQ(port.refreshes, 1);
}

// December 3001 is the upper bound: stepping forward leaves year and month unchanged and refreshes
// nothing.
TEST_F(ChartCommandsTest, NextFromDecember3001BeepsAndSaysItIsTheLastMonth) {
    state = test::ChartFor(3001, 12);
    commands.NextMonth();
    EXPECT_EQ(state.ChartMonth.Year, 3001);
    EXPECT_EQ(state.ChartMonth.Month, 12);
    EXPECT_EQ(port.beeps, 1);
    EXPECT_EQ(port.messages, (std::vector<std::string>{
                                 "Warning|December 3001 is the last month the program can show."}));
    EXPECT_EQ(port.refreshes, 0);
}

TEST_F(ChartCommandsTest, PersonModesSwapIconsAndOptions) {
    state = test::ChartFor(2024, 5);
    // Showing only the main cycles first lets FindClosestMenu be enabled once one-person mode
    // returns; it also accounts for one of the three refreshes counted at the end.
    commands.ShowMainCycles();
    commands.TwoPersons();
    EXPECT_EQ(state.PersonMode, Persons::Two);
    EXPECT_TRUE(Menus().Checked(MenuItem::TwoPersons));
    EXPECT_FALSE(Menus().Checked(MenuItem::OnePerson));
    EXPECT_FALSE(Menus().Enabled(MenuItem::RiskyDays));
    EXPECT_FALSE(state.RiskyDaysListed());
    EXPECT_TRUE(Menus().Enabled(MenuItem::Compatibility) &&
                Menus().Checked(MenuItem::Compatibility) && state.CompatibilityOn);
    EXPECT_FALSE(Menus().Enabled(MenuItem::Amplitudes));
    EXPECT_TRUE(Menus().IconVisible(ToolbarIconId::OnePersonOff) &&
                Menus().IconVisible(ToolbarIconId::TwoPersonsOn));
    EXPECT_FALSE(Menus().IconVisible(ToolbarIconId::OnePersonOn) ||
                 Menus().IconVisible(ToolbarIconId::TwoPersonsOff));

    commands.OnePerson();
    EXPECT_EQ(state.PersonMode, Persons::One);
    // RiskyDaysChecked survives the two-person mode, so the listing comes back by itself on
    // returning to one person.
    EXPECT_TRUE(state.RiskyDaysListed());  // RDays stayed checked
    EXPECT_FALSE(Menus().Enabled(MenuItem::Compatibility));
    EXPECT_TRUE(Menus().Enabled(MenuItem::FindClosestMenu));
    EXPECT_TRUE(Menus().IconVisible(ToolbarIconId::OnePersonOn) &&
                Menus().IconVisible(ToolbarIconId::TwoPersonsOff));
    // Three refreshes: one each for ShowMainCycles, TwoPersons and OnePerson.
    EXPECT_EQ(port.refreshes, 3);
}

// Secondary mode on the default state: neither person mode turns on compatibility, the risky-days
// listing or cycle adjustment.
TEST_F(ChartCommandsTest, PersonModesInSecondaryModeKeepRiskyDaysAndCompatibilityOff) {
    state.Secondary = true;
    commands.TwoPersons();
    EXPECT_FALSE(Menus().Checked(MenuItem::Compatibility));
    EXPECT_FALSE(Menus().Enabled(MenuItem::Compatibility));
    EXPECT_FALSE(state.CompatibilityOn);
    EXPECT_FALSE(Menus().Enabled(MenuItem::AdjustCycles));
    commands.OnePerson();
    EXPECT_FALSE(Menus().Enabled(MenuItem::RiskyDays));
    EXPECT_FALSE(state.RiskyDaysListed());
}

TEST_F(ChartCommandsTest, NewForgetsTheChartButKeepsTheOptions) {
    state = test::ChartFor(2024, 5, 2);
    state.RiskyDaysChecked = false;
    // After New the year is kNoChartYear, which disables New itself; the first birth becomes the
    // clock's moment, the calendars go back to today once, RiskyDaysChecked is true again and the
    // person mode is Two.
    commands.New();
    EXPECT_EQ(state.ChartMonth.Year, kNoChartYear);
    EXPECT_TRUE(state.RiskyDaysChecked);
    EXPECT_EQ(port.calendarsToToday, 1);
    EXPECT_EQ(state.FirstBirth, (BirthMoment{2026, 12, 13, 15}));
    EXPECT_EQ(state.PersonMode, Persons::Two);
    EXPECT_FALSE(Menus().Enabled(MenuItem::New));
}

TEST_F(ChartCommandsTest, DatesOpensTheDialogAtItsFirstStep) {
    state.NamesFromBook = true;
    state.FirstBirth = {1950, 5, 6, 7};
    // The dialog gets a copy of the persons with NamesFromBook cleared, while the state keeps it
    // set.
    commands.Dates();
    ASSERT_EQ(port.dateRuns.size(), 1U);
    EXPECT_EQ(port.dateRuns[0].step, DateStepKind::FirstBirth);
    // Typed dates will take the names out of the header, but only with the last OK.
    EXPECT_TRUE(state.NamesFromBook);
    EXPECT_FALSE(port.dateRuns[0].persons.NamesFromBook);
    EXPECT_EQ(port.dateRuns[0].persons.FirstBirth, (BirthMoment{1950, 5, 6, 7}));
    state.PersonMode = Persons::Two;
    // Two-person mode also starts at the first birth, not at the second.
    commands.Dates();
    ASSERT_EQ(port.dateRuns.size(), 2U);
    EXPECT_EQ(port.dateRuns[1].step, DateStepKind::FirstBirth);
}

TEST_F(ChartCommandsTest, ExitAsksAndClosesOnlyOnYes) {
    // answerYes starts false, so the question is asked and nothing closes.
    commands.Exit();
    EXPECT_EQ(port.questions, (std::vector<std::string>{"Exit Biorhythms?|        Are you sure?"}));
    EXPECT_EQ(port.closes, 0);
    port.answerYes = true;
    // Exit reached through the menu dispatcher closes once the answer is yes.
    commands.RunMenuCommand(MenuItem::Exit);
    EXPECT_EQ(port.closes, 1);
}

TEST_F(ChartCommandsTest, SaveSettingsWritesAndReportsAFailure) {
    // A single toggle from the defaults leaves save-on-exit checked.
    commands.ToggleSaveOnExit();
    EXPECT_TRUE(Menus().Checked(MenuItem::SaveSettingsOnExit));
    EXPECT_TRUE(state.SaveOnExit);
    commands.SaveSettings();
    EXPECT_TRUE(std::filesystem::exists(directory / "wavedays.ini"));
    EXPECT_TRUE(port.messages.empty());

    // A plain file stands where the settings' folder would have to be made.
    std::ofstream(directory / "plain") << "x";
    // A second ChartCommands over the same state and port, so its message is added to the same
    // list; the folder to create sits under a regular file, and the system reports that as "Not a
    // directory".
    ChartCommands broken(state, port, clock, directory / "plain" / "wavedays.ini");
    broken.SaveSettings();
    // The reason is the system's own.
    const std::string file = (directory / "plain" / "wavedays.ini").string();
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0], "Save Settings|The settings could not be saved to\n" + file +
                                    "\nNot a directory.\nThe file that was there is unchanged.");

    // A settings file the user made read-only stays as it is, and the message says why.
    std::filesystem::permissions(
        directory / "wavedays.ini",
        std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    commands.SaveSettings();
    ASSERT_EQ(port.messages.size(), 2u);
    EXPECT_NE(port.messages[1].find("\nPermission denied.\n"), std::string::npos)
        << port.messages[1];
}

TEST_F(ChartCommandsTest, APendingPickLetsOnlyItsOwnToolbarCommandThrough) {
    state = test::ChartFor(2024, 5);
    commands.ShowMainCycles();
    // For each pending pick, every toolbar icon's action is enabled exactly when it is the pick's
    // own item.
    for (const auto& [analysis, own] :
         {std::pair{DayAnalysis::SimilarDays, MenuItem::SimilarDays},
          std::pair{DayAnalysis::Interpretation, MenuItem::Interpretations}}) {
        state.Analysis = analysis;
        for (const ToolbarIcon& icon : kToolbarIcons) {
            EXPECT_EQ(Menus().Enabled(icon.action), icon.action == own) << icon.action;
        }
        // The items no icon offers stay as they were.
        EXPECT_TRUE(Menus().Enabled(MenuItem::HelpIndex));
        EXPECT_TRUE(Menus().Enabled(MenuItem::Background));
    }
    // With no pick pending, navigation is enabled again.
    state.Analysis = DayAnalysis::None;
    EXPECT_TRUE(Menus().Enabled(MenuItem::NextMonth));
}

TEST(MenuViewRules, SlotFourShownDisablesFindClosestUntilMainCyclesOnly) {
    // With all curves shown, FindClosestMenu is off, but the picks and New stay enabled.
    AppState state = test::ChartFor(2024, 5);
    state.AllCurvesShown = true;
    MenuView menus = DeriveMenuView(state);
    EXPECT_FALSE(menus.Enabled(MenuItem::FindClosestMenu));
    // The picks stay open: their commands say to show the main three cycles.
    EXPECT_TRUE(menus.Enabled(MenuItem::SimilarDays));
    EXPECT_TRUE(menus.Enabled(MenuItem::Interpretations));
    EXPECT_TRUE(menus.Enabled(MenuItem::EntireYear));
    EXPECT_TRUE(menus.Enabled(MenuItem::New));
    state.AllCurvesShown = false;
    // Five flags with the first and the last clear: FindClosestMenu is enabled again.
    state.CurveShown = {false, true, true, true, false};
    menus = DeriveMenuView(state);
    EXPECT_TRUE(menus.Enabled(MenuItem::FindClosestMenu));
    EXPECT_TRUE(menus.Enabled(MenuItem::SimilarDays));
    EXPECT_TRUE(menus.Enabled(MenuItem::Interpretations));
    // The IChing family disables Interpretations and leaves FindClosestMenu enabled.
    SetCycleFamily(state, CycleFamily::IChing);
    menus = DeriveMenuView(state);
    EXPECT_FALSE(menus.Enabled(MenuItem::Interpretations));
    EXPECT_TRUE(menus.Enabled(MenuItem::FindClosestMenu));
}

TEST(MenuViewRules, SecondaryModeShowsItsOwnItemsAndNoSearch) {
    AppState state = test::ChartFor(2024, 5);
    // In secondary mode the secondary all-curves item is checked and visible, none of the three
    // named curves is checked, the main-cycle items are hidden and the search is disabled.
    state.Secondary = true;
    const MenuView menus = DeriveMenuView(state);
    EXPECT_TRUE(menus.Checked(MenuItem::AllSecondaryCurves) &&
                menus.Visible(MenuItem::AllSecondaryCurves));
    EXPECT_FALSE(menus.Checked(MenuItem::ShowPassion) || menus.Checked(MenuItem::ShowWisdom) ||
                 menus.Checked(MenuItem::ShowMastery));
    EXPECT_FALSE(menus.Visible(MenuItem::MainCyclesOnly) || menus.Visible(MenuItem::AllCurves));
    EXPECT_FALSE(menus.Enabled(MenuItem::FindClosestMenu));
}

}  // namespace
}  // namespace cyc
