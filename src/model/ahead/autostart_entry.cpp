// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/ahead/autostart_entry.h"

#include "model/core/data_files.h"
#include "model/core/file_replace.h"

namespace cyc {
namespace {

// An Exec argument in double quotes: the quote, backquote, dollar and backslash escaped
// inside the quotes, then every backslash doubled again for the key's string value, and
// a percent sign doubled so it is no field code.
std::string QuotedExecArgument(const std::string& argument) {
    std::string quoted = "\"";
    for (const char c : argument) {
        if (c == '\\') {
            quoted += "\\\\\\\\";
            continue;
        }
        if (c == '"' || c == '`' || c == '$') quoted += "\\\\";
        if (c == '%') quoted += '%';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

std::filesystem::path AutostartFolder(const char* xdgConfigHome, const char* home) {
    if (xdgConfigHome && *xdgConfigHome) {
        const std::filesystem::path config(xdgConfigHome);
        if (config.is_absolute()) return config / "autostart";
    }
    if (home && *home) return std::filesystem::path(home) / ".config" / "autostart";
    return {};
}

std::filesystem::path AutostartEntryPath(const std::filesystem::path& folder) {
    return folder / "cyclarium-tray.desktop";
}

std::string AutostartEntryText(const std::string& program) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Cyclarium\n"
           "Comment=Biorhythm charts, with reminders of risky days from the system tray\n"
           "Exec=" +
           QuotedExecArgument(program) + " " + kTrayOption +
           "\n"
           "Icon=cyclarium\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

bool WriteAutostartEntry(const std::filesystem::path& folder, const std::string& program,
                         std::error_code& error) {
    const std::filesystem::path file = AutostartEntryPath(folder);
    if (!MakeFolderFor(file)) {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
        return false;
    }
    return ReplaceFileWith(file, AutostartEntryText(program), error);
}

bool RemoveAutostartEntry(const std::filesystem::path& folder, std::error_code& error) {
    std::filesystem::remove(AutostartEntryPath(folder), error);
    return !error;
}

}  // namespace cyc
