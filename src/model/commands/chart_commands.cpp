// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/commands/chart_commands.h"

#include <functional>
#include <map>

#include "model/book/book_modes.h"
#include "model/commands/date_steps.h"
#include "model/commands/day_pick.h"
#include "model/commands/month_navigation.h"
#include "model/core/file_replace.h"
#include "model/core/translate.h"
#include "model/files/settings_file.h"

namespace cyc {

// Carries out the chart window's menu commands on the shared AppState, which it holds by reference
// along with the port and the clock; it owns only the settings file path. Most commands change a
// state field and then ask the port to redraw or open a window. The month steps and day searches
// hand the work to helpers and turn their result into a redraw, a beep with a message, or nothing.
// RunMenuCommand looks a menu item up in a fixed table and calls the matching command, so a menu
// choice runs the same code as a direct call.
ChartCommands::ChartCommands(AppState& state, ChartPort& port, const Clock& clock,
                             std::filesystem::path settingsFile)
    : state_(state), port_(port), clock_(clock), settingsFile_(std::move(settingsFile)) {}

void ChartCommands::New() {
    state_.RiskyDaysChecked = true;
    // The chart is cleared by setting its year to kNoChartYear; the port's calendar reset is asked
    // only after that, so an open calendar sees no chart.
    state_.ChartMonth.Year = kNoChartYear;
    port_.CalendarToToday();
    const Moment now = clock_.Now();
    // The clock's moment is narrowed to the 16-bit birth fields, down to the hour; minutes are
    // dropped.
    state_.FirstBirth = {static_cast<std::int16_t>(now.year), static_cast<std::int16_t>(now.month),
                         static_cast<std::int16_t>(now.day), static_cast<std::int16_t>(now.hour)};
    // The redraw comes last, after every state change above.
    port_.RefreshChart();
}

void ChartCommands::PrintHq() {
    // Without a chart the command does nothing at all: no window and no message.
    if (!state_.HasChart()) return;
    port_.OpenWindow(ChartWindowId::PrintMonths);
}

void ChartCommands::PrinterSetup() {
    // The field takes whatever the dialog reports; after Cancel the port returns the orientation
    // chosen before, so the field keeps its value.
    state_.PrintLandscape = port_.SetUpPrinter();
}

void ChartCommands::PrintPicture() {
    port_.UseChartPicture(PictureUse::Print);
}

void ChartCommands::CopyPicture() {
    port_.UseChartPicture(PictureUse::Copy);
}

void ChartCommands::SaveSettings() {
    std::error_code error;
    // On failure, error carries the reason, which FailureReason turns into text for the message
    // next to the path; nothing is shown when the write succeeds.
    if (!WriteSettings(settingsFile_, state_, error)) {
        port_.ShowMessage(Translate("Message", "Save Settings"),
                          FillIn(Translate("Message",
                                           "The settings could not be saved to\n%1\n%2\n"
                                           "The file that was there is unchanged."),
                                 settingsFile_.string(), FailureReason(error)));
    }
}

void ChartCommands::ToggleSaveOnExit() {
    state_.SaveOnExit = !state_.SaveOnExit;
    // The flag flips on each call; the refresh follows so the window shows the new value.
    port_.RefreshChart();
}

void ChartCommands::Exit() {
    // Only a Yes answer reaches CloseProgram; No leaves the state and the window untouched.
    if (port_.AskYesNo(kExitTitle, kExitQuestion)) port_.CloseProgram();
}

void ChartCommands::Dates() {
    // The run starts from the state's current persons, marked as not taken from the book.
    port_.OpenDateDialog(StartDateRun(state_, false));
}

void ChartCommands::OpenDateBook(BookMode mode) {
    port_.OpenDateBook(mode);
}

void ChartCommands::NextMonth() {
    // StepToNextMonth decides the outcome: Moved redraws, Refused beeps and explains, and Ignored
    // does nothing, not even a redraw.
    switch (StepToNextMonth(state_)) {
        case StepResult::Moved:
            port_.RefreshChart();
            break;
        case StepResult::Refused:
            port_.Beep();
            port_.ShowMessage(kLastMonthTitle, kLastMonthMessage);
            break;
        case StepResult::Ignored:
            break;
    }
}

void ChartCommands::PreviousMonth() {
    // Same handling as NextMonth, but the refusal message is about a start before the birth.
    switch (StepToPreviousMonth(state_)) {
        case StepResult::Moved:
            port_.RefreshChart();
            break;
        case StepResult::Refused:
            port_.Beep();
            port_.ShowMessage(kStartBeforeBirthTitle, kPreviousMonthRefusal);
            break;
        case StepResult::Ignored:
            break;
    }
}

void ChartCommands::OpenCalendar() {
    // This is the only opening command here that also sets a state flag before asking for the
    // window.
    state_.CalendarOpen = true;
    port_.OpenWindow(ChartWindowId::Calendar);
}

void ChartCommands::OpenEntireYear() {
    port_.OpenWindow(ChartWindowId::EntireYear);
}

void ChartCommands::FindGoodDays() {
    // The search and anything it shows are left to StartDaySearch, which is given the port.
    StartDaySearch(state_, port_, DayAnalysis::GoodDays);
}

void ChartCommands::FindBadDays() {
    StartDaySearch(state_, port_, DayAnalysis::BadDays);
}

void ChartCommands::FindSimilarDays() {
    // Similar days and interpretations are both handed to helpers given the state and the port,
    // rather than opening a window here.
    ToggleSimilarDayPick(state_, port_);
}

void ChartCommands::Interpretations() {
    ToggleInterpretationPick(state_, port_);
}

void ChartCommands::OpenAdjustCycles() {
    port_.OpenWindow(ChartWindowId::AdjustCycles);
}

void ChartCommands::OpenAbout() {
    port_.OpenWindow(ChartWindowId::About);
}

void ChartCommands::OpenReader() {
    port_.OpenWindow(ChartWindowId::Reader);
}

void ChartCommands::OpenHelpIndex() {
    port_.OpenWindow(ChartWindowId::Help);
}

void ChartCommands::OpenExport() {
    port_.OpenWindow(ChartWindowId::Export);
}

void ChartCommands::OpenDaysAhead() {
    port_.OpenWindow(ChartWindowId::DaysAhead);
}

void ChartCommands::OpenReminders() {
    port_.OpenWindow(ChartWindowId::Reminders);
}

bool ChartCommands::RunMenuCommand(MenuItem item) {
    using Command = std::function<void(ChartCommands&)>;
    // The table is built once, on the first call, and shared by every ChartCommands object. Member
    // pointers and lambdas both fit std::function<void(ChartCommands&)>, because std::function
    // calls a member pointer with the object as its first argument. Some items share a command:
    // EntireYearPreview and EntireYear both reach OpenEntireYear, and PrintMonths reaches PrintHq.
    static const std::map<MenuItem, Command> kCommands = {
        {MenuItem::New, &ChartCommands::New},
        {MenuItem::PrintMonths, &ChartCommands::PrintHq},
        {MenuItem::PrinterSetup, &ChartCommands::PrinterSetup},
        {MenuItem::PrintChart, &ChartCommands::PrintPicture},
        {MenuItem::CopyChart, &ChartCommands::CopyPicture},
        {MenuItem::EntireYearPreview, &ChartCommands::OpenEntireYear},
        {MenuItem::SaveSettings, &ChartCommands::SaveSettings},
        {MenuItem::SaveSettingsOnExit, &ChartCommands::ToggleSaveOnExit},
        {MenuItem::Exit, &ChartCommands::Exit},
        {MenuItem::Dates, &ChartCommands::Dates},
        {MenuItem::BookTake, [](ChartCommands& c) { c.OpenDateBook(BookMode::Take); }},
        {MenuItem::BookView, [](ChartCommands& c) { c.OpenDateBook(BookMode::View); }},
        {MenuItem::BookAdd, [](ChartCommands& c) { c.OpenDateBook(BookMode::Add); }},
        {MenuItem::BookEdit, [](ChartCommands& c) { c.OpenDateBook(BookMode::Edit); }},
        {MenuItem::BookDelete, [](ChartCommands& c) { c.OpenDateBook(BookMode::Delete); }},
        {MenuItem::Background, &ChartCommands::ChooseBackground},
        {MenuItem::PhysicalColour, [](ChartCommands& c) { c.ChooseCurveColour(1); }},
        {MenuItem::EmotionalColour, [](ChartCommands& c) { c.ChooseCurveColour(2); }},
        {MenuItem::IntellectualColour, [](ChartCommands& c) { c.ChooseCurveColour(3); }},
        {MenuItem::IntuitionalColour, [](ChartCommands& c) { c.ChooseCurveColour(4); }},
        {MenuItem::AllColours, &ChartCommands::ChooseAllCurveColours},
        {MenuItem::PhysicalStyle, [](ChartCommands& c) { c.EditStyle(StyleTarget::Physical); }},
        {MenuItem::EmotionalStyle, [](ChartCommands& c) { c.EditStyle(StyleTarget::Emotional); }},
        {MenuItem::IntellectualStyle,
         [](ChartCommands& c) { c.EditStyle(StyleTarget::Intellectual); }},
        {MenuItem::GridStyle, [](ChartCommands& c) { c.EditStyle(StyleTarget::Grid); }},
        {MenuItem::AllStyles, [](ChartCommands& c) { c.EditStyle(StyleTarget::AllCurves); }},
        {MenuItem::IntuitionalStyle,
         [](ChartCommands& c) { c.EditStyle(StyleTarget::Intuitional); }},
        {MenuItem::NarrowGrid, [](ChartCommands& c) { c.SetGrid(GridChoice::Narrow); }},
        {MenuItem::MediumGrid, [](ChartCommands& c) { c.SetGrid(GridChoice::Medium); }},
        {MenuItem::WideGrid, [](ChartCommands& c) { c.SetGrid(GridChoice::Wide); }},
        {MenuItem::NoGrid, [](ChartCommands& c) { c.SetGrid(GridChoice::None); }},
        {MenuItem::GridColour, &ChartCommands::ChooseGridColour},
        {MenuItem::NextMonth, &ChartCommands::NextMonth},
        {MenuItem::PreviousMonth, &ChartCommands::PreviousMonth},
        {MenuItem::Calendar, &ChartCommands::OpenCalendar},
        {MenuItem::EntireYear, &ChartCommands::OpenEntireYear},
        {MenuItem::RiskyDays, &ChartCommands::ToggleRiskyDays},
        {MenuItem::Amplitudes, &ChartCommands::ToggleAmplitudes},
        {MenuItem::Compatibility, &ChartCommands::ToggleCompatibility},
        {MenuItem::ZodiacSign, &ChartCommands::ToggleZodiac},
        {MenuItem::AllCurves, &ChartCommands::ShowAllCurves},
        {MenuItem::MainCyclesOnly, &ChartCommands::ShowMainCycles},
        {MenuItem::ShowPhysical, [](ChartCommands& c) { c.ToggleCurve(1); }},
        {MenuItem::ShowEmotional, [](ChartCommands& c) { c.ToggleCurve(2); }},
        {MenuItem::ShowIntellectual, [](ChartCommands& c) { c.ToggleCurve(3); }},
        {MenuItem::ShowIntuitional, [](ChartCommands& c) { c.ToggleCurve(4); }},
        {MenuItem::AllSecondaryCurves, &ChartCommands::ShowAllSecondary},
        {MenuItem::ShowPassion, [](ChartCommands& c) { c.ToggleSecondaryCurve(1); }},
        {MenuItem::ShowWisdom, [](ChartCommands& c) { c.ToggleSecondaryCurve(2); }},
        {MenuItem::ShowMastery, [](ChartCommands& c) { c.ToggleSecondaryCurve(3); }},
        {MenuItem::OnePerson, &ChartCommands::OnePerson},
        {MenuItem::TwoPersons, &ChartCommands::TwoPersons},
        {MenuItem::GoodDays, &ChartCommands::FindGoodDays},
        {MenuItem::BadDays, &ChartCommands::FindBadDays},
        {MenuItem::SimilarDays, &ChartCommands::FindSimilarDays},
        {MenuItem::Interpretations, &ChartCommands::Interpretations},
        {MenuItem::AdjustCycles, &ChartCommands::OpenAdjustCycles},
        {MenuItem::ToolTips, &ChartCommands::ToggleToolTips},
        {MenuItem::SecondaryBiorhythms, &ChartCommands::ToggleSecondary},
        {MenuItem::IChingBiorhythms, &ChartCommands::ToggleIChing},
        {MenuItem::About, &ChartCommands::OpenAbout},
        {MenuItem::AboutBiorhythms, &ChartCommands::OpenReader},
        {MenuItem::HelpIndex, &ChartCommands::OpenHelpIndex},
        {MenuItem::DaysAhead, &ChartCommands::OpenDaysAhead},
        {MenuItem::Export, &ChartCommands::OpenExport},
        {MenuItem::Reminders, &ChartCommands::OpenReminders},
    };
    const auto it = kCommands.find(item);
    // Items absent from the table, such as menu headings, return false and change nothing.
    if (it == kCommands.end()) return false;
    // The object is passed at call time, which is what lets one static table serve every instance.
    it->second(*this);
    return true;
}

}  // namespace cyc
