// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace cyc {

// The option that starts the program in the tray, as the autostart entry gives it.
inline constexpr const char* kTrayOption = "--tray";

// The desktop's autostart folder: $XDG_CONFIG_HOME/autostart when that names an absolute
// folder, else ~/.config/autostart. Empty when neither is known.
std::filesystem::path AutostartFolder(const char* xdgConfigHome, const char* home);

// The entry's file in that folder.
std::filesystem::path AutostartEntryPath(const std::filesystem::path& folder);

// A desktop entry that starts `program` in the tray when the user logs in, with the
// program's path quoted and escaped as desktop entries require.
std::string AutostartEntryText(const std::string& program);

// Writes or removes the entry. Removing one that is not there succeeds.
bool WriteAutostartEntry(const std::filesystem::path& folder, const std::string& program,
                         std::error_code& error);
bool RemoveAutostartEntry(const std::filesystem::path& folder, std::error_code& error);

}  // namespace cyc
