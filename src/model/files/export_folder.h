// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <filesystem>
#include <string>

namespace cyc {

// The folder the last export went to is kept in a file of its own in the data folder, so
// that wavedays.ini keeps its format: one line, the folder's path in UTF-8.
inline constexpr const char* kExportFolderFileName = "export-folder.txt";

// The kept folder, or empty when there is no file or it holds no path.
std::string ReadExportFolder(const std::filesystem::path& dataFolder);

// Keeps `folder`; false when the file could not be written.
bool WriteExportFolder(const std::filesystem::path& dataFolder, const std::string& folder);

}  // namespace cyc
