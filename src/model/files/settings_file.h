// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "model/core/app_state.h"

namespace cyc {

inline constexpr const char* kSettingsFileName = "wavedays.ini";

// The settings file in `directory`.
std::filesystem::path SettingsFilePath(const std::filesystem::path& directory);

// The 38 lines of the settings file for the present state, each ending in CR LF.
std::string SettingsFileText(const AppState& state);

// Writes the settings file through a temporary file and a rename, so that a failed
// write leaves the old file whole. Returns false when the file could not be written.
bool WriteSettings(const std::filesystem::path& file, const AppState& state);
// The same, telling in `error` why nothing was written, as the system reported it.
bool WriteSettings(const std::filesystem::path& file, const AppState& state,
                   std::error_code& error);

// Reads the settings file into the state. A missing, short
// or damaged file leaves the defaults in force; nothing is reported.
void ReadSettings(const std::filesystem::path& file, AppState& state);

}  // namespace cyc
