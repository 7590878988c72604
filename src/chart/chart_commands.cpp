/*
 * Turns the chart window's menu and toolbar commands into changes of AppState and MenuState, then
 * asks the ChartPort to redraw, beep, show messages or open dialogs. RunMenuCommand maps menu
 * control names to the command methods, and ToolbarClick maps icon indexes to those same methods,
 * so both routes run the same code. The person-mode commands keep each item's enabled and checked
 * state and the toolbar icons' visibility in step with the state. The commands that change what is
 * shown end by asking for a redraw. Settings go to the file fixed at construction.
 */
#include "chart/chart_commands.h"

#include <functional>
#include <map>

#include "chart/month_navigation.h"
#include "core/settings_file.h"

namespace cyc {

ChartCommands::ChartCommands(AppState& state, MenuState& menus, ChartPort& port, const Clock& clock,
                             std::filesystem::path settingsFile)
    : state_(state), menus_(menus), port_(port), clock_(clock), settingsFile_(std::move(settingsFile)) {}

// Starts afresh: risky days on and checked, no month chosen (kNoChartYear), and the first birth
// set to the clock's current year, month, day and hour, each narrowed to int16.
void ChartCommands::New() {
    state_.RiskyDaysOn = 1;
    state_.RiskyDaysChecked = true;
    menus_.SetChecked("RDays", true);
    state_.MonthsToPrint = 0;
    state_.ChartMonth.Year = kNoChartYear;
    state_.CalendarOpenMode = 1;
    const Moment now = clock_.Now();
    state_.FirstBirth = {static_cast<std::int16_t>(now.year), static_cast<std::int16_t>(now.month),
                         static_cast<std::int16_t>(now.day), static_cast<std::int16_t>(now.hour)};
    port_.RefreshChart();
}

void ChartCommands::Dates() {
    state_.DateBookMode = 0;
    // The date dialog restarts at its first step. The counter that is reset depends on the mode:
    // the pair step when PersonMode is 2, the birth step otherwise.
    if (state_.PersonMode == 2) {
        state_.PairDialogStep = 0;
    } else {
        state_.BirthDialogStep = 0;
    }
    port_.OpenDateDialog();
}

void ChartCommands::NextMonth() {
    // StepToNextMonth decides whether the month may change; the chart is redrawn only when it
    // actually moved.
    if (StepToNextMonth(state_) == StepResult::Moved) port_.RefreshChart();
}

void ChartCommands::PreviousMonth() {
    // A refusal gets a beep and the kStartBeforeBirthTitle message and no redraw; Ignored does
    // nothing at all.
    switch (StepToPreviousMonth(state_)) {
        case StepResult::Moved: port_.RefreshChart(); break;
        case StepResult::Refused:
            port_.Beep();
            port_.ShowMessage(kStartBeforeBirthTitle, kPreviousMonthRefusal);
            break;
        case StepResult::Ignored: break;
    }
}

// Risky days return only if their menu item is still checked, and Findcl is enabled only once a
// month is chosen. Icons 6 and 11 show while 7 and 10 hide, the reverse of TwoPersons. With
// SecondaryMode 1, risky days, Compat, Findcl and AdjustCycles end disabled whatever was set
// above, so that block must come last.
void ChartCommands::OnePerson() {
    state_.PersonMode = 1;
    menus_.SetChecked("One", true);
    menus_.SetChecked("Two", false);
    menus_.SetEnabled("RDays", true);
    if (menus_.Checked("RDays")) state_.RiskyDaysOn = 1;
    menus_.SetEnabled("Compat", false);
    for (const char* item : {"Ampl", "Similar_Day", "Zodiak"}) menus_.SetEnabled(item, true);
    if (state_.ChartMonth.Year > kNoChartYear) menus_.SetEnabled("Findcl", true);
    menus_.iconVisible[7] = false;
    menus_.iconVisible[11] = true;
    menus_.iconVisible[10] = false;
    menus_.iconVisible[6] = true;
    if (state_.SecondaryMode == 1) {
        menus_.SetEnabled("RDays", false);
        state_.RiskyDaysOn = 0;
        for (const char* item : {"Compat", "Findcl", "AdjustCycles"}) menus_.SetEnabled(item, false);
    }
    port_.RefreshChart();
}

// Risky days go off and compatibility is enabled and checked, each menu item set together with its
// state flag. With SecondaryMode 1, compatibility is then unchecked and disabled again, along with
// Ampl, Findcl, Similar_Day and AdjustCycles.
void ChartCommands::TwoPersons() {
    state_.PersonMode = 2;
    menus_.SetChecked("One", false);
    menus_.SetChecked("Two", true);
    menus_.SetEnabled("RDays", false);
    state_.RiskyDaysOn = 0;
    menus_.SetEnabled("Compat", true);
    menus_.SetChecked("Compat", true);
    state_.CompatibilityOn = true;
    for (const char* item : {"Ampl", "Findcl", "Similar_Day"}) menus_.SetEnabled(item, false);
    menus_.SetEnabled("Zodiak", true);
    menus_.iconVisible[6] = false;
    menus_.iconVisible[10] = true;
    menus_.iconVisible[11] = false;
    menus_.iconVisible[7] = true;
    if (state_.SecondaryMode == 1) {
        menus_.SetEnabled("RDays", false);
        state_.RiskyDaysOn = 0;
        menus_.SetChecked("Compat", false);
        state_.CompatibilityOn = false;
        for (const char* item : {"Compat", "Ampl", "Findcl", "Similar_Day", "AdjustCycles"}) {
            menus_.SetEnabled(item, false);
        }
    }
    port_.RefreshChart();
}

void ChartCommands::SaveSettings() {
    // On failure the message names the file and says the old file is unchanged, which relies on
    // WriteSettings leaving it alone when it returns false.
    if (!WriteSettings(settingsFile_, state_, menus_)) {
        port_.ShowMessage("Save Settings", "The settings could not be saved to\n" +
                                               settingsFile_.string() +
                                               "\nThe file that was there is unchanged.");
    }
}

void ChartCommands::ToggleSaveOnExit() {
    // The SaveIni check follows the flag, so the menu shows the new value; the redraw then
    // reapplies the menu rules.
    state_.SaveOnExit = !state_.SaveOnExit;
    menus_.SetChecked("SaveIni", state_.SaveOnExit);
    port_.RefreshChart();
}

void ChartCommands::Exit() {
    // The program closes only if the user answers Yes.
    if (port_.AskYesNo(kExitTitle, kExitQuestion)) port_.CloseProgram();
}

bool ChartCommands::RunMenuCommand(std::string_view name) {
    using Command = void (ChartCommands::*)();
    // The table is built on the first call. An unknown name returns false, so the caller can tell
    // an item without a command from one that ran: "NextM" runs NextMonth and returns true.
    static const std::map<std::string_view, Command> kCommands = {
        {"Neww", &ChartCommands::New},
        {"Data", &ChartCommands::Dates},
        {"NextM", &ChartCommands::NextMonth},
        {"PrevM", &ChartCommands::PreviousMonth},
        {"One", &ChartCommands::OnePerson},
        {"Two", &ChartCommands::TwoPersons},
        {"SaveSettings", &ChartCommands::SaveSettings},
        {"SaveIni", &ChartCommands::ToggleSaveOnExit},
        {"Exitit", &ChartCommands::Exit},
    };
    const auto it = kCommands.find(name);
    if (it == kCommands.end()) return false;
    (this->*(it->second))();
    return true;
}

void ChartCommands::ToolbarClick(int index) {
    // A pending similar-day pick or interpretation pick lets only its own icon through.
    if (state_.SearchMode == 3 && index != 12) return;
    if (state_.SearchMode == 4 && index != 14) return;
    // Icons 6 and 10 both mean one person and 7 and 11 both mean two, matching the pairs the
    // person-mode commands show and hide. Index 12 or 14 passes the search-mode filter above but
    // does nothing here.
    switch (index) {
        case 0: Exit(); break;
        case 1: New(); break;
        case 3: PreviousMonth(); break;
        case 4: NextMonth(); break;
        case 6:
        case 10: OnePerson(); break;
        case 7:
        case 11: TwoPersons(); break;
        case 8: Dates(); break;
        default: break;  // print, calendar, book, searches and about open later windows
    }
}

}  // namespace cyc
