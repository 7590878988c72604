// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/core/data_files.h"

#include <system_error>
#include <vector>

#include "model/files/settings_file.h"

namespace cyc {
namespace {

namespace fs = std::filesystem;

// Any entry by that name counts, a dangling link included: somebody put it there.
bool Holds(const fs::path& folder, const char* name) {
    // symlink_status does not follow a link, so a link whose target is gone still counts. Any
    // error while looking, such as a folder that may not be searched, counts as no entry.
    std::error_code error;
    const fs::file_status status = fs::symlink_status(folder / name, error);
    return !error && status.type() != fs::file_type::not_found;
}

// Both files are put in the same folder. dataFolder is passed through unchanged, so the help text
// can name the data location even when the current folder is the one used.
DataFiles FilesIn(const fs::path& folder, DataFiles::Place place, const fs::path& dataFolder) {
    return {place, folder, SettingsFilePath(folder), folder / kBirthListFileName, dataFolder};
}

}  // namespace

DataFiles ChooseDataFiles(const CurrentFolder& current, const fs::path& dataFolder) {
    // An empty path counts as unusable even when marked readable, so a folder that could not be
    // found is never chosen.
    const bool currentUsable = current.readable && !current.path.empty();
    // The current folder wins only when it already holds one of the two files, which is the
    // portable use. If neither file is there, the data folder comes first.
    if (currentUsable &&
        (Holds(current.path, kSettingsFileName) || Holds(current.path, kBirthListFileName))) {
        return FilesIn(current.path, DataFiles::Place::CurrentFolder, dataFolder);
    }
    // The data folder is chosen even when it does not exist yet; MakeFolderFor creates it on the
    // first save.
    if (!dataFolder.empty()) return FilesIn(dataFolder, DataFiles::Place::DataFolder, dataFolder);
    if (currentUsable) return FilesIn(current.path, DataFiles::Place::CurrentFolder, dataFolder);
    // Only reached with an empty dataFolder and an unusable current folder. Place stays Nowhere,
    // the paths stay empty, and the help text says "(unknown on this system)".
    DataFiles nowhere;
    nowhere.dataFolder = dataFolder;
    return nowhere;
}

std::string DataFilesHelp(const DataFiles& files) {
    const std::string dataFolder = files.dataFolder.empty()
                                       ? std::string("(unknown on this system)")
                                       : files.dataFolder.string();
    std::string text =
        "Files:\n"
        "  wavedays.ini   the saved settings\n"
        "  birthdat.lst   the birth date book\n"
        "  Both are kept in the folder the program is started from when that folder\n"
        "  already holds either of them (the portable use); otherwise in the data folder\n"
        "  " +
        dataFolder + ", which is made on the first save.\n";
    // Both usable places name the folder in use. Nowhere has no folder to name.
    switch (files.place) {
        case DataFiles::Place::CurrentFolder:
        case DataFiles::Place::DataFolder:
            text += "  This run uses " + files.folder.string() + "\n";
            break;
        case DataFiles::Place::Nowhere:
            text += "  This run can use neither folder.\n";
            break;
    }
    return text;
}

CurrentFolder CurrentFolderOfProcess() {
    std::error_code error;
    fs::path path = fs::current_path(error);
    // current_path failed, so there is no path to report, only the system's message.
    if (error) return {{}, false, error.message()};
    const fs::file_status status = fs::status(path, error);
    if (error) return {path, false, error.message()};
    // The folder still resolves but is no longer a directory, for example after it was replaced by
    // a file.
    if (!fs::is_directory(status)) return {path, false, "it is no longer a folder"};
    return {path, true, {}};
}

bool MakeFolderFor(const fs::path& file) {
    std::error_code ignored;
    return MakeFolderFor(file, ignored);
}

bool MakeFolderFor(const fs::path& file, std::error_code& error) {
    const fs::path folder = file.parent_path();
    error.clear();
    // A bare file name has no parent part and is written into the current folder, so there is
    // nothing to make.
    if (folder.empty()) return true;
    if (fs::is_directory(folder, error)) return true;
    // The missing folders, from the top down.
    std::vector<fs::path> missing;
    // Walks upward and inserts each missing folder at the front, so the outermost comes first. For
    // a/b/c with only a present, missing becomes [a/b, a/b/c]. The walk also stops if exists
    // reports an error.
    for (fs::path step = folder; !step.empty() && !fs::exists(step, error);
         step = step.parent_path()) {
        missing.insert(missing.begin(), step);
        // A root is its own parent, which would otherwise loop forever.
        if (step == step.parent_path()) break;
    }
    for (const fs::path& step : missing) {
        // create_directory returns false without an error when the folder already exists, so only
        // a reported error is handled here.
        if (!fs::create_directory(step, error) && error) {
            std::error_code again;
            if (!fs::is_directory(step, again)) {
                // Made by nobody, or a file is in the way.
                if (fs::exists(step, again))
                    error = std::make_error_code(std::errc::not_a_directory);
                return false;
            }
            continue;  // somebody else made it in the meantime
        }
        std::error_code ignored;
        // owner_all with replace leaves read, write and search for the owner only. A failure here
        // does not stop the save.
        fs::permissions(step, fs::perms::owner_all, fs::perm_options::replace, ignored);
    }
    if (fs::is_directory(folder, error)) return true;
    // The folder can be missing without any error reported, so a reason is supplied.
    if (!error) error = std::make_error_code(std::errc::not_a_directory);
    return false;
}

}  // namespace cyc
