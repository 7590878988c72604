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

ChartCommands::ChartCommands(AppState& state, ChartPort& port, const Clock& clock,
                             std::filesystem::path settingsFile)
    : state_(state), port_(port), clock_(clock), settingsFile_(std::move(settingsFile)) {}

void ChartCommands::New() {
    state_.RiskyDaysChecked = true;
    state_.ChartMonth.Year = kNoChartYear;
    port_.CalendarToToday();
    const Moment now = clock_.Now();
    state_.FirstBirth = {static_cast<std::int16_t>(now.year), static_cast<std::int16_t>(now.month),
                         static_cast<std::int16_t>(now.day), static_cast<std::int16_t>(now.hour)};
    port_.RefreshChart();
}

void ChartCommands::PrintHq() {
    if (!state_.HasChart()) return;
    port_.OpenWindow(ChartWindowId::PrintMonths);
}

void ChartCommands::PrinterSetup() {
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
    port_.RefreshChart();
}

void ChartCommands::Exit() {
    if (port_.AskYesNo(kExitTitle, kExitQuestion)) port_.CloseProgram();
}

void ChartCommands::Dates() {
    port_.OpenDateDialog(StartDateRun(state_, false));
}

void ChartCommands::OpenDateBook(int mode) {
    bookModeBefore_ = state_.DateBookMode;
    state_.DateBookMode = static_cast<std::int16_t>(mode);
    port_.OpenWindow(ChartWindowId::DateBook);
}

void ChartCommands::NextMonth() {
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
    state_.CalendarOpen = true;
    port_.OpenWindow(ChartWindowId::Calendar);
}

void ChartCommands::OpenEntireYear() {
    port_.OpenWindow(ChartWindowId::EntireYear);
}

void ChartCommands::FindGoodDays() {
    StartDaySearch(state_, port_, DayAnalysis::GoodDays);
}

void ChartCommands::FindBadDays() {
    StartDaySearch(state_, port_, DayAnalysis::BadDays);
}

void ChartCommands::FindSimilarDays() {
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

bool ChartCommands::RunMenuCommand(std::string_view name) {
    using Command = std::function<void(ChartCommands&)>;
    static const std::map<std::string_view, Command> kCommands = {
        {"Neww", &ChartCommands::New},
        {"printlarge", &ChartCommands::PrintHq},
        {"PrSet", &ChartCommands::PrinterSetup},
        {"PrII", &ChartCommands::PrintPicture},
        {"pri", &ChartCommands::CopyPicture},
        {"EntireYearPreview", &ChartCommands::OpenEntireYear},
        {"SaveSettings", &ChartCommands::SaveSettings},
        {"SaveIni", &ChartCommands::ToggleSaveOnExit},
        {"Exitit", &ChartCommands::Exit},
        {"Data", &ChartCommands::Dates},
        {"DBtake", [](ChartCommands& c) { c.OpenDateBook(1); }},
        {"DBview", [](ChartCommands& c) { c.OpenDateBook(2); }},
        {"DBadd", [](ChartCommands& c) { c.OpenDateBook(3); }},
        {"DBedit", [](ChartCommands& c) { c.OpenDateBook(5); }},
        {"DBdelete", [](ChartCommands& c) { c.OpenDateBook(4); }},
        {"Background", &ChartCommands::ChooseBackground},
        {"PhysCol", [](ChartCommands& c) { c.ChooseCurveColour(1); }},
        {"EmCol", [](ChartCommands& c) { c.ChooseCurveColour(2); }},
        {"IntCol", [](ChartCommands& c) { c.ChooseCurveColour(3); }},
        {"IntuiCol", [](ChartCommands& c) { c.ChooseCurveColour(4); }},
        {"AllCol", &ChartCommands::ChooseAllCurveColours},
        {"PSt", [](ChartCommands& c) { c.EditStyle(1); }},
        {"ESt", [](ChartCommands& c) { c.EditStyle(2); }},
        {"ISt", [](ChartCommands& c) { c.EditStyle(3); }},
        {"StGrid", [](ChartCommands& c) { c.EditStyle(4); }},
        {"AllSt", [](ChartCommands& c) { c.EditStyle(5); }},
        {"IntuiSt", [](ChartCommands& c) { c.EditStyle(6); }},
        {"Narrow", [](ChartCommands& c) { c.SetGrid(GridChoice::Narrow); }},
        {"Medium", [](ChartCommands& c) { c.SetGrid(GridChoice::Medium); }},
        {"Wide", [](ChartCommands& c) { c.SetGrid(GridChoice::Wide); }},
        {"NoGrid", [](ChartCommands& c) { c.SetGrid(GridChoice::None); }},
        {"CGrid", &ChartCommands::ChooseGridColour},
        {"NextM", &ChartCommands::NextMonth},
        {"PrevM", &ChartCommands::PreviousMonth},
        {"Calendar", &ChartCommands::OpenCalendar},
        {"EntireYear", &ChartCommands::OpenEntireYear},
        {"RDays", &ChartCommands::ToggleRiskyDays},
        {"Ampl", &ChartCommands::ToggleAmplitudes},
        {"Compat", &ChartCommands::ToggleCompatibility},
        {"Zodiak", &ChartCommands::ToggleZodiac},
        {"ShAll", &ChartCommands::ShowAllCurves},
        {"MainCycles", &ChartCommands::ShowMainCycles},
        {"ShPh", [](ChartCommands& c) { c.ToggleCurve(1); }},
        {"ShEm", [](ChartCommands& c) { c.ToggleCurve(2); }},
        {"ShInt", [](ChartCommands& c) { c.ToggleCurve(3); }},
        {"ShIntu", [](ChartCommands& c) { c.ToggleCurve(4); }},
        {"Sec", &ChartCommands::ShowAllSecondary},
        {"Passion", [](ChartCommands& c) { c.ToggleSecondaryCurve(1); }},
        {"Wisdom", [](ChartCommands& c) { c.ToggleSecondaryCurve(2); }},
        {"Mastery", [](ChartCommands& c) { c.ToggleSecondaryCurve(3); }},
        {"One", &ChartCommands::OnePerson},
        {"Two", &ChartCommands::TwoPersons},
        {"GoodDays", &ChartCommands::FindGoodDays},
        {"BadDays", &ChartCommands::FindBadDays},
        {"Similar_Day", &ChartCommands::FindSimilarDays},
        {"Interpretations", &ChartCommands::Interpretations},
        {"AdjustCycles", &ChartCommands::OpenAdjustCycles},
        {"ToolTips", &ChartCommands::ToggleToolTips},
        {"SecondaryB", &ChartCommands::ToggleSecondary},
        {"IChing", &ChartCommands::ToggleIChing},
        {"About", &ChartCommands::OpenAbout},
        {"AbBio", &ChartCommands::OpenReader},
        {"HelpIndex", &ChartCommands::OpenHelpIndex},
        {"DaysAhead", &ChartCommands::OpenDaysAhead},
        {"ExportFile", &ChartCommands::OpenExport},
        {"Reminders", &ChartCommands::OpenReminders},
    };
    const auto it = kCommands.find(name);
    if (it == kCommands.end()) return false;
    it->second(*this);
    return true;
}

void ChartCommands::ToolbarClick(int index) {
    // A pending similar-day pick or interpretation pick lets only its own icon through.
    if (state_.Analysis == DayAnalysis::SimilarDays && index != 12) return;
    if (state_.Analysis == DayAnalysis::Interpretation && index != 14) return;
    switch (index) {
        case 0:
            Exit();
            break;
        case 1:
            New();
            break;
        case 2:
            PrintHq();
            break;
        case 3:
            PreviousMonth();
            break;
        case 4:
            NextMonth();
            break;
        case 5:
            OpenCalendar();
            break;
        case 6:
        case 10:
            OnePerson();
            break;
        case 7:
        case 11:
            TwoPersons();
            break;
        case 8:
            Dates();
            break;
        case 9:
            OpenAbout();
            break;
        case 12:
            FindSimilarDays();
            break;
        case 13:
            OpenDateBook(1);
            break;
        case 14:
            Interpretations();
            break;
        default:
            break;
    }
}

}  // namespace cyc
