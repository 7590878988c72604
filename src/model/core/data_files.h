// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace cyc {

// The birth date book's file name; the settings file's is kSettingsFileName.
inline constexpr const char* kBirthListFileName = "birthdat.lst";

// The folder the process was started in, as far as it could be found out. A folder that
// was removed after the start, or one the process may not look into, is not readable.
struct CurrentFolder {
    std::filesystem::path path;
    bool readable = false;
    std::string problem;  // why it is not readable, for the user
};

// Where the settings file and the birth date book live. Both always share one folder.
struct DataFiles {
    enum class Place {
        CurrentFolder,  // the start folder already held one of them: the portable use
        DataFolder,     // the user's data folder for the program
        Nowhere,        // neither folder could be used; reads find nothing, writes fail
    };
    Place place = Place::Nowhere;
    std::filesystem::path folder;
    std::filesystem::path settings;
    std::filesystem::path birthList;
    std::filesystem::path dataFolder;  // the data location, whether in use or not
};

// The current folder holds the files when either of them is there; then both are used
// there, as a program carried around on a stick expects. Otherwise both live in
// `dataFolder` (the platform's data location for the program, which need not exist yet).
// An unreadable current folder counts as holding nothing. Without a data folder the
// files stay in a readable current folder.
DataFiles ChooseDataFiles(const CurrentFolder& current, const std::filesystem::path& dataFolder);

// The paragraph of the help texts that says where the files are, for this run.
std::string DataFilesHelp(const DataFiles& files);

// The process's current folder; never throws.
CurrentFolder CurrentFolderOfProcess();

// Makes the folder that `file` is to be written into, with any missing folders above it,
// each readable by its owner only. True when the folder is there afterwards. The data
// folder is made this way on the first save, not at start, so a program that is only
// looked at leaves nothing behind.
bool MakeFolderFor(const std::filesystem::path& file);
// The same, telling in `error` why the folder could not be made, as the system reported it.
bool MakeFolderFor(const std::filesystem::path& file, std::error_code& error);

}  // namespace cyc
