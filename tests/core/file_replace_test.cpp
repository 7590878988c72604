// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/core/file_replace.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/scratch_folder.h"

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace cyc {
namespace {

namespace fs = std::filesystem;

// Reads in binary mode so that CR LF and NUL bytes come back unchanged.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Counts every entry in the folder, links and leftover temporaries included, so a test can show
// nothing extra stays behind.
int FilesIn(const fs::path& folder) {
    return static_cast<int>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

class FileReplaceTest : public ::testing::Test {
  protected:
    test::ScratchFolder scratch{"cyclarium-replace-"};
    fs::path file = scratch.Path() / "birthdat.lst";
};

TEST_F(FileReplaceTest, WritesTheBytesAndLeavesNothingElseBehind) {
    WriteAll(file, "old");
    // The length 11 is passed so that the NUL byte and what follows it are part of the string.
    ASSERT_TRUE(ReplaceFileWith(file, std::string("new\r\n\0bytes", 11)));
    EXPECT_EQ(ReadAll(file), std::string("new\r\n\0bytes", 11));
    EXPECT_EQ(FilesIn(scratch), 1);
}

TEST_F(FileReplaceTest, GivingUpKeepsTheOldFileAndSaysWhy) {
    WriteAll(file, "old");
    std::error_code error;
    // The writer callback writes part of the contents and returns false. ReplaceFile then returns
    // false with an error set, and the old file stays whole.
    EXPECT_FALSE(ReplaceFile(
        file,
        [](std::ostream& out) {
            out << "half";
            return false;
        },
        error));
    EXPECT_EQ(ReadAll(file), "old");
    EXPECT_EQ(FilesIn(scratch), 1);
    EXPECT_TRUE(error);
}

TEST_F(FileReplaceTest, AFolderIsRefusedWithTheSystemsReason) {
    fs::create_directory(file);
    std::error_code error;
    // A folder at the path is left as it is, and the error is the system's is_a_directory.
    EXPECT_FALSE(ReplaceFileWith(file, "x", error));
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_EQ(error, std::errc::is_a_directory);
}

#ifndef _WIN32

mode_t ModeOf(const fs::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0);
    // Keeps the permission bits together with setuid, setgid and sticky, and drops the file type.
    return info.st_mode & 07777;
}

TEST_F(FileReplaceTest, TheOldModeIsKeptAndANewFileGetsTheUsualMode) {
    WriteAll(file, "private");
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    ASSERT_TRUE(ReplaceFileWith(file, "still private"));
    EXPECT_EQ(ModeOf(file), 0600u);

    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_TRUE(ReplaceFileWith(file, "shared with the group"));
    EXPECT_EQ(ModeOf(file), 0640u);

    // A new file must get 0644 under umask 022, the mode an ordinary new file gets. The old umask
    // is put back before the assert, so a failure cannot leave it changed.
    const mode_t before = ::umask(022);
    const fs::path fresh = scratch.Path() / "wavedays.ini";
    const bool written = ReplaceFileWith(fresh, "new");
    ::umask(before);
    ASSERT_TRUE(written);
    EXPECT_EQ(ModeOf(fresh), 0644u);
}

// A file the user made read-only stays as it is, whoever runs the writer (root too, whom
// the system itself would let through), and the reason is the system's own.
TEST_F(FileReplaceTest, AReadOnlyFileIsRefusedAsCpRefusesIt) {
    const fs::path link = scratch.Path() / "link.lst";
    WriteAll(file, "kept");
    // A relative link beside the file lets the link case check its target's mode.
    fs::create_symlink(file.filename(), link);
    // Any mode without the owner's write bit is refused, including 0044, which others can read.
    // 0200, write-only for the owner, is replaced.
    const struct {
        mode_t mode;
        fs::path written;
        bool replaced;
    } cases[] = {
        {0444, file, false}, {0400, file, false},
        {0044, file, false}, {0444, link, false},  // the link's target is what counts
        {0644, file, true},  {0200, file, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + c.written.filename().string());
        WriteAll(file, "kept");
        ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
        std::error_code error;
        EXPECT_EQ(ReplaceFileWith(c.written, "new", error), c.replaced);
        // The mode goes back to 0600 before reading, since 0200 and 0044 leave the owner unable to
        // read the file.
        ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
        EXPECT_EQ(ReadAll(file), c.replaced ? "new" : "kept");
        if (!c.replaced) {
            EXPECT_EQ(error, std::errc::permission_denied);
            EXPECT_EQ(error.message(), "Permission denied");
        }
        // The two entries are the file and the link.
        EXPECT_EQ(FilesIn(scratch), 2) << "no temporary stays behind";
    }
}

TEST_F(FileReplaceTest, ALinkIsWrittenThroughAndStaysALink) {
    const fs::path target = scratch.Path() / "books" / "real.lst";
    fs::create_directory(target.parent_path());
    WriteAll(target, "old");
    fs::create_symlink(fs::path("books") / "real.lst", file);  // relative, as people make them
    // The write goes through the link: the target's contents change, the link stays a link, and
    // the books folder holds only the target afterwards.
    ASSERT_TRUE(ReplaceFileWith(file, "new"));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file)));
    EXPECT_EQ(ReadAll(target), "new");
    EXPECT_EQ(FilesIn(target.parent_path()), 1);
}

TEST_F(FileReplaceTest, DevicesAndPipesAreWrittenToNotReplaced) {
    // /dev/null is a character device, so it is written to in place and stays a device.
    ASSERT_TRUE(ReplaceFileWith("/dev/null", "gone"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    std::error_code error;
    // /dev/full fails every write with ENOSPC, which comes back as no_space_on_device.
    EXPECT_FALSE(ReplaceFileWith("/dev/full", "no room", error));  // a full disk, as a device
    EXPECT_EQ(error, std::errc::no_space_on_device) << error.message();
    EXPECT_TRUE(fs::is_character_file("/dev/full"));

    const fs::path pipe = scratch.Path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The reader is opened first and non-blocking, so this open returns at once and the writer
    // then finds a reader on the pipe.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_TRUE(ReplaceFileWith(pipe, "through the pipe"));
    char buffer[64] = {};
    const ssize_t got = ::read(reader, buffer, sizeof buffer);
    ::close(reader);
    EXPECT_EQ(std::string(buffer, got > 0 ? static_cast<std::size_t>(got) : 0), "through the pipe");
    EXPECT_TRUE(fs::is_fifo(pipe));
}

// A disk that fills up in the middle of the write: the file size limit makes the write
// fail half-way, as ENOSPC would. Run in a child, so the limit stays there.
TEST_F(FileReplaceTest, AWriteThatFailsHalfWayKeepsTheOldFileWhole) {
    WriteAll(file, "old contents");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::error_code error;
        // 100000 bytes cannot fit under the 4096-byte limit. Exit code 0 means the write failed
        // with file_too_large, 1 means a reported success, and 2 means any other error.
        const bool written = ReplaceFileWith(file, std::string(100000, 'x'), error);
        ::_exit(written ? 1 : error == std::errc::file_too_large ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: reported success, 2: not the system's reason";
    EXPECT_EQ(ReadAll(file), "old contents");
    EXPECT_EQ(FilesIn(scratch), 1);
}

TEST_F(FileReplaceTest, TemporariesOfKilledWritesAreRemovedAndOthersKept) {
    WriteAll(file, "old");
    // Temporaries are named after the file plus a hex run and .tmp. Only one that both has a hex
    // name and is two hours old is removed; a recent one, as during a write, and an old one with a
    // non-hex name both stay.
    const fs::path stale = scratch.Path() / "birthdat.lst.0123abcd.tmp";
    const fs::path fresh = scratch.Path() / "birthdat.lst.89ef.tmp";  // a write under way
    const fs::path foreign = scratch.Path() / "birthdat.lst.notours.tmp";
    for (const fs::path& each : {stale, fresh, foreign}) WriteAll(each, "left");
    const auto twoHoursAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
    fs::last_write_time(stale, twoHoursAgo);
    fs::last_write_time(foreign, twoHoursAgo);
    ASSERT_TRUE(ReplaceFileWith(file, "new"));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(fresh));
    EXPECT_TRUE(fs::exists(foreign));
}

#endif

TEST(ReplacementTemporaries, AreToldApartByTheirWholeName) {
    const fs::path file = "/data/wavedays.ini";
    struct Case {
        const char* name;
        bool ours;
    };
    // A temporary matches only the exact file name, a dot, 1 to 16 lowercase hex digits and .tmp.
    // Seventeen digits, no digits, upper case, another base name, an extra suffix and the bare
    // file name all fail.
    for (const Case& c :
         {Case{"wavedays.ini.1f.tmp", true}, Case{"wavedays.ini.0123456789abcdef.tmp", true},
          Case{"wavedays.ini.0123456789abcdef0.tmp", false}, Case{"wavedays.ini..tmp", false},
          Case{"wavedays.ini.1F.tmp", false}, Case{"other.ini.1f.tmp", false},
          Case{"wavedays.ini.1f.tmp.bak", false}, Case{"wavedays.ini", false}}) {
        EXPECT_EQ(IsReplacementTemporaryOf(file, c.name), c.ours) << c.name;
    }
}

}  // namespace
}  // namespace cyc
