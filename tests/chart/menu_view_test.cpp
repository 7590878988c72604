// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/commands/chart_commands.h"
#include "model/core/defaults.h"
#include "model/files/settings_file.h"
#include "model/menus/menu_tree.h"
#include "support/fake_chart_port.h"
#include "support/menu_items.h"
#include "support/scratch_folder.h"

namespace cyc {
namespace {

// Which cycle family the menu commands choose.
enum class Family { Primary, IChing, Secondary };
// Which curve commands Chosen runs before the other options.
enum class Curves { All, MainThree, FirstAndThird, IntuitionalOnly };

// One combination of options in the round-trip sweep.
struct Options {
    Family family;
    Persons persons;
    Curves curves;
    MenuItem grid;
    unsigned toggles;  // one bit for each item of kToggles
};

// Five toggles, so the bitmask in Options runs from 0 to 31.
const MenuItem kToggles[] = {MenuItem::RiskyDays, MenuItem::Amplitudes, MenuItem::ZodiacSign,
                             MenuItem::SaveSettingsOnExit, MenuItem::ToolTips};

// The options chosen as a user chooses them: menu commands after a start without a file.
AppState Chosen(const Options& o, const Clock& clock) {
    AppState state;
    ApplyDefaults(state, clock, "/nonexistent/wavedays.ini");
    // A fake port takes whatever chart actions the commands trigger.
    test::FakeChartPort port;
    ChartCommands commands(state, port, clock, "/nonexistent/wavedays.ini");
    switch (o.curves) {
        case Curves::All:
            commands.RunMenuCommand(MenuItem::AllCurves);
            break;
        case Curves::MainThree:
            commands.RunMenuCommand(MenuItem::MainCyclesOnly);
            break;
        // Two Show commands are run one after the other for this case.
        case Curves::FirstAndThird:
            commands.RunMenuCommand(MenuItem::ShowPhysical);
            commands.RunMenuCommand(MenuItem::ShowIntellectual);
            break;
        case Curves::IntuitionalOnly:
            commands.RunMenuCommand(MenuItem::ShowIntuitional);
            break;
    }
    commands.RunMenuCommand(o.grid);
    // Each set bit runs its toggle command once, in the order of kToggles.
    for (std::size_t bit = 0; bit < std::size(kToggles); ++bit) {
        if ((o.toggles >> bit) & 1U) commands.RunMenuCommand(kToggles[bit]);
    }
    // The persons and family commands run after all the options are set.
    if (o.persons == Persons::Two) commands.RunMenuCommand(MenuItem::TwoPersons);
    if (o.family == Family::IChing) commands.RunMenuCommand(MenuItem::IChingBiorhythms);
    if (o.family == Family::Secondary) commands.RunMenuCommand(MenuItem::SecondaryBiorhythms);
    return state;
}

// What a new start makes of `state`: the file keeps the options, not the persons shown,
// the family or secondary mode, nor compatibility; risky days are kept as the chart
// lists them, and tips switched on come back with the icons' designed texts.
AppState Restarted(const AppState& state) {
    AppState restarted = state;
    // The family is reset before SavedPrimaryPeriod is restored from a fresh state, so the
    // restored value is the one kept.
    SetCycleFamily(restarted, CycleFamily::Primary);
    const AppState fresh;
    restarted.SavedPrimaryPeriod = fresh.SavedPrimaryPeriod;
    restarted.PersonMode = Persons::One;
    restarted.Secondary = false;
    restarted.AllSecondaryShown = fresh.AllSecondaryShown;
    restarted.SecondaryCurveShown = fresh.SecondaryCurveShown;
    restarted.CompatibilityOn = false;
    // Risky days are kept only as far as the written state lists them.
    restarted.RiskyDaysChecked = state.RiskyDaysListed();
    restarted.ToolbarTips = state.ToolTipsOn ? IconTips::Designed : IconTips::Hidden;
    return restarted;
}

TEST(SettingsRoundTrip, EveryCombinationOfOptionsReadsBackAsWritten) {
    // A fixed clock makes the defaults of every read the same.
    const FixedClock clock(Moment{2024, 3, 9, 14});
    test::ScratchFolder scratch("cyclarium-roundtrip-");
    const std::filesystem::path file = scratch.Path() / "wavedays.ini";
    int combinations = 0;
    for (const Family family : {Family::Primary, Family::IChing, Family::Secondary}) {
        for (const Persons persons : {Persons::One, Persons::Two}) {
            for (const Curves curves :
                 {Curves::All, Curves::MainThree, Curves::FirstAndThird, Curves::IntuitionalOnly}) {
                for (const MenuItem grid : {MenuItem::NarrowGrid, MenuItem::MediumGrid,
                                            MenuItem::WideGrid, MenuItem::NoGrid}) {
                    // Every bitmask of the five toggles is tried for each combination of the other
                    // options.
                    for (unsigned toggles = 0; toggles < (1U << std::size(kToggles)); ++toggles) {
                        const Options o{family, persons, curves, grid, toggles};
                        const AppState written = Chosen(o, clock);
                        // The same file is overwritten on each pass.
                        ASSERT_TRUE(WriteSettings(file, written));
                        AppState read;
                        // The settings are read back the way a start reads them, through
                        // ApplyDefaults on the written file.
                        ApplyDefaults(read, clock, file);
                        SCOPED_TRACE(std::to_string(int(family)) + " " +
                                     std::to_string(int(persons)) + " " +
                                     std::to_string(int(curves)) + " " + EntryOf(grid).name + " " +
                                     std::to_string(toggles));
                        // The read state must write the same text as the written state.
                        ASSERT_EQ(SettingsFileText(read), SettingsFileText(written));
                        // The whole read state must match what a restart makes of the written
                        // state.
                        ASSERT_TRUE(read == Restarted(written));
                        ASSERT_TRUE(DeriveMenuView(read) == DeriveMenuView(Restarted(written)));
                        // Where the file keeps everything that shows, the menus come back
                        // exactly as they were.
                        if (family == Family::Primary && persons == Persons::One) {
                            ASSERT_TRUE(DeriveMenuView(read).Items() ==
                                        DeriveMenuView(written).Items());
                        }
                        ++combinations;
                    }
                }
            }
        }
    }
    // 3 × 2 × 4 × 4 × 32 = 3072 combinations.
    EXPECT_EQ(combinations, 3 * 2 * 4 * 4 * 32);
}

TEST(MenuViewTest, ExclusiveGroupsCarryAtMostOneMark) {
    AppState state;
    // The state is reused across cases; each case sets both grid fields before deriving the view.
    for (const std::int16_t spacing : {2, 4, 5, 7}) {
        for (const bool shown : {true, false}) {
            state.GridSpacing = spacing;
            state.GridShown = shown;
            const MenuView view = DeriveMenuView(state);
            for (const MenuGroup group : {MenuGroup::Persons, MenuGroup::Grid}) {
                int marks = 0;
                for (const MenuEntry& entry : ChartMenuTree()) {
                    if (entry.group == group) marks += view.Checked(entry.item) ? 1 : 0;
                }
                // Only a spacing that no item names leaves the grid group without a mark.
                EXPECT_EQ(marks, spacing == 5 && shown && group == MenuGroup::Grid ? 0 : 1)
                    << spacing << " " << shown;
            }
        }
    }
}

TEST(MenuViewTest, TipsAreDesignedUntilTheSettingsOrTheMenuSayOtherwise) {
    AppState state;
    // The default tips are the designed texts, such as " Enter Date ".
    EXPECT_EQ(DeriveMenuView(state).IconToolTip(ToolbarIconId::Dates), " Enter Date ");
    state.ToolbarTips = IconTips::Hidden;
    // Hidden tips give an empty text for Dates, while Interpretations still returns its text.
    EXPECT_EQ(DeriveMenuView(state).IconToolTip(ToolbarIconId::Dates), "");
    EXPECT_EQ(DeriveMenuView(state).IconToolTip(ToolbarIconId::Interpretations),
              "  Biorhythms Interpretations ");
    state.ToolbarTips = IconTips::MenuTexts;
    // Menu texts replace the designed ones, for example " Enter Dates " for Dates.
    EXPECT_EQ(DeriveMenuView(state).IconToolTip(ToolbarIconId::Dates), " Enter Dates ");
    EXPECT_EQ(DeriveMenuView(state).IconToolTip(ToolbarIconId::TwoPersonsOn), " Two Persons Mode ");
}

}  // namespace
}  // namespace cyc
