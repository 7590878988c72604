// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

// File > Export from the chart, calendar and year windows, driven by keyboard and mouse;
// what it writes is read back by the programs people open such files with.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "mainwindow/chart_window.h"
#include "model/core/cycle_math.h"
#include "model/files/export_folder.h"
#include "model/files/ics_calendar.h"
#include "model/files/settings_file.h"
#include "support/chart_window_test.h"
#include "support/menu_items.h"
#include "support/recorded_messages.h"
#include "support/scratch_folder.h"
#include "ui/calendar_window.h"
#include "ui/export_dialog.h"
#include "ui/help_window.h"
#include "ui/picture_view_widget.h"
#include "ui/year_window.h"

namespace cyc {
namespace {

struct Ran {
    int code = -1;
    QString out;
    QString err;
};

// Runs a reader on a file; a reader that is not installed gives code -1.
Ran RunTool(const char* tool, const QStringList& args) {
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    Ran ran;
    if (program.isEmpty()) return ran;
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    ran.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    ran.out = QString::fromUtf8(process.readAllStandardOutput());
    ran.err = QString::fromUtf8(process.readAllStandardError());
    return ran;
}

// Debian's own interpreter, which python3-icalendar serves.
Ran Python(const char* script, const QString& file) {
    const char* python = QFileInfo::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    if (QString::fromLatin1(python).startsWith('/')) {
        QProcess process;
        process.start(QString::fromLatin1(python), {"-c", QString::fromLatin1(script), file});
        process.waitForFinished(60000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    return RunTool(python, {"-c", QString::fromLatin1(script), file});
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class ExportTest : public test::ChartWindowTest {
  protected:
    ExportTest() : ChartWindowTest("cyclarium-export-") {}

    // Opens the chart window on November 2024 for the default person, its file dialog
    // answered by `chosen`.
    ChartWindow& Open(const std::function<void(AppState&)>& prepare = {}) {
        return OpenChart(prepare, [this](ChartWindow& chart) {
            chart.SetExportFileChooser([this](QWidget*, const QString& path, const QString&) {
                offered.push_back(path);
                return chosen;
            });
        });
    }

    // Opens a menu with Alt and its access key, then the item with its access key.
    static void MenuKeys(QWidget* owner, Qt::Key menu, Qt::Key item) {
        owner->activateWindow();
        QVERIFY(QTest::qWaitFor([owner] { return QApplication::activeWindow() == owner; }));
        QTest::keyClick(owner, menu, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), item);
    }

    ExportDialog& Dialog() {
        ExportDialog* dialog = window->Export();
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return dialog->isVisible(); }));
        // Access keys reach the active window only.
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
        return *dialog;
    }

    static void Keys(QWidget& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == &dialog ? focus : &dialog, key, modifiers);
        // An access key clicks its button the way a mouse does, with a short press shown.
        if (modifiers & Qt::AltModifier) QTest::qWait(150);
    }

    // Types a number into the spin box that Alt and `key` reach.
    static void TypeNumber(QWidget& dialog, Qt::Key key, int value) {
        Keys(dialog, key, Qt::AltModifier);
        Keys(dialog, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QString::number(value));
    }

    // Presses Export with Alt+E and expects the file and the message that names it.
    void ExportWithKeys(ExportDialog& dialog, const std::filesystem::path& file) {
        chosen = QString::fromStdString(file.string());
        messages.shown.clear();
        Keys(dialog, Qt::Key_E, Qt::AltModifier);
        ASSERT_TRUE(std::filesystem::exists(file)) << messages.AllShown();
        EXPECT_FALSE(dialog.isVisible());
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_NE(messages.shown[0].find(file.string()), std::string::npos) << messages.shown[0];
    }

    std::filesystem::path Out(const char* name) const { return scratch.Path() / "out" / name; }

    QStringList offered;
    QString chosen;
};

void ExpectPng(const std::filesystem::path& file, QSize size) {
    QImage picture;
    ASSERT_TRUE(picture.load(QString::fromStdString(file.string()), "PNG"));
    EXPECT_EQ(picture.size(), size);
    // A drawing, not an empty picture: the curves and grid give it many colours.
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 7)
        for (int x = 0; x < picture.width(); x += 7) colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 3);
}

void ExpectSvg(const std::filesystem::path& file, int width) {
    const std::filesystem::path png = file.string() + ".png";
    const Ran ran = RunTool("rsvg-convert", {"-o", QString::fromStdString(png.string()),
                                             QString::fromStdString(file.string())});
    if (ran.code == -1) GTEST_SKIP() << "rsvg-convert missing";
    ASSERT_EQ(ran.code, 0) << ran.err.toStdString();
    QImage picture;
    ASSERT_TRUE(picture.load(QString::fromStdString(png.string())));
    EXPECT_EQ(picture.width(), width);
}

void ExpectPdf(const std::filesystem::path& file) {
    const std::filesystem::path root = file.string() + "-page";
    const Ran ran = RunTool("pdftoppm", {"-png", "-r", "30", QString::fromStdString(file.string()),
                                         QString::fromStdString(root.string())});
    if (ran.code == -1) GTEST_SKIP() << "pdftoppm missing";
    ASSERT_EQ(ran.code, 0) << ran.err.toStdString();
    QImage page;
    ASSERT_TRUE(page.load(QString::fromStdString(root.string() + "-1.png")));
    // One landscape A4 page.
    EXPECT_GT(page.width(), page.height());
}

// Each kind the chart window offers, chosen and exported with the keyboard alone, and
// opened by its reader.
TEST_F(ExportTest, TheChartExportsEachKindByKeyboard) {
    ChartWindow& w = Open();
    const QSize windowSize = w.View()->size();
    std::filesystem::create_directories(Out(""));

    MenuKeys(&w, Qt::Key_F, Qt::Key_E);
    ExportDialog& dialog = Dialog();
    EXPECT_TRUE(dialog.KindButton(ExportDialog::Kind::Picture)->isChecked());
    EXPECT_EQ(dialog.WidthBox()->value(), windowSize.width());
    EXPECT_EQ(dialog.HeightBox()->value(), windowSize.height());
    ExportWithKeys(dialog, Out("chart.png"));
    ExpectPng(Out("chart.png"), windowSize);
    // The file dialog started in the home folder with the chart's month in the name.
    ASSERT_EQ(offered.size(), 1);
    EXPECT_TRUE(offered[0].endsWith("/cyclarium-chart-2024-11.png")) << offered[0].toStdString();

    // A print-quality PNG has twice the pixels.
    MenuKeys(&w, Qt::Key_F, Qt::Key_E);
    Keys(Dialog(), Qt::Key_Q, Qt::AltModifier);
    EXPECT_TRUE(dialog.PrintQualityCheck()->isChecked());
    ExportWithKeys(dialog, Out("chart-print.png"));
    ExpectPng(Out("chart-print.png"), windowSize * 2);
    // The next export starts in the folder of the last one.
    EXPECT_TRUE(offered.last().startsWith(QString::fromStdString(Out("").string())))
        << offered.last().toStdString();

    // SVG at a size typed in.
    MenuKeys(&w, Qt::Key_F, Qt::Key_E);
    Keys(Dialog(), Qt::Key_F, Qt::AltModifier);
    Keys(dialog, Qt::Key_Down);
    EXPECT_EQ(dialog.FormatBox()->currentIndex(), 1);
    TypeNumber(dialog, Qt::Key_W, 900);
    TypeNumber(dialog, Qt::Key_H, 600);
    EXPECT_EQ(dialog.WidthBox()->value(), 900);
    ExportWithKeys(dialog, Out("chart.svg"));
    ExpectSvg(Out("chart.svg"), 900);

    // PDF: one A4 page, so the size is not asked.
    MenuKeys(&w, Qt::Key_F, Qt::Key_E);
    Keys(Dialog(), Qt::Key_F, Qt::AltModifier);
    Keys(dialog, Qt::Key_Down);
    EXPECT_FALSE(dialog.WidthBox()->isEnabled());
    ExportWithKeys(dialog, Out("chart.pdf"));
    ExpectPdf(Out("chart.pdf"));

    // The risky days of the next three months, from this month on.
    MenuKeys(&w, Qt::Key_F, Qt::Key_E);
    Keys(Dialog(), Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(dialog.KindButton(ExportDialog::Kind::Calendar)->isChecked());
    TypeNumber(dialog, Qt::Key_M, 3);
    ExportWithKeys(dialog, Out("days.ics"));
    const std::vector<CriticalDay> expected = CriticalDaysOfMonths(state, 2026, 12, 3);
    ASSERT_FALSE(expected.empty());
    const Ran ics = Python(
        "import sys, icalendar\n"
        "cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
        "for e in cal.walk('VEVENT'):\n"
        "    print(e.decoded('DTSTART').isoformat(), e['SUMMARY'])\n",
        QString::fromStdString(Out("days.ics").string()));
    if (ics.err.contains("No module named 'icalendar'")) GTEST_SKIP() << "python3-icalendar";
    ASSERT_EQ(ics.code, 0) << ics.err.toStdString();
    const QStringList events = ics.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(events.size(), static_cast<qsizetype>(expected.size()));
    EXPECT_TRUE(events.first().startsWith("2026-12-")) << events.first().toStdString();
    EXPECT_TRUE(events.last().startsWith("2027-02-")) << events.last().toStdString();

    // The values of the month shown.
    MenuKeys(&w, Qt::Key_F, Qt::Key_E);
    Keys(Dialog(), Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(dialog.KindButton(ExportDialog::Kind::Values)->isChecked());
    ExportWithKeys(dialog, Out("values.csv"));
    const Ran csv = Python(
        "import sys, csv\n"
        "rows = list(csv.reader(open(sys.argv[1], newline='')))\n"
        "print(len(rows), len(rows[0]), '|'.join(rows[0]))\n"
        "for row in rows[1:]:\n"
        "    assert len(row) == len(rows[0])\n"
        "    print(row[0], ' '.join('%.4f' % float(v) for v in row[1:]))\n",
        QString::fromStdString(Out("values.csv").string()));
    ASSERT_EQ(csv.code, 0) << csv.err.toStdString();
    const QStringList lines = csv.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 31);
    EXPECT_EQ(lines[0].toStdString(), "31 5 Date|Physical|Emotional|Intellectual|Intuitional");
    char fifth[128];
    std::snprintf(
        fifth, sizeof fifth, "2024-11-05 %.4f %.4f %.4f %.4f",
        PlottedValue(state, 1, Person::First, 4), PlottedValue(state, 2, Person::First, 4),
        PlottedValue(state, 3, Person::First, 4), PlottedValue(state, 4, Person::First, 4));
    EXPECT_EQ(lines[5].toStdString(), fifth);

    // The folder is kept in a file of its own; the settings file is not written.
    EXPECT_EQ(ReadExportFolder(scratch.Path()), Out("").parent_path().string());
    EXPECT_FALSE(std::filesystem::exists(SettingsFilePath(scratch.Path())));
}

// The calendar and the year window export their pictures the same way.
TEST_F(ExportTest, TheCalendarAndTheYearExportTheirPicturesByKeyboard) {
    ChartWindow& w = Open();
    std::filesystem::create_directories(Out(""));

    w.Action(MenuItem::Calendar)->trigger();
    CalendarWindow* calendar = w.Calendar();
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(calendar));
    MenuKeys(calendar, Qt::Key_C, Qt::Key_T);
    ExportDialog& dialog = Dialog();
    EXPECT_EQ(dialog.parentWidget(), calendar);
    // A picture only: the chart window has the calendar file and the values.
    EXPECT_FALSE(dialog.KindButton(ExportDialog::Kind::Calendar)->isVisible());
    EXPECT_FALSE(dialog.KindButton(ExportDialog::Kind::Values)->isVisible());
    ExportWithKeys(dialog, Out("calendar.png"));
    ExpectPng(Out("calendar.png"), calendar->View()->size());
    MenuKeys(calendar, Qt::Key_C, Qt::Key_T);
    Keys(Dialog(), Qt::Key_F, Qt::AltModifier);
    Keys(*w.Export(), Qt::Key_Down);
    ExportWithKeys(*w.Export(), Out("calendar.svg"));
    ExpectSvg(Out("calendar.svg"), calendar->View()->width());
    calendar->close();

    w.Action(MenuItem::EntireYear)->trigger();
    YearWindow* year = w.Year();
    ASSERT_NE(year, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(year));
    MenuKeys(year, Qt::Key_E, Qt::Key_T);
    EXPECT_EQ(Dialog().parentWidget(), year);
    Keys(*w.Export(), Qt::Key_F, Qt::AltModifier);
    Keys(*w.Export(), Qt::Key_End);
    ExportWithKeys(*w.Export(), Out("year.pdf"));
    ExpectPdf(Out("year.pdf"));
    // PDF is still chosen, but the name asks for a PNG.
    MenuKeys(year, Qt::Key_E, Qt::Key_T);
    EXPECT_EQ(Dialog().FormatBox()->currentIndex(), 2);
    ExportWithKeys(Dialog(), Out("year.png"));
    ExpectPng(Out("year.png"), year->Picture().deviceIndependentSize().toSize());
}

// The same with the mouse: the menu, the kind and the button.
TEST_F(ExportTest, TheValuesExportByMouse) {
    ChartWindow& w = Open();
    std::filesystem::create_directories(Out(""));
    QMenuBar* bar = w.menuBar();
    QAction* file = w.Action(MenuItem::FileMenu);
    ASSERT_NE(file, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file).center());
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->actionGeometry(w.Action(MenuItem::Export)).center());
    ExportDialog& dialog = Dialog();
    QRadioButton* values = dialog.KindButton(ExportDialog::Kind::Values);
    QTest::mouseClick(values, Qt::LeftButton, {}, QPoint(5, values->height() / 2));
    EXPECT_TRUE(values->isChecked());
    chosen = QString::fromStdString(Out("mouse").string());
    QTest::mouseClick(dialog.ExportButton(), Qt::LeftButton);
    // A name without an ending gets the kind's.
    EXPECT_TRUE(std::filesystem::exists(Out("mouse.csv"))) << messages.AllShown();
    EXPECT_EQ(Read(Out("mouse.csv")).substr(0, 5), "Date,");
}

// Replacing asks first; No keeps the old file and the dialog. A file that cannot be written
// is said, leaves no file behind, and the dialog stays for another try.
TEST_F(ExportTest, ReplacingAsksAndAFailureIsSaidAndLeavesNoFile) {
    ChartWindow& w = Open();
    std::filesystem::create_directories(Out(""));
    { std::ofstream(Out("old.csv")) << "keep me"; }

    MenuKeys(&w, Qt::Key_F, Qt::Key_E);
    ExportDialog& dialog = Dialog();
    Keys(dialog, Qt::Key_S, Qt::AltModifier);
    chosen = QString::fromStdString(Out("old.csv").string());
    messages.answerYes = false;
    Keys(dialog, Qt::Key_E, Qt::AltModifier);
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_NE(messages.asked[0].find("already exists"), std::string::npos);
    EXPECT_EQ(Read(Out("old.csv")), "keep me");
    EXPECT_TRUE(dialog.isVisible());

    messages.answerYes = true;
    Keys(dialog, Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(Read(Out("old.csv")).substr(0, 5), "Date,");
    EXPECT_FALSE(dialog.isVisible());

    // A folder that does not exist.
    MenuKeys(&w, Qt::Key_F, Qt::Key_E);
    const std::filesystem::path missing = scratch.Path() / "gone" / "chart.png";
    chosen = QString::fromStdString(missing.string());
    messages.shown.clear();
    Keys(Dialog(), Qt::Key_E, Qt::AltModifier);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("could not be written"), std::string::npos)
        << messages.shown[0];
    EXPECT_NE(messages.shown[0].find(missing.string()), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(missing.parent_path()));
    EXPECT_TRUE(w.Export()->isVisible());

    // A PNG of gigabytes is refused before it is drawn.
    TypeNumber(*w.Export(), Qt::Key_W, 10000);
    TypeNumber(*w.Export(), Qt::Key_H, 8000);
    Keys(*w.Export(), Qt::Key_Q, Qt::AltModifier);
    chosen = QString::fromStdString(Out("huge.png").string());
    messages.shown.clear();
    Keys(*w.Export(), Qt::Key_E, Qt::AltModifier);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("320 million pixels is too large"), std::string::npos)
        << messages.shown[0];
    EXPECT_FALSE(std::filesystem::exists(Out("huge.png")));

    // Cancel in the file dialog writes nothing and keeps the export dialog.
    chosen.clear();
    messages.shown.clear();
    Keys(*w.Export(), Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(w.Export()->isVisible());
    Keys(*w.Export(), Qt::Key_Escape);
    EXPECT_FALSE(w.Export()->isVisible());
}

// The risky days are listed for one person: with two the choice is there but off, and says why.
TEST_F(ExportTest, TwoPersonsHaveNoRiskyDaysToExport) {
    ChartWindow& w = Open([](AppState& s) {
        s.PersonMode = Persons::Two;
        s.SecondBirth = {1971, 4, 2, 20};
        s.SecondBirthEntered = true;
        SetChartMonth(s, 2024, 11);
    });
    MenuKeys(&w, Qt::Key_F, Qt::Key_E);
    ExportDialog& dialog = Dialog();
    EXPECT_FALSE(dialog.KindButton(ExportDialog::Kind::Calendar)->isEnabled());
    EXPECT_TRUE(dialog.KindButton(ExportDialog::Kind::Values)->isEnabled());
    std::filesystem::create_directories(Out(""));
    Keys(dialog, Qt::Key_S, Qt::AltModifier);
    ExportWithKeys(dialog, Out("two.csv"));
    const std::string csv = Read(Out("two.csv"));
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
              "Date,Physical (1964-11-18),Physical (1971-04-02),Emotional (1964-11-18),"
              "Emotional (1971-04-02),Intellectual (1964-11-18),Intellectual (1971-04-02),"
              "Intuitional (1964-11-18),Intuitional (1971-04-02)");
}

// The dialog stays open beside the chart and follows it: after a switch to two persons
// the risky days are no longer offered.
TEST_F(ExportTest, AnOpenDialogFollowsTheChart) {
    ChartWindow& w = Open();
    MenuKeys(&w, Qt::Key_F, Qt::Key_E);
    ExportDialog& dialog = Dialog();
    Keys(dialog, Qt::Key_I, Qt::AltModifier);
    ASSERT_TRUE(dialog.KindButton(ExportDialog::Kind::Calendar)->isChecked());
    w.Action(MenuItem::TwoPersons)->trigger();
    EXPECT_FALSE(dialog.KindButton(ExportDialog::Kind::Calendar)->isEnabled());
    EXPECT_TRUE(dialog.KindButton(ExportDialog::Kind::Picture)->isChecked());
    w.Action(MenuItem::OnePerson)->trigger();
    EXPECT_TRUE(dialog.KindButton(ExportDialog::Kind::Calendar)->isEnabled());
}

TEST_F(ExportTest, F1OpensThePageAboutExporting) {
    ChartWindow& w = Open();
    MenuKeys(&w, Qt::Key_F, Qt::Key_E);
    ExportDialog& dialog = Dialog();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
    QTest::keyClick(&dialog, Qt::Key_F1);
    ASSERT_NE(w.Help(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == w.Help(); }));
    EXPECT_EQ(w.Help()->CurrentPage(), "printing.html");
    EXPECT_TRUE(dialog.isVisible());
    w.Help()->close();
}

}  // namespace
}  // namespace cyc
