// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/files/export_folder.h"

#include <fstream>

#include "model/core/data_files.h"
#include "model/core/file_replace.h"

namespace cyc {

std::string ReadExportFolder(const std::filesystem::path& dataFolder) {
    std::ifstream in(dataFolder / kExportFolderFileName, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

bool WriteExportFolder(const std::filesystem::path& dataFolder, const std::string& folder) {
    // A path with a line break in it cannot be kept in one line; the next export then
    // starts in the folder the dialog chooses itself.
    if (folder.empty() || folder.find_first_of("\r\n") != std::string::npos) return false;
    // On a first start the data folder may not exist yet.
    const std::filesystem::path file = dataFolder / kExportFolderFileName;
    return MakeFolderFor(file) && ReplaceFileWith(file, folder + "\n");
}

}  // namespace cyc
