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
#include "support/menu_items.h"

namespace cyc {
namespace {

// The commands of the View, Show and Options menus, driven without widgets.
class DisplayCommandsTest : public ::testing::Test {
  protected:
    // The commands run over state through the fake port; the path names a settings file that does
    // not exist. ApplyDefaults runs first, and the state is then replaced by a chart for May 2024.
    // Assigning to state keeps the same object that commands was given.
    DisplayCommandsTest()
        : clock(Moment{2026, 12, 13, 15}),
          commands(state, port, clock, "/nonexistent/wavedays.ini") {
        ApplyDefaults(state, clock, "/nonexistent/wavedays.ini");
        state = test::ChartFor(2024, 5);
    }

    // A failed ASSERT returns from Run only; the items after the failing one are skipped, but the
    // calling test goes on.
    void Run(std::initializer_list<MenuItem> items) {
        for (const MenuItem item : items) ASSERT_TRUE(commands.RunMenuCommand(item)) << item;
    }
    // The menu view is derived anew from state on every call, so each check sees the state as it
    // is at that moment.
    MenuView Menus() const { return DeriveMenuView(state); }

    AppState state;
    FixedClock clock;
    test::FakeChartPort port;
    ChartCommands commands;
};

// Every command gets a fresh state and a fresh port, so no command depends on what an earlier one
// changed.
TEST_F(DisplayCommandsTest, EveryMenuCommandOfTheTreeHasAHandler) {
    for (const MenuEntry& entry : ChartMenuTree()) {
        if (entry.kind != MenuEntryKind::Command) continue;
        AppState scratch = test::ChartFor(2024, 5);
        test::FakeChartPort scratchPort;
        ChartCommands scratchCommands(scratch, scratchPort, clock, "/nonexistent/x.ini");
        EXPECT_TRUE(scratchCommands.RunMenuCommand(entry.item)) << entry.name;
    }
}

TEST_F(DisplayCommandsTest, CheckingTheFourCurvesOneByOneEndsWithAllCurves) {
    Run({MenuItem::ShowPhysical, MenuItem::ShowEmotional, MenuItem::ShowIntellectual});
    EXPECT_FALSE(state.AllCurvesShown);
    EXPECT_TRUE(Menus().Checked(MenuItem::ShowPhysical) &&
                Menus().Checked(MenuItem::ShowEmotional) &&
                Menus().Checked(MenuItem::ShowIntellectual));
    // Checking the fourth curve collapses the four single checks into AllCurves: the single items
    // are unchecked and CurveShown slots 1 to 4 are cleared.
    Run({MenuItem::ShowIntuitional});
    EXPECT_TRUE(state.AllCurvesShown);
    EXPECT_TRUE(Menus().Checked(MenuItem::AllCurves));
    for (const MenuItem item : {MenuItem::ShowPhysical, MenuItem::ShowEmotional,
                                MenuItem::ShowIntellectual, MenuItem::ShowIntuitional})
        EXPECT_FALSE(Menus().Checked(item)) << item;
    for (int slot = 1; slot <= 4; ++slot) EXPECT_FALSE(state.CurveShown[slot]);
}

TEST_F(DisplayCommandsTest, MainCyclesEnablesFindClosestThatAllCurvesDisables) {
    // With all curves shown, Find closest starts disabled; showing the main cycles alone enables
    // it along with the two picks, and hides the fourth curve.
    EXPECT_FALSE(Menus().Enabled(MenuItem::FindClosestMenu));
    Run({MenuItem::MainCyclesOnly});
    for (const MenuItem item :
         {MenuItem::FindClosestMenu, MenuItem::SimilarDays, MenuItem::Interpretations})
        EXPECT_TRUE(Menus().Enabled(item));
    EXPECT_FALSE(state.CurveShown[4]);
}

TEST_F(DisplayCommandsTest, GridItemsAreExclusiveAndNoGridDisablesItsColourAndStyle) {
    const struct {
        MenuItem item;
        int spacing;
        int shown;
    } cases[] = {{MenuItem::MediumGrid, 4, 1},
                 {MenuItem::WideGrid, 7, 1},
                 {MenuItem::NoGrid, 7, 0},
                 {MenuItem::NarrowGrid, 2, 1}};
    // The cases run in order on one state: NoGrid keeps the spacing of 7 left by WideGrid and only
    // clears GridShown, and NarrowGrid then shows the grid again with spacing 2.
    for (const auto& c : cases) {
        Run({c.item});
        EXPECT_EQ(state.GridSpacing, c.spacing) << c.item;
        EXPECT_EQ(state.GridShown, c.shown == 1) << c.item;
        for (const MenuItem item :
             {MenuItem::NarrowGrid, MenuItem::MediumGrid, MenuItem::WideGrid, MenuItem::NoGrid}) {
            EXPECT_EQ(Menus().Checked(item), item == c.item) << c.item << " " << item;
        }
        EXPECT_EQ(Menus().Enabled(MenuItem::GridColour), c.shown == 1);
        EXPECT_EQ(Menus().Enabled(MenuItem::GridStyle), c.shown == 1);
    }
}

TEST_F(DisplayCommandsTest, TogglesFlipTheirFlagAndAmplitudesDoesNotRedraw) {
    Run({MenuItem::Amplitudes});
    EXPECT_TRUE(state.AmplitudesOn);
    EXPECT_EQ(port.refreshes, 0);
    // The risky days start out listed, so this first toggle turns them off.
    Run({MenuItem::RiskyDays});
    EXPECT_FALSE(state.RiskyDaysListed());
    EXPECT_FALSE(Menus().Checked(MenuItem::RiskyDays));
    Run({MenuItem::RiskyDays, MenuItem::ZodiacSign, MenuItem::Compatibility});
    EXPECT_TRUE(state.RiskyDaysListed());
    EXPECT_TRUE(state.ZodiacOn && Menus().Checked(MenuItem::ZodiacSign));
    EXPECT_TRUE(state.CompatibilityOn && Menus().Checked(MenuItem::Compatibility));
    // Four redraws: two from RiskyDays, one from ZodiacSign and one from Compatibility; Amplitudes
    // added none.
    EXPECT_EQ(port.refreshes, 4);
}

TEST_F(DisplayCommandsTest, EachCheckMarkToggledTwiceComesBackAndTheSettingsFileHoldsIt) {
    // Compatibility lives for the session only and is offered in two-person mode; the
    // others are records of the settings file.
    const struct {
        MenuItem item;
        bool stored;
        bool twoPersons;
    } cases[] = {
        {MenuItem::SaveSettingsOnExit, true, false}, {MenuItem::Amplitudes, true, false},
        {MenuItem::ZodiacSign, true, false},         {MenuItem::RiskyDays, true, false},
        {MenuItem::ToolTips, true, false},           {MenuItem::Compatibility, false, true}};
    for (const auto& c : cases) {
        // TwoPersons is run only for the Compatibility case, which is last, so no other case is
        // affected by the switch.
        if (c.twoPersons) Run({MenuItem::TwoPersons});
        const bool checked = Menus().Checked(c.item);
        const std::string saved = SettingsFileText(state);
        Run({c.item});
        EXPECT_NE(Menus().Checked(c.item), checked) << c.item;
        // A stored item changes the text of the settings file; Compatibility must leave it the
        // same.
        EXPECT_EQ(SettingsFileText(state) != saved, c.stored) << c.item;
        Run({c.item});
        EXPECT_EQ(Menus().Checked(c.item), checked) << c.item;
        // Toggling an item twice must restore the exact settings text, not just the check mark.
        EXPECT_EQ(SettingsFileText(state), saved) << c.item;
    }
}

TEST_F(DisplayCommandsTest, SecondaryModeInTwoPersonModeUnchecksCompatibility) {
    Run({MenuItem::TwoPersons});
    // Entering two-person mode checks Compatibility.
    ASSERT_TRUE(Menus().Checked(MenuItem::Compatibility));
    // Secondary mode unchecks and disables Compatibility and clears its flag, disables I-Ching,
    // and swaps AllCurves for the secondary items.
    Run({MenuItem::SecondaryBiorhythms});
    EXPECT_TRUE(state.Secondary);
    EXPECT_FALSE(Menus().Checked(MenuItem::Compatibility) ||
                 Menus().Enabled(MenuItem::Compatibility) || state.CompatibilityOn);
    EXPECT_FALSE(Menus().Enabled(MenuItem::IChingBiorhythms));
    EXPECT_FALSE(Menus().Visible(MenuItem::AllCurves));
    EXPECT_TRUE(Menus().Visible(MenuItem::AllSecondaryCurves) &&
                Menus().Visible(MenuItem::ShowMastery));
    // Leaving secondary mode enables Compatibility again, but leaves it unchecked.
    Run({MenuItem::SecondaryBiorhythms});
    EXPECT_TRUE(Menus().Enabled(MenuItem::Compatibility));
    EXPECT_FALSE(Menus().Checked(MenuItem::Compatibility));
    EXPECT_TRUE(Menus().Enabled(MenuItem::IChingBiorhythms));
    EXPECT_FALSE(Menus().Visible(MenuItem::AllSecondaryCurves));
}

TEST_F(DisplayCommandsTest, SecondaryChecksFollowThePrimaryOnesAndCollapse) {
    // With Physical and Intellectual checked, secondary mode checks Passion and Mastery but not
    // Wisdom, and unlists the risky days.
    Run({MenuItem::ShowPhysical, MenuItem::ShowIntellectual, MenuItem::SecondaryBiorhythms});
    EXPECT_TRUE(Menus().Checked(MenuItem::ShowPassion));
    EXPECT_FALSE(Menus().Checked(MenuItem::ShowWisdom));
    EXPECT_TRUE(Menus().Checked(MenuItem::ShowMastery));
    EXPECT_FALSE(state.RiskyDaysListed());
    // Wisdom completes the three secondary curves, which collapse into AllSecondaryCurves just as
    // the four primary curves collapse into AllCurves.
    Run({MenuItem::ShowWisdom});
    EXPECT_TRUE(Menus().Checked(MenuItem::AllSecondaryCurves));
    EXPECT_TRUE(state.AllSecondaryShown);
    EXPECT_FALSE(Menus().Checked(MenuItem::ShowPassion) || Menus().Checked(MenuItem::ShowWisdom) ||
                 Menus().Checked(MenuItem::ShowMastery));
}

TEST_F(DisplayCommandsTest, LeavingSecondaryModeShowsWhatThePrimaryItemsSay) {
    // Only one secondary curve is chosen, so AllSecondaryCurves is not checked when secondary mode
    // is left.
    Run({MenuItem::SecondaryBiorhythms, MenuItem::ShowPassion});  // one secondary curve chosen
    ASSERT_FALSE(state.AllSecondaryShown);
    Run({MenuItem::SecondaryBiorhythms});
    EXPECT_TRUE(Menus().Checked(MenuItem::AllCurves));
    EXPECT_TRUE(state.AllCurvesShown);
    EXPECT_TRUE(state.RiskyDaysListed());
}

TEST_F(DisplayCommandsTest, IChingRenamesShowsThreeAndRestoresAdjustedPeriods) {
    state.CyclePeriod[1] = 23.5;
    state.CyclePeriod[3] = 33.011806;
    // I-Ching mode sets CyclePeriod[1] to 43, renames the cycles and the menu captions, hides the
    // fourth curve, shows slots 1 to 3, and disables Secondary, AdjustCycles and the colour menu.
    Run({MenuItem::IChingBiorhythms});
    EXPECT_EQ(state.CyclePeriod[1], 43);
    EXPECT_EQ(state.CycleName[2], "S-Awareness");
    EXPECT_EQ(Menus().Item(MenuItem::ShowEmotional).caption, "  Sel&f-Awareness");
    EXPECT_EQ(Menus().Item(MenuItem::MainCyclesOnly).caption, "All 3 I-Ching &cycles");
    EXPECT_FALSE(Menus().Visible(MenuItem::AllCurves) ||
                 Menus().Visible(MenuItem::ShowIntuitional));
    EXPECT_FALSE(Menus().Checked(MenuItem::AllCurves) ||
                 Menus().Checked(MenuItem::ShowIntuitional));
    EXPECT_TRUE(state.CurveShown[1] && state.CurveShown[2] && state.CurveShown[3]);
    EXPECT_FALSE(Menus().Enabled(MenuItem::SecondaryBiorhythms) ||
                 Menus().Enabled(MenuItem::AdjustCycles) ||
                 Menus().Enabled(MenuItem::CurveColoursMenu));
    Run({MenuItem::IChingBiorhythms});
    EXPECT_EQ(state.CyclePeriod[1], 23.5);
    // The period is restored as a float widened to double, so it equals 33.011806 only after a
    // pass through single precision.
    EXPECT_EQ(state.CyclePeriod[3], static_cast<double>(33.011806f));
    EXPECT_EQ(Menus().Item(MenuItem::ShowPhysical).caption, "  &Physical");
    EXPECT_TRUE(Menus().Visible(MenuItem::AllCurves) && Menus().Visible(MenuItem::ShowIntuitional));
    EXPECT_FALSE(Menus().Checked(MenuItem::AllCurves));
}

TEST_F(DisplayCommandsTest, ColourDialogsCancelKeepsTheColourAndStillRedraws) {
    const Colour before = state.CurveColor[2];
    // No colour is queued, so the dialog counts as cancelled; the colour stays the same, yet one
    // redraw still happens.
    Run({MenuItem::EmotionalColour});
    EXPECT_EQ(state.CurveColor[2], before);
    EXPECT_EQ(port.refreshes, 1);
    // The queued colours are used in order, one per dialog: the first goes to the background and
    // the second to the grid.
    port.chosenColours = {MakeColour(1, 2, 3), MakeColour(4, 5, 6)};
    Run({MenuItem::Background});
    EXPECT_EQ(state.BackColor, MakeColour(1, 2, 3));
    Run({MenuItem::GridColour});
    EXPECT_EQ(state.GridColor, MakeColour(4, 5, 6));
}

TEST_F(DisplayCommandsTest, AllColoursAsksFourTimesAndGoesOnAfterACancel) {
    const PerSlot<Colour> before = state.CurveColor;
    // Four dialogs are opened, one per curve slot. The first takes the queued colour, and the
    // three cancels after it do not stop the remaining dialogs; one redraw follows at the end.
    port.chosenColours = {MakeColour(9, 9, 9)};  // the first is chosen, the rest cancelled
    Run({MenuItem::AllColours});
    EXPECT_EQ(port.colourDialogs.size(), 4u);
    EXPECT_EQ(state.CurveColor[1], MakeColour(9, 9, 9));
    EXPECT_EQ(state.CurveColor[4], before[4]);
    EXPECT_EQ(port.refreshes, 1);
}

TEST_F(DisplayCommandsTest, StyleItemsOpenTheStyleDialogForTheirTarget) {
    const struct {
        MenuItem item;
        StyleTarget target;
    } cases[] = {{MenuItem::PhysicalStyle, StyleTarget::Physical},
                 {MenuItem::EmotionalStyle, StyleTarget::Emotional},
                 {MenuItem::IntellectualStyle, StyleTarget::Intellectual},
                 {MenuItem::GridStyle, StyleTarget::Grid},
                 {MenuItem::AllStyles, StyleTarget::AllCurves},
                 {MenuItem::IntuitionalStyle, StyleTarget::Intuitional}};
    for (const auto& c : cases) {
        Run({c.item});
        ASSERT_FALSE(port.styleTargets.empty());
        // The port records each style target asked for; the last entry must be the target of the
        // item just run.
        EXPECT_EQ(port.styleTargets.back(), c.target) << c.item;
    }
}

TEST_F(DisplayCommandsTest, ToolTipsSwitchOffAndBackWithTheirOwnTexts) {
    Run({MenuItem::ToolTips});
    EXPECT_TRUE(state.ToolTipsOn);
    // With tool tips on, each icon has its own text with one leading space.
    EXPECT_EQ(Menus().IconToolTip(ToolbarIconId::Dates), " Enter Dates ");
    EXPECT_EQ(Menus().IconToolTip(ToolbarIconId::TwoPersonsOn), " Two Persons Mode ");
    EXPECT_EQ(Menus().IconToolTip(ToolbarIconId::SimilarDays), " Find Similar Days ");
    Run({MenuItem::ToolTips});
    // Turning tool tips off empties the first 14 entries of iconToolTip, while IconToolTip still
    // gives the Interpretations icon its two-space text; neither toggle causes a redraw.
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(Menus().iconToolTip[static_cast<std::size_t>(i)], "") << i;
    EXPECT_EQ(Menus().IconToolTip(ToolbarIconId::Interpretations), "  Biorhythms Interpretations ");
    EXPECT_EQ(port.refreshes, 0);
}

TEST_F(DisplayCommandsTest, SimilarDayPickNeedsTheMainCyclesAndTogglesTheCrosshair) {
    // With all curves shown, the pick is refused: one message explains what is needed and asks to
    // uncheck, and no analysis starts.
    Run({MenuItem::SimilarDays});
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_NE(port.messages[0].find("Similar Days|Program finds Similar Days"), std::string::npos);
    EXPECT_NE(port.messages[0].find(" \rPlease uncheck"), std::string::npos);
    EXPECT_EQ(state.Analysis, DayAnalysis::None);
    Run({MenuItem::MainCyclesOnly, MenuItem::SimilarDays});
    EXPECT_EQ(state.Analysis, DayAnalysis::SimilarDays);
    EXPECT_TRUE(Menus().Checked(MenuItem::SimilarDays));
    EXPECT_EQ(port.pointer, PointerShape::Crosshair);
    // While the pick is pending only its own command of those the toolbar offers is
    // enabled; the toolbar's icons share those commands' actions.
    for (const ToolbarIcon& icon : kToolbarIcons) {
        EXPECT_EQ(Menus().Enabled(icon.action), icon.action == MenuItem::SimilarDays)
            << icon.action;
    }
    EXPECT_TRUE(Menus().Enabled(MenuItem::HelpIndex));
    // Running the same command again ends the pick and restores the arrow pointer.
    Run({MenuItem::SimilarDays});
    EXPECT_EQ(state.Analysis, DayAnalysis::None);
    EXPECT_EQ(port.pointer, PointerShape::Arrow);
}

TEST_F(DisplayCommandsTest, InterpretationPickSharesTheFlagAndDoesNothingInOtherFamilies) {
    Run({MenuItem::MainCyclesOnly, MenuItem::Interpretations});
    EXPECT_EQ(state.Analysis, DayAnalysis::Interpretation);
    EXPECT_EQ(state.Analysis, DayAnalysis::Interpretation);
    // The interpretation pick uses the SimilarDays check mark, so running SimilarDays ends it
    // instead of starting a second pick.
    EXPECT_TRUE(Menus().Checked(MenuItem::SimilarDays));
    EXPECT_EQ(port.pointer, PointerShape::SizeAll);
    Run({MenuItem::SimilarDays});  // ends the pending pick instead of starting another
    EXPECT_EQ(state.Analysis, DayAnalysis::None);
    EXPECT_FALSE(Menus().Checked(MenuItem::SimilarDays));
    // In I-Ching mode Interpretations neither starts a pick nor shows a message.
    Run({MenuItem::IChingBiorhythms, MenuItem::Interpretations});
    EXPECT_EQ(state.Analysis, DayAnalysis::None);
    EXPECT_TRUE(port.messages.empty());
}

TEST_F(DisplayCommandsTest, WindowCommandsOpenTheirWindows) {
    const struct {
        MenuItem item;
        ChartWindowId window;
    } cases[] = {
        {MenuItem::AdjustCycles, ChartWindowId::AdjustCycles},
        {MenuItem::About, ChartWindowId::About},
        {MenuItem::AboutBiorhythms, ChartWindowId::Reader},
        {MenuItem::HelpIndex, ChartWindowId::Help},
        {MenuItem::EntireYear, ChartWindowId::EntireYear},
        {MenuItem::EntireYearPreview, ChartWindowId::EntireYear},
        {MenuItem::PrintMonths, ChartWindowId::PrintMonths},
        {MenuItem::Calendar, ChartWindowId::Calendar},
    };
    for (const auto& c : cases) {
        Run({c.item});
        // The port records each window that is opened; EntireYear and EntireYearPreview both open
        // the same year window, and Calendar also checks its menu item.
        EXPECT_EQ(port.opened.back(), c.window) << c.item;
    }
    EXPECT_TRUE(Menus().Checked(MenuItem::Calendar));
    const struct {
        MenuItem item;
        BookMode mode;
    } book[] = {{MenuItem::BookView, BookMode::View},
                {MenuItem::BookTake, BookMode::Take},
                {MenuItem::BookAdd, BookMode::Add},
                {MenuItem::BookEdit, BookMode::Edit},
                {MenuItem::BookDelete, BookMode::Delete}};
    for (const auto& b : book) {
        // Each book item passes its mode to the port and must leave the whole state equal to the
        // copy taken before.
        const AppState before = state;
        Run({b.item});
        ASSERT_FALSE(port.bookModes.empty()) << b.item;
        EXPECT_EQ(port.bookModes.back(), b.mode) << b.item;
        EXPECT_EQ(state, before) << "opening the book changes nothing yet: " << b.item;
    }
}

TEST_F(DisplayCommandsTest, PrintIconOpensPrintMonthsOnlyWithAChart) {
    Run({MenuItem::PrintMonths});
    EXPECT_EQ(port.opened.back(), ChartWindowId::PrintMonths);
    // kNoChartYear marks that there is no chart, so PrintMonths then opens nothing.
    state.ChartMonth.Year = kNoChartYear;
    const std::size_t opened = port.opened.size();
    Run({MenuItem::PrintMonths});
    EXPECT_EQ(port.opened.size(), opened);
}

TEST_F(DisplayCommandsTest, PrinterSetupSetsTheLandscapeFlagAndPictureItemsAskThePort) {
    // Printer setup copies the landscape choice from the port into PrintLandscape every time it
    // runs, and each run is counted.
    port.setUpLandscape = true;
    Run({MenuItem::PrinterSetup});
    EXPECT_TRUE(state.PrintLandscape);
    port.setUpLandscape = false;
    Run({MenuItem::PrinterSetup});
    EXPECT_FALSE(state.PrintLandscape);
    EXPECT_EQ(port.printerSetUps, 2);
    // Print and copy each ask the port to use the picture, and the uses are recorded in the order
    // they were run.
    Run({MenuItem::PrintChart, MenuItem::CopyChart});
    EXPECT_EQ(port.pictureUses, (std::vector<PictureUse>{PictureUse::Print, PictureUse::Copy}));
}

}  // namespace
}  // namespace cyc
