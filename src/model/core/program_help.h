// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>
#include <vector>

#include "model/core/data_files.h"

namespace cyc {

// What the window program's command line asks for. The program itself takes no options
// beyond help, version and --tray; Qt takes its own (-platform, -style) before anything else
// looks, so whatever is left over is a mistake.
enum class ProgramRequest { Run, Help, Version };

// Help or version anywhere on the line wins, as users expect of `cyclarium --help`.
ProgramRequest ReadProgramRequest(const std::vector<std::string>& args);

// Whether the line asks to start in the system tray (--tray), as the start at login does.
bool StartsInTray(const std::vector<std::string>& args);

// The text of `cyclarium --help`.
std::string ProgramHelpText(const DataFiles& files);

// The note on standard error when the start folder cannot be read: the program goes on
// with the data folder and says where its settings will go.
std::string UnreadableStartFolderNote(const std::string& reason, const DataFiles& files);

}  // namespace cyc
