// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

// What the birth date book window adds, the command-line tool finds by name.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "mainwindow/chart_window.h"
#include "model/commands/message_presenter.h"
#include "model/core/calendar_names.h"
#include "model/core/clock.h"
#include "model/files/settings_file.h"
#include "support/menu_items.h"
#include "support/recorded_messages.h"
#include "ui/birth_book_window.h"

namespace cyc {
namespace {

// Exit code and captured output of one tool run.
struct CliRun {
    int code;
    std::string out;
    std::string err;
};

// The child keeps the test's own environment; only the working directory is set. Because the
// window's settings file lies in that folder, the tool keeps its book there too.
CliRun Cli(const QString& directory, const QStringList& args) {
    QProcess process;
    process.setWorkingDirectory(directory);
    process.start(QStringLiteral(CYCLARIUM_CLI), args);
    if (!process.waitForFinished(60000)) return {-1, "", "timed out"};
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

TEST(CliReadsBookWindow, ANameAddedInTheWindowIsFoundByTheTool) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const std::filesystem::path directory(scratch.path().toStdString());
    AppState state;
    FixedClock clock(Moment{2026, 12, 13, 15});
    EnglishCalendarNames names;
    test::RecordedMessages messages;
    // The window's settings file is put in the scratch folder, which is also where the tool later
    // starts.
    ChartWindow chart(state, clock, names, SettingsFilePath(directory), messages);
    chart.RefreshChartWindow();
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));

    chart.Action(MenuItem::BookAdd)->trigger();
    BirthBookWindow* book = chart.Book();
    ASSERT_NE(book, nullptr);
    // The name has an umlaut and ß. 29 February 1976 is a real leap day.
    book->NameBox()->setText(QStringLiteral("Jürgen Weiß"));
    book->Bar(DateRow::Year)->setValue(1976);
    book->Bar(DateRow::Month)->setValue(2);
    book->Bar(DateRow::Day)->setValue(29);
    book->Bar(DateRow::Hour)->setValue(3);
    QTest::mouseClick(book->OkButton(), Qt::LeftButton);
    // The book window closes only when OK accepted the entry. Otherwise the recorded messages
    // explain why.
    ASSERT_FALSE(book->isVisible()) << messages.AllShown();

    const QStringList report = {"report", "--month", "2026-12", "--json"};
    // Extra spaces and a different case still find the person.
    const CliRun byName = Cli(scratch.path(), report + QStringList{"--book", "  JÜRGEN weiß "});
    ASSERT_EQ(byName.code, 0) << byName.err;
    const CliRun byDate = Cli(scratch.path(), report + QStringList{"--birth", "1976-02-29T03"});
    ASSERT_EQ(byDate.code, 0) << byDate.err;
    // The same report, with the person named as the book names them.
    const std::string named = ",\"name\":\"Jürgen Weiß\"";
    std::string unnamed = byName.out;
    const auto name = unnamed.find(named);
    ASSERT_NE(name, std::string::npos) << byName.out;
    EXPECT_EQ(unnamed.erase(name, named.size()), byDate.out);
    // Letters without their diacritics do not match, so the lookup fails with code 2.
    EXPECT_EQ(Cli(scratch.path(), report + QStringList{"--book", "Jurgen Weiss"}).code, 2);
}

}  // namespace
}  // namespace cyc
