// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "model/commands/chart_port.h"
#include "model/core/app_state.h"
#include "model/core/clock.h"
#include "model/core/translate.h"
#include "model/menus/menu_item.h"

namespace cyc {

inline const std::string kExitTitle = CYC_TRANSLATABLE("Message", "Exit Biorhythms?");
inline const std::string kExitQuestion = CYC_TRANSLATABLE("Message", "        Are you sure?");

enum class GridChoice { Narrow, Medium, Wide, None };

// The chart window's commands, Qt-free. Each changes only the state (the menus show it)
// and asks the port for whatever lies outside (redraw, windows, messages).
class ChartCommands {
  public:
    ChartCommands(AppState& state, ChartPort& port, const Clock& clock,
                  std::filesystem::path settingsFile);

    // File
    void New();
    void PrintHq();
    void PrinterSetup();
    void PrintPicture();
    void CopyPicture();
    void SaveSettings();
    void ToggleSaveOnExit();
    void Exit();
    // Dates
    void Dates();
    void OpenDateBook(BookMode mode);
    // View
    void ChooseBackground();
    void ChooseCurveColour(int slot);
    void ChooseAllCurveColours();
    void ChooseGridColour();
    void EditStyle(StyleTarget target);
    void SetGrid(GridChoice choice);
    // Show
    void NextMonth();
    void PreviousMonth();
    void OpenCalendar();
    void OpenEntireYear();
    void ToggleRiskyDays();
    void ToggleAmplitudes();
    void ToggleCompatibility();
    void ToggleZodiac();
    void ShowAllCurves();
    void ShowMainCycles();
    void ToggleCurve(int slot);
    void ShowAllSecondary();
    void ToggleSecondaryCurve(int slot);
    // Options
    void OnePerson();
    void TwoPersons();
    void FindGoodDays();
    void FindBadDays();
    void FindSimilarDays();
    void Interpretations();
    void OpenAdjustCycles();
    void ToggleToolTips();
    void ToggleSecondary();
    void ToggleIChing();
    // Help
    void OpenAbout();
    void OpenReader();
    void OpenHelpIndex();
    void OpenDaysAhead();
    void OpenExport();
    void OpenReminders();

    // Runs the command of a menu item; false for a menu, which has none.
    bool RunMenuCommand(MenuItem item);

    const std::filesystem::path& SettingsFile() const { return settingsFile_; }

  private:
    AppState& state_;
    ChartPort& port_;
    const Clock& clock_;
    std::filesystem::path settingsFile_;
};

}  // namespace cyc
