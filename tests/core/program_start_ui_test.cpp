// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

// The window program's start: which folder holds its files, and a start in a folder that
// is gone. The program itself runs as a child process, as a user starts it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/qt_data_folder.h"
#include "support/scratch_folder.h"

namespace cyc {
namespace {

namespace fs = std::filesystem;

class ProgramStart : public ::testing::Test {
  protected:
    void SetUp() override { fs::create_directories(root_ / "home"); }
    fs::path Home() const { return root_ / "home"; }
    fs::path DataFolder() const { return Home() / ".local" / "share" / "cyclarium"; }

    // The program run through a shell that first goes to `folder` and, when asked,
    // removes it, so that the program starts in a folder that is no longer there.
    void Start(QProcess& process, const fs::path& folder, bool removeFirst,
               const QStringList& args) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", QString::fromStdString(Home().string()));
        environment.remove("XDG_DATA_HOME");
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(environment);
        const QString script =
            removeFirst ? QStringLiteral("cd \"$1\" && rmdir \"$1\" && shift && exec \"$@\"")
                        : QStringLiteral("cd \"$1\" && shift && exec \"$@\"");
        process.start("/bin/sh",
                      QStringList{"-c", script, "sh", QString::fromStdString(folder.string()),
                                  QStringLiteral(CYCLARIUM_PROGRAM)} +
                          args);
        ASSERT_TRUE(process.waitForStarted());
    }

    test::ScratchFolder scratch_{"cyclarium-start-"};
    fs::path root_ = scratch_.Path();
};

TEST_F(ProgramStart, TheDataFolderIsLowerCaseUnderTheUsersHome) {
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    const QString oldName = QCoreApplication::applicationName();
    qputenv("HOME", QByteArray::fromStdString(Home().string()));
    qunsetenv("XDG_DATA_HOME");
    NameProgram();
    const fs::path folder = ProgramDataFolder();
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((root_ / "xdg").string()));
    const fs::path xdgFolder = ProgramDataFolder();
    qputenv("HOME", oldHome);
    if (oldData.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldData);
    QCoreApplication::setApplicationName(oldName);

    EXPECT_EQ(folder, DataFolder());
    EXPECT_EQ(xdgFolder, root_ / "xdg" / "cyclarium");
    EXPECT_FALSE(fs::exists(folder)) << "asking for the folder must not make it";
}

TEST_F(ProgramStart, HelpSaysWhichFolderThisStartUses) {
    const fs::path start = root_ / "start";
    fs::create_directories(start);
    QProcess process;
    Start(process, start, false, {"--help"});
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_NE(process.readAllStandardOutput().toStdString().find("This run uses " +
                                                                 DataFolder().string() + "\n"),
              std::string::npos);

    std::ofstream(start / "birthdat.lst") << "";
    Start(process, start, false, {"--help"});
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_NE(process.readAllStandardOutput().toStdString().find("This run uses " + start.string() +
                                                                 "\n"),
              std::string::npos);
}

TEST_F(ProgramStart, UnknownOptionsAreRefusedWithAPointerToHelp) {
    QProcess process;
    Start(process, root_, false, {"--bogus"});
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitCode(), 2);
    // Qt may add notes of its own before ours (a missing runtime folder, say).
    const std::string err = process.readAllStandardError().toStdString();
    EXPECT_NE(err.find("cyclarium: unknown option '--bogus'; try cyclarium --help\n"),
              std::string::npos)
        << err;
}

TEST_F(ProgramStart, AStartInARemovedFolderGoesOnWithTheDataFolder) {
    const fs::path gone = root_ / "gone";
    fs::create_directories(gone);
    QProcess process;
    Start(process, gone, true, {});
    // The note comes as the program starts; on a busy machine that may take a while, so it
    // is waited for rather than timed. Then the splash (two seconds) and the chart window,
    // which reads the settings, follow: the program must still be running after them.
    std::string err;
    const std::string note = "cyclarium: the folder it was started in cannot be read";
    for (int waited = 0; waited < 300 && err.find(note) == std::string::npos; ++waited) {
        if (process.waitForFinished(100)) break;
        err += process.readAllStandardError().toStdString();
    }
    process.waitForFinished(3000);
    const bool ended = process.state() == QProcess::NotRunning;
    err += process.readAllStandardError().toStdString();
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    EXPECT_FALSE(ended) << "exit code " << process.exitCode() << ": " << err;
    EXPECT_NE(err.find(note), std::string::npos) << err;
    EXPECT_NE(err.find("starting with the settings in " + (DataFolder() / "wavedays.ini").string()),
              std::string::npos)
        << err;
    EXPECT_FALSE(fs::exists(DataFolder())) << "only a save makes the data folder";
}

}  // namespace
}  // namespace cyc
