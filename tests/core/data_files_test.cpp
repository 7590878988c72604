// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/core/data_files.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "model/book/birth_list.h"
#include "model/core/app_state.h"
#include "model/files/settings_file.h"
#include "model/menus/menu_tree.h"
#include "model/menus/menu_view.h"
#include "support/scratch_folder.h"

namespace cyc {
namespace {

namespace fs = std::filesystem;
using Place = DataFiles::Place;

// Each test gets its own scratch root holding a start folder and a home folder. data_ lies under
// home_/.local/share/cyclarium and is left uncreated, since the tests check when it appears.
class DataFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        start_ = root_ / "start";
        home_ = root_ / "home";
        data_ = home_ / ".local" / "share" / "cyclarium";
        fs::create_directories(start_);
        fs::create_directories(home_);
    }
    void Touch(const fs::path& file) const { std::ofstream(file) << "x"; }

    // scratch_ is declared before root_, so it is built first and root_ can take its path.
    test::ScratchFolder scratch_{"cyclarium-files-"};
    fs::path root_ = scratch_.Path();
    fs::path start_, home_, data_;
};

// The start folder is chosen when it is readable and already holds the settings or the book file.
// With no data location, a readable start folder still serves; with neither, the place is Nowhere.
TEST_F(DataFilesTest, FilesStayInTheStartFolderOnlyWhenItAlreadyHoldsOne) {
    const struct {
        const char* what;
        const char* fileInStart;  // nullptr: the start folder holds neither
        bool startReadable;
        bool haveDataFolder;
        Place place;
    } cases[] = {
        {"settings here", kSettingsFileName, true, true, Place::CurrentFolder},
        {"book here", kBirthListFileName, true, true, Place::CurrentFolder},
        {"neither here", nullptr, true, true, Place::DataFolder},
        {"start folder unreadable", kSettingsFileName, false, true, Place::DataFolder},
        {"no data location", nullptr, true, false, Place::CurrentFolder},
        {"nothing usable", nullptr, false, false, Place::Nowhere},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The start folder is emptied for each case, so a file touched for an earlier case cannot
        // decide a later one.
        fs::remove_all(start_);
        fs::create_directories(start_);
        if (c.fileInStart) Touch(start_ / c.fileInStart);
        // The first argument gives the start folder, whether it can be read and a problem text. An
        // empty data path means there is no data location.
        const DataFiles files =
            ChooseDataFiles({start_, c.startReadable, {}}, c.haveDataFolder ? data_ : fs::path());
        EXPECT_EQ(files.place, c.place);
        const fs::path folder = c.place == Place::CurrentFolder ? start_
                                : c.place == Place::DataFolder  ? data_
                                                                : fs::path();
        EXPECT_EQ(files.folder, folder);
        // Both files always share the folder; nowhere means no file names at all.
        EXPECT_EQ(files.settings, folder.empty() ? fs::path() : folder / "wavedays.ini");
        EXPECT_EQ(files.birthList, folder.empty() ? fs::path() : folder / "birthdat.lst");
        EXPECT_EQ(files.dataFolder, c.haveDataFolder ? data_ : fs::path());
    }
    EXPECT_FALSE(fs::exists(data_)) << "choosing must not make the data folder";
}

// A link whose target does not exist still counts as the settings file being present in the start
// folder. The test is skipped where the system refuses to make links.
TEST_F(DataFilesTest, ALinkThatLeadsNowhereStillKeepsTheFilesHere) {
    std::error_code error;
    fs::create_symlink(root_ / "elsewhere.ini", start_ / kSettingsFileName, error);
    if (error) GTEST_SKIP() << "this system lets no ordinary user make a link: " << error.message();
    EXPECT_EQ(ChooseDataFiles({start_, true, {}}, data_).place, Place::CurrentFolder);
}

TEST_F(DataFilesTest, TheFirstSaveMakesThePrivateDataFolderAndLaterSavesUseIt) {
    const DataFiles files = ChooseDataFiles({start_, true, {}}, data_);
    ASSERT_EQ(files.place, Place::DataFolder);
    // Choosing makes nothing, so not even .local exists yet. The first WriteSettings creates the
    // data folder along with every missing parent.
    ASSERT_FALSE(fs::exists(data_.parent_path()));

    AppState state;
    ASSERT_TRUE(WriteSettings(files.settings, state));
    EXPECT_TRUE(fs::is_regular_file(data_ / "wavedays.ini"));
#ifndef _WIN32
    // Windows keeps no owner-only mode bits: a folder there takes the access list of the
    // user profile it is made in.
    for (const fs::path& made : {home_ / ".local", home_ / ".local" / "share", data_}) {
        // Masking with perms::all drops the special bits, leaving only read, write and execute for
        // the owner on each folder the save created.
        EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
    }
#endif
    ASSERT_TRUE(WriteBirthList(files.birthList, {MakeBirthRecord("Ada", {1815, 12, 10, 6})}));
    EXPECT_EQ(ReadBirthList(data_ / "birthdat.lst").records.size(), 1u);
    EXPECT_TRUE(fs::is_empty(start_)) << "nothing is written into the start folder";
}

TEST_F(DataFilesTest, ASaveFailsWhenTheDataFolderCannotBeMade) {
    // A plain file at home_/.local blocks making the folders below it, so both writers return
    // false instead of writing.
    Touch(home_ / ".local");  // a file where a folder has to go
    AppState state;
    EXPECT_FALSE(WriteSettings(data_ / kSettingsFileName, state));
    EXPECT_FALSE(WriteBirthList(data_ / kBirthListFileName, {}));
}

TEST_F(DataFilesTest, ARemovedStartFolderIsUnreadableAndTheDataFolderServes) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows does not let anyone remove a process's current folder";
#endif
    // The process is moved into a folder that is then deleted. The old current folder is restored
    // right after choosing, before the checks, so later tests do not run in a removed folder.
    const fs::path before = fs::current_path();
    const fs::path removed = root_ / "removed";
    fs::create_directories(removed);
    Touch(removed / kSettingsFileName);
    fs::current_path(removed);
    fs::remove_all(removed);
    const CurrentFolder current = CurrentFolderOfProcess();
    const DataFiles files = ChooseDataFiles(current, data_);
    fs::current_path(before);

    // The settings file touched there went with the folder. The unreadable current folder carries
    // a problem text, and the data folder is chosen.
    EXPECT_FALSE(current.readable);
    EXPECT_FALSE(current.problem.empty());
    EXPECT_EQ(files.place, Place::DataFolder);
    EXPECT_EQ(files.settings, data_ / "wavedays.ini");
}

TEST_F(DataFilesTest, TheHelpSaysWhereTheFilesAreThisRun) {
    // The help names both files and the folder this run uses. With neither a start folder nor a
    // data location, it says "neither".
    const std::string help = DataFilesHelp(ChooseDataFiles({start_, true, {}}, data_));
    EXPECT_NE(help.find("wavedays.ini"), std::string::npos);
    EXPECT_NE(help.find("birthdat.lst"), std::string::npos);
    EXPECT_NE(help.find("This run uses " + data_.string()), std::string::npos) << help;
    EXPECT_NE(DataFilesHelp(ChooseDataFiles({{}, false, {}}, {})).find("neither"),
              std::string::npos);
}

}  // namespace
}  // namespace cyc
