// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/core/program_help.h"

#include <algorithm>

namespace cyc {

// Reads the window program's command line and writes the texts it prints about itself.
// ReadProgramRequest and StartsInTray scan the whole argument list for exact matches, so where an
// option stands does not matter. ProgramHelpText appends the data-files part that DataFilesHelp
// gives, and UnreadableStartFolderNote chooses its ending from where the data files live.
ProgramRequest ReadProgramRequest(const std::vector<std::string>& args) {
    const auto has = [&args](const char* a, const char* b) {
        return std::any_of(args.begin(), args.end(),
                           [&](const std::string& arg) { return arg == a || arg == b; });
    };
    // Help is tested before version, so a line with both, such as `-v --help`, asks for help.
    if (has("--help", "-h")) return ProgramRequest::Help;
    if (has("--version", "-v")) return ProgramRequest::Version;
    return ProgramRequest::Run;
}

bool StartsInTray(const std::vector<std::string>& args) {
    // Only an argument exactly equal to "--tray" counts; "--tray=1" or "-tray" does not.
    return std::find(args.begin(), args.end(), "--tray") != args.end();
}

std::string ProgramHelpText(const DataFiles& files) {
    return "Usage: cyclarium [OPTIONS]\n"
           "Draws biorhythm charts in a window: the physical, emotional, intellectual and\n"
           "intuitional cycles of one or two persons for any month, with a calendar, a\n"
           "year view and searches for good and bad days. For charts without a window,\n"
           "see cyclarium-cli --help.\n\n"
           "Options:\n"
           "  -h, --help         show this help and end\n"
           "  -v, --version      show the version and end\n"
           "  --tray             start in the system tray, as the start at login does\n"
           "  -platform NAME     Qt's window system: xcb, wayland or offscreen\n"
           "  -style NAME        Qt's widget style, for example Fusion\n\n" +
           DataFilesHelp(files);
}

std::string UnreadableStartFolderNote(const std::string& reason, const DataFiles& files) {
    std::string note = "cyclarium: the folder it was started in cannot be read";
    if (!reason.empty()) note += " (" + reason + ")";
    // With no place for data files, the note says the settings cannot be saved instead of naming a
    // settings path.
    if (files.place == DataFiles::Place::Nowhere) {
        return note + "; starting with the original settings, which cannot be saved\n";
    }
    return note + "; starting with the settings in " + files.settings.string() + "\n";
}

}  // namespace cyc
