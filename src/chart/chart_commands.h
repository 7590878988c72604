#pragma once

#include <filesystem>
#include <string_view>

#include "chart/chart_port.h"
#include "core/app_state.h"
#include "core/clock.h"
#include "core/menu_state.h"

namespace cyc {

inline const std::string kExitTitle = "Exit Biorhythms?";
inline const std::string kExitQuestion = "        Are you sure?";

// The chart window's commands, Qt-free. Each changes the state and the menu state
// together and asks the port for whatever lies outside (redraw, dialogs, messages).
class ChartCommands {
public:
    ChartCommands(AppState& state, MenuState& menus, ChartPort& port, const Clock& clock,
                  std::filesystem::path settingsFile);

    void New();
    void Dates();
    void NextMonth();
    void PreviousMonth();
    void OnePerson();
    void TwoPersons();
    void SaveSettings();
    void ToggleSaveOnExit();
    void Exit();

    // Runs the command of a menu item by its control name; false when the name has no
    // command (yet).
    bool RunMenuCommand(std::string_view name);

    // A click on toolbar icon `index` (the Image1 index).
    void ToolbarClick(int index);

    const std::filesystem::path& SettingsFile() const { return settingsFile_; }

private:
    AppState& state_;
    MenuState& menus_;
    ChartPort& port_;
    const Clock& clock_;
    std::filesystem::path settingsFile_;
};

}  // namespace cyc
