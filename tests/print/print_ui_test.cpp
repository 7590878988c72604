// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <functional>

#include "mainwindow/chart_window.h"
#include "mainwindow/toolbar_icon_widget.h"
#include "model/commands/message_presenter.h"
#include "model/core/calendar_names.h"
#include "model/core/cycle_math.h"
#include "model/core/twips.h"
#include "model/files/settings_file.h"
#include "platform/qt_printer_session.h"
#include "support/chart_window_test.h"
#include "support/menu_items.h"
#include "support/recorded_messages.h"
#include "support/scratch_folder.h"
#include "ui/calendar_window.h"
#include "ui/picture_view_widget.h"
#include "ui/print_months_dialog.h"
#include "ui/reader_window.h"
#include "ui/year_window.h"

namespace cyc {
namespace {

// Tests printing through the real chart window, with each print sent to a PDF file in a scratch
// folder. The command-line PDF tools then read the file back: pdfinfo for the page count and size,
// pdftotext for a page's words, pdfimages for embedded pictures and pdftoppm for rendered pixels.
// The tests cover the Print Months dialog and its rules, page set-up orientation, keyboard use of
// the print preview when no printer is installed, and printing and copying from the chart,
// calendar, year and reader windows. A modal dialog is answered by a zero-delay timer queued
// before the action that opens it, because that action blocks until the dialog closes.
QString Run(const char* tool, const QStringList& args) {
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (program.isEmpty()) return {};
    QProcess process;
    process.start(program, args);
    // Waits at most 30 seconds and returns whatever standard output is there, without looking at
    // the exit code; a tool missing from the PATH gives an empty string instead.
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// What a PDF reader finds in the file: the number of pages and the page size in points.
struct PdfFacts {
    // All three stay zero when pdfinfo is missing or prints no such line, so a test asserting on
    // them fails rather than crashes.
    int pages = 0;
    double width = 0;
    double height = 0;
};

PdfFacts ReadPdf(const std::filesystem::path& pdf) {
    PdfFacts facts;
    const QString info = Run("pdfinfo", {QString::fromStdString(pdf.string())});
    for (const QString& line : info.split('\n')) {
        // "Pages:" is six characters, so the rest of the line holds the count.
        if (line.startsWith("Pages:")) facts.pages = line.mid(6).trimmed().toInt();
        if (line.startsWith("Page size:")) {
            // After the ten characters of "Page size:", a line such as "  612 x 792 pts" collapses
            // to the parts "612", "x", "792" and "pts", so indexes 0 and 2 are the width and
            // height in points.
            const QStringList parts = line.mid(10).simplified().split(' ');
            facts.width = parts.value(0).toDouble();
            facts.height = parts.value(2).toDouble();
        }
    }
    return facts;
}

QString PageText(const std::filesystem::path& pdf, int page) {
    const QString number = QString::number(page);
    // -f and -l limit the output to one page, -layout keeps each line's words in their order on
    // the page, and "-" sends the text to standard output, which Run captures.
    return Run("pdftotext",
               {"-layout", "-f", number, "-l", number, QString::fromStdString(pdf.string()), "-"});
}

class PrintTest : public test::ChartWindowTest {
  protected:
    PrintTest() : ChartWindowTest("cyclarium-print-") { state.FirstBirthEntered = true; }

    // Opens the chart window on November 2024 with its prints going to `pdf`; `prepare`
    // then changes the state.
    ChartWindow& Open(const std::function<void(AppState&)>& prepare = {}) {
        OpenChart(prepare, {});
        // Output goes straight to the file, so no printer and no print dialog are involved.
        window->Printer().SendToFile(QString::fromStdString(pdf.string()));
        return *window;
    }

    void Trigger(MenuItem item) { window->Action(item)->trigger(); }

    PrintMonthsDialog& OpenPrintMonths() {
        Trigger(MenuItem::PrintMonths);
        PrintMonthsDialog* dialog = window->PrintMonths();
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        return *dialog;
    }

    // Presses OK and lets the chart window's refresh print what waits.
    void ConfirmAndPrint(PrintMonthsDialog& dialog) {
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        // The page is printed by the window's refresh after OK, not inside the click, so the test
        // polls for the file for up to 20 seconds. Processing events afterwards lets the rest of
        // that refresh finish before the checks.
        QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(pdf), 20000);
        QApplication::processEvents();
    }

    // Every test in the fixture writes to this one path, and the checks that nothing was printed
    // rely on the file not existing beforehand.
    std::filesystem::path pdf = scratch.Path() / "pages.pdf";
};

TEST_F(PrintTest, TwelveMonthsWithANoteBecomeOneDocumentOfTwelvePagesInCalendarOrder) {
    Open();
    PrintMonthsDialog& dialog = OpenPrintMonths();
    // Option 3 is the twelve-month choice. Elsewhere option 1 gives three pages and option 0 asks
    // for one month.
    QTest::mouseClick(dialog.MonthsOption(3), Qt::LeftButton);
    EXPECT_EQ(dialog.Request().months, 12);
    QTest::mouseClick(dialog.NoteCheck(), Qt::LeftButton);
    auto* note = dialog.NoteText();
    // Checking the note fills in a default text made from the user name and the date.
    EXPECT_EQ(note->toPlainText().toStdString(),
              "Printed by " + PrintMonthsDialog::UserName() + " on 12-13-2026");
    note->setPlainText("Family copy");
    ConfirmAndPrint(dialog);

    const PdfFacts facts = ReadPdf(pdf);
    EXPECT_EQ(facts.pages, 12);
    // No orientation was set up, so the pages come out portrait.
    EXPECT_LT(facts.width, facts.height);  // portrait until set up otherwise
    const QString first = PageText(pdf, 1);
    EXPECT_TRUE(first.contains("November 2024")) << first.toStdString();
    EXPECT_TRUE(first.contains("Family copy")) << first.toStdString();
    // simplified() collapses the two spaces before the hour, so the summary line matches with
    // single spaces.
    EXPECT_TRUE(first.simplified().contains("Born on: 1964 Nov 18 9 h")) << first.toStdString();
    EXPECT_TRUE(PageText(pdf, 2).contains("December 2024"));
    EXPECT_TRUE(PageText(pdf, 3).contains("January 2025"));
    EXPECT_TRUE(PageText(pdf, 12).contains("October 2025"));
    // The chart moved on to the month after the last page.
    EXPECT_EQ(CivilFromDate(state.ChartStart()), (CivilDate{2025, 11, 1}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PrintTest, BookNamesGoIntoTheNamesBlockAndLandscapeIsKeptForEveryPage) {
    Open([](AppState& s) {
        s.NamesFromBook = true;
        s.FirstName = "Ann Example";
    });
    // Landscape is set before the dialog opens, and all three pages must keep it.
    window->Printer().SetSetUpLandscape(true);
    PrintMonthsDialog& dialog = OpenPrintMonths();
    auto* names = dialog.NamesCheck();
    EXPECT_TRUE(names->isVisible());
    QTest::mouseClick(dialog.MonthsOption(1), Qt::LeftButton);
    // The names box shows only when the names come from the book; with a single person the block
    // holds just the first name.
    QTest::mouseClick(names, Qt::LeftButton);
    EXPECT_EQ(dialog.Request().names, "Biorhythms for:\n  Ann Example");
    ConfirmAndPrint(dialog);

    const PdfFacts facts = ReadPdf(pdf);
    EXPECT_EQ(facts.pages, 3);
    EXPECT_GT(facts.width, facts.height);
    const QString third = PageText(pdf, 3);
    EXPECT_TRUE(third.contains("January 2025")) << third.toStdString();
    EXPECT_TRUE(third.contains("Biorhythms for:"));
    EXPECT_TRUE(third.contains("Ann Example"));
    EXPECT_TRUE(third.contains("Born on:"));
    // Three months, November to January, leave the chart on February.
    EXPECT_EQ(CivilFromDate(state.ChartStart()), (CivilDate{2025, 2, 1}));
}

TEST_F(PrintTest, PrintMonthsDialogRules) {
    Open([](AppState& s) { s.PersonMode = Persons::Two; });
    PrintMonthsDialog& dialog = OpenPrintMonths();
    EXPECT_TRUE(dialog.MonthsOption(0)->isEnabled());
    // With two persons only the one-month option is enabled, as MonthChoiceOffered says.
    for (const int off : {1, 2, 3}) EXPECT_FALSE(dialog.MonthsOption(off)->isEnabled()) << off;
    EXPECT_FALSE(dialog.NamesCheck()->isVisible());  // not from the book
    EXPECT_FALSE(dialog.NoteText()->isVisible());
    // The caption "12" still chooses twelve months.
    QTest::mouseClick(dialog.MonthsLabel(3), Qt::LeftButton);
    EXPECT_EQ(dialog.Request().months, 12);

    // Checking and unchecking the note leaves none, and the dialog at its shorter height.
    auto* noteCheck = dialog.NoteCheck();
    QTest::mouseClick(noteCheck, Qt::LeftButton);
    auto* note = dialog.NoteText();
    EXPECT_TRUE(note->isVisible());
    // Heights are given in twips and converted at the dialog's own DPI: 3460 with the note box
    // shown and 2940 without it.
    EXPECT_EQ(dialog.height(), TwipsToPixels(3460, dialog.logicalDpiX()));
    note->setPlainText(QString(150, QLatin1Char('x')));
    // The note is cut to 100 characters however much is pasted in.
    EXPECT_EQ(note->toPlainText().size(), 100);
    QTest::mouseClick(noteCheck, Qt::LeftButton);
    EXPECT_FALSE(note->isVisible());
    // Unchecking the box also empties the note, so a hidden note is never printed.
    EXPECT_TRUE(note->toPlainText().isEmpty());
    EXPECT_EQ(dialog.height(), TwipsToPixels(2940, dialog.logicalDpiX()));

    // Cancel prints nothing and keeps no note.
    QTest::mouseClick(noteCheck, Qt::LeftButton);
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    // Cancel resets the request to zero months and an empty note, and that is what keeps the
    // refresh from printing.
    EXPECT_EQ(dialog.Request().months, 0);
    EXPECT_EQ(dialog.Request().note, "");
    // Pending events run first, so a print that was wrongly queued would have written the file
    // before the check.
    QApplication::processEvents();
    EXPECT_FALSE(std::filesystem::exists(pdf));

    // A new opening starts with nothing chosen; OK without a choice prints nothing.
    OpenPrintMonths();
    for (const int option : {0, 1, 2, 3})
        EXPECT_FALSE(dialog.MonthsOption(option)->isChecked()) << option;
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(std::filesystem::exists(pdf));

    // Closing it any other way (another window activated) drops the names as well.
    OpenPrintMonths();
    QTest::mouseClick(dialog.MonthsOption(0), Qt::LeftButton);
    ASSERT_EQ(dialog.Request().months, 1);
    // Closing the dialog by any other means than OK also zeroes the request.
    dialog.close();
    EXPECT_EQ(dialog.Request().months, 0);
}

// Answers the page set-up dialog once it is up: picks `orientation` and presses OK, or
// cancels it when `orientation` is empty.
void AnswerPageSetUp(const char* orientation) {
    // The zero-delay timer fires once the set-up dialog's own event loop runs, so the active modal
    // widget is that dialog. A failed ASSERT only leaves this lambda.
    QTimer::singleShot(0, [orientation] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        if (!orientation) {
            static_cast<QDialog*>(dialog)->reject();
            return;
        }
        // The radio buttons are found by their object names, "landscape" and "portrait".
        auto* button = dialog->findChild<QRadioButton*>(QString::fromLatin1(orientation));
        ASSERT_NE(button, nullptr) << orientation;
        button->click();
        static_cast<QDialog*>(dialog)->accept();
    });
}

TEST_F(PrintTest, PrinterSetUpKeepsItsOrientationAndCancelKeepsThePreviousOne) {
    Open();
    AnswerPageSetUp("landscape");
    Trigger(MenuItem::PrinterSetup);
    EXPECT_TRUE(state.PrintLandscape);
    // Cancelling the set-up keeps the landscape choice made before.
    AnswerPageSetUp(nullptr);
    Trigger(MenuItem::PrinterSetup);
    EXPECT_TRUE(state.PrintLandscape);
    // Every chart page comes out in it.
    Trigger(MenuItem::PrintChart);
    PdfFacts facts = ReadPdf(pdf);
    EXPECT_GT(facts.width, facts.height);
    AnswerPageSetUp("portrait");
    Trigger(MenuItem::PrinterSetup);
    EXPECT_FALSE(state.PrintLandscape);
    // Removing the earlier print makes sure the sizes read next come from the second print.
    std::filesystem::remove(pdf);
    Trigger(MenuItem::PrintChart);
    facts = ReadPdf(pdf);
    EXPECT_LT(facts.width, facts.height);
}

// The preview as a user without a mouse meets it: the pages go to a PDF file in the home
// folder (no printer here), and the user is told the file's full path.
class PreviewByKeyboard : public PrintTest {
  protected:
    void SetUp() override {
        // With a printer installed the preview would print to it instead of writing a file in the
        // home folder, so the test cannot run.
        if (PrinterSession::HasPrinter()) GTEST_SKIP() << "a printer is installed";
        home_ = qgetenv("HOME");
        configHome_ = qgetenv("XDG_CONFIG_HOME");
        // Pointing HOME at the scratch folder makes the preview's PDF land where Written() looks.
        // Unsetting XDG_CONFIG_HOME makes Qt's config location follow HOME as well.
        qputenv("HOME", QByteArray::fromStdString(scratch.Path().string()));
        qunsetenv("XDG_CONFIG_HOME");
        Open();
        window->Printer().SendToFile({});  // through the preview, as in the program
    }
    void TearDown() override {
        // qgetenv gives a null array for an unset variable, so only variables that were set before
        // are put back.
        if (!home_.isNull()) qputenv("HOME", home_);
        if (!configHome_.isNull()) qputenv("XDG_CONFIG_HOME", configHome_);
    }

    static QPrintPreviewDialog* WaitForPreview() {
        QPrintPreviewDialog* preview = nullptr;
        (void)QTest::qWaitFor([&preview] {
            preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            return preview != nullptr && preview->isVisible();
        });
        return preview;
    }
    // Answers the print dialog, once it shows, with Enter (its Print button).
    void AnswerPrintDialogWithEnter() {
        // Queued before the key press that opens the print dialog, because that press blocks
        // inside the dialog's loop. Once the timer fires, it polls until the dialog is visible.
        QTimer::singleShot(0, [this] {
            QPrintDialog* dialog = nullptr;
            (void)QTest::qWaitFor([&dialog] {
                dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
                return dialog != nullptr && dialog->isVisible();
            });
            // This counts the print dialogs that actually appeared, so a test can check that
            // exactly one opened.
            printDialogs += dialog != nullptr;
            if (dialog) {
                QTest::keyClick(dialog, Qt::Key_Return);
            } else if (auto* preview = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                // When no print dialog shows, rejecting the preview ends the blocked Trigger, so
                // the test fails on its checks instead of waiting forever.
                preview->reject();  // nothing printed: the test fails instead of waiting
            }
        });
    }

    // Whatever a step found, the preview does not stay open to block the test.
    struct ClosedAtEnd {
        // QPointer turns null if the dialog is deleted first, so the destructor never touches a
        // freed dialog.
        QPointer<QDialog> preview;
        ~ClosedAtEnd() {
            if (preview && preview->isVisible()) preview->reject();
        }
    };

    // The file name the program gives a print made through the preview, placed in the home folder.
    std::filesystem::path Written() const { return scratch.Path() / "Cyclarium chart.pdf"; }

    int printDialogs = 0;

  private:
    QByteArray home_;
    QByteArray configHome_;
};

TEST_F(PreviewByKeyboard, OpensOnPrintAndEnterPrintsThenTellsThePath) {
    // Trigger blocks in the preview's event loop, so all the steps run from this timer inside that
    // loop, and the test body resumes once the preview closes.
    QTimer::singleShot(0, [this] {
        QPrintPreviewDialog* preview = WaitForPreview();
        ASSERT_NE(preview, nullptr);
        const ClosedAtEnd guard{preview};
        auto* print = preview->findChild<QPushButton*>("PreviewPrint");
        ASSERT_NE(print, nullptr);
        // The Print button must start with focus, so Enter alone prints.
        ASSERT_TRUE(QTest::qWaitFor([print] { return print->hasFocus(); }));
        // Enter in the zoom or page box does only what it does there.
        for (QLineEdit* box : preview->findChildren<QLineEdit*>()) {
            if (!box->isVisible()) continue;
            box->setFocus();
            // If Enter in a box opened a print dialog, this timer rejects it after 200 ms so the
            // loop goes on, and the check below then fails.
            QTimer::singleShot(200, [] {
                if (auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()))
                    d->reject();
            });
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_EQ(QApplication::activeModalWidget(), preview) << "Enter in a box printed";
        }
        print->setFocus();
        AnswerPrintDialogWithEnter();
        // The print dialog's answer is queued first because this press blocks until that dialog
        // closes.
        QTest::keyClick(print, Qt::Key_Return);
    });
    Trigger(MenuItem::PrintChart);
    // Exactly one print dialog shows: none from the Enter presses in the boxes, one from the
    // button.
    EXPECT_EQ(printDialogs, 1);
    ASSERT_TRUE(std::filesystem::exists(Written()));
    EXPECT_EQ(ReadPdf(Written()).pages, 1);
    const std::string path =
        QFileInfo(QString::fromStdString(Written().string())).absoluteFilePath().toStdString();
    // The user gets one message, and it holds the file's absolute path.
    ASSERT_EQ(messages.shown.size(), 1u) << messages.AllShown();
    EXPECT_NE(messages.shown[0].find(path), std::string::npos) << messages.shown[0];
}

TEST_F(PreviewByKeyboard, CtrlPPrintsAndTabThenEnterOnCloseLeavesWithoutPrinting) {
    QTimer::singleShot(0, [this] {
        QPrintPreviewDialog* preview = WaitForPreview();
        ASSERT_NE(preview, nullptr);
        const ClosedAtEnd guard{preview};
        auto* print = preview->findChild<QPushButton*>("PreviewPrint");
        ASSERT_NE(print, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([print] { return print->hasFocus(); }));
        // From the page box, away from the Print button.
        for (QLineEdit* box : preview->findChildren<QLineEdit*>()) {
            if (box->isVisible()) box->setFocus();
        }
        AnswerPrintDialogWithEnter();
        // Ctrl+P prints even while focus is in a line edit, away from the Print button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    });
    Trigger(MenuItem::PrintChart);
    EXPECT_EQ(printDialogs, 1);
    EXPECT_TRUE(std::filesystem::exists(Written()));

    std::filesystem::remove(Written());
    messages.shown.clear();
    QTimer::singleShot(0, [] {
        QPrintPreviewDialog* preview = WaitForPreview();
        ASSERT_NE(preview, nullptr);
        const ClosedAtEnd guard{preview};
        auto* print = preview->findChild<QPushButton*>("PreviewPrint");
        ASSERT_NE(print, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([print] { return print->hasFocus(); }));
        // Tab moves focus from Print to Close, and Enter there closes the preview without
        // printing.
        QTest::keyClick(print, Qt::Key_Tab);
        auto* close = preview->findChild<QPushButton*>("PreviewClose");
        EXPECT_TRUE(close->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(preview->isVisible());
    });
    Trigger(MenuItem::PrintChart);
    // The count is still 1 from the first half, so the second preview opened no print dialog.
    EXPECT_EQ(printDialogs, 1);
    EXPECT_FALSE(std::filesystem::exists(Written()));
    EXPECT_TRUE(messages.shown.empty()) << messages.AllShown();
}

TEST_F(PrintTest, PrintHqWithoutAChartOpensNothing) {
    // The window is built directly instead of through OpenChart, so it has no chart, and Print
    // Months opens no dialog.
    window = std::make_unique<ChartWindow>(state, clock, names, SettingsFilePath(scratch.Path()),
                                           messages);
    window->RefreshChartWindow();
    Trigger(MenuItem::PrintMonths);
    EXPECT_EQ(window->PrintMonths(), nullptr);
}

TEST_F(PrintTest, WindowPictureIsPrintedAsOnePageAndCopiedAtTheWindowsSize) {
    Open();
    Trigger(MenuItem::PrintChart);
    const PdfFacts facts = ReadPdf(pdf);
    EXPECT_EQ(facts.pages, 1);
    // The window is as it was: toolbar shown, frames drawn.
    EXPECT_TRUE(window->Icon(ToolbarIconId::Print)->isVisible());

    // The clipboard is cleared so that an image read afterwards can only come from the copy.
    QGuiApplication::clipboard()->clear();
    Trigger(MenuItem::CopyChart);
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    const qreal ratio = window->View()->devicePixelRatioF();
    // The copy is in device pixels: the view's size times its device pixel ratio, rounded.
    EXPECT_EQ(copied.size(), QSize(qRound(window->View()->width() * ratio),
                                   qRound(window->View()->height() * ratio)));
    EXPECT_TRUE(window->Icon(ToolbarIconId::Print)->isVisible());
}

// The chart goes to paper as a drawing, not as a screen bitmap: a PDF reader finds its
// words as text and no picture in it, and the page shows it in the window's proportions.
TEST_F(PrintTest, WindowPrintIsADrawingWithRealText) {
    Open();
    Trigger(MenuItem::PrintChart);
    const QString text = PageText(pdf, 1);
    for (const char* words : {"November 2024", "Born on: 1964 Nov 18", "Physical", "Intuitional"})
        EXPECT_TRUE(text.contains(words)) << words << " not in:\n" << text.toStdString();
    const QString pdfPath = QString::fromStdString(pdf.string());
    // The listing's two heading lines and no image below them.
    EXPECT_EQ(cyc::Run("pdfimages", {"-list", pdfPath}).trimmed().count('\n'), 1);

    const QString prefix = QString::fromStdString((scratch.Path() / "chart").string());
    // 50 DPI is enough to find the drawing's extent cheaply; with -singlefile, pdftoppm writes
    // prefix plus ".png".
    cyc::Run("pdftoppm", {"-r", "50", "-png", "-singlefile", pdfPath, prefix});
    const QImage page(prefix + ".png");
    ASSERT_FALSE(page.isNull()) << "pdftoppm wrote no page";
    QRect drawn;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            // The union of every non-white pixel is the bounding box of what was drawn.
            if (page.pixelColor(x, y) != QColor(Qt::white)) drawn |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_GT(drawn.width(), 100);
    // The ratios are compared to one decimal place: 1.46 and 1.54 both round to 15.
    EXPECT_EQ(qRound(10.0 * drawn.width() / drawn.height()),
              qRound(10.0 * window->View()->width() / window->View()->height()));
}

TEST_F(PrintTest, CalendarYearAndReaderPrintTheirOwnPagesAndCopyTheirPictures) {
    Open();
    const std::filesystem::path calendarPdf = scratch.Path() / "calendar.pdf";
    const std::filesystem::path yearPdf = scratch.Path() / "year.pdf";
    const std::filesystem::path readerPdf = scratch.Path() / "reader.pdf";

    Trigger(MenuItem::Calendar);
    CalendarWindow* calendar = window->Calendar();
    ASSERT_NE(calendar, nullptr);
    // Print HQ keeps the chart's set-up orientation, either way.
    PdfFacts facts;
    // Print Large follows the state's orientation in both directions and leaves it unchanged.
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        state.PrintLandscape = landscape;
        std::filesystem::remove(calendarPdf);
        window->Printer().SendToFile(QString::fromStdString(calendarPdf.string()));
        calendar->Action(CalendarAction::PrintLarge)->trigger();
        EXPECT_EQ(state.PrintLandscape, landscape);
        facts = ReadPdf(calendarPdf);
        EXPECT_EQ(facts.pages, 1);
        EXPECT_EQ(facts.width > facts.height, landscape);
        EXPECT_TRUE(PageText(calendarPdf, 1).contains("November 2024"));
    }
    QGuiApplication::clipboard()->clear();
    calendar->Action(CalendarAction::Copy)->trigger();
    // The copied picture is as wide as the view in device pixels.
    EXPECT_EQ(QGuiApplication::clipboard()->image().width(),
              qRound(calendar->View()->width() * calendar->View()->devicePixelRatioF()));

    // The year follows the chart's set-up orientation.
    state.PrintLandscape = true;
    Trigger(MenuItem::EntireYearPreview);
    YearWindow* year = window->Year();
    ASSERT_NE(year, nullptr);
    window->Printer().SendToFile(QString::fromStdString(yearPdf.string()));
    year->Action(YearAction::Print)->trigger();
    facts = ReadPdf(yearPdf);
    EXPECT_EQ(facts.pages, 1);
    EXPECT_GT(facts.width, facts.height);
    EXPECT_TRUE(PageText(yearPdf, 1).contains("Year 2024"));
    QGuiApplication::clipboard()->clear();
    year->Action(YearAction::Copy)->trigger();
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());

    Trigger(MenuItem::AboutBiorhythms);
    ReaderWindow* reader = window->Reader();
    ASSERT_NE(reader, nullptr);
    window->Printer().SendToFile(QString::fromStdString(readerPdf.string()));
    ASSERT_TRUE(state.PrintLandscape);
    reader->Action(ReaderAction::Print)->trigger();
    // Printing from the reader also hides the reader window.
    EXPECT_FALSE(reader->isVisible());
    facts = ReadPdf(readerPdf);
    EXPECT_GE(facts.pages, 2);
    // The reader's pages stay portrait although landscape is set up.
    EXPECT_LT(facts.width, facts.height) << "the reader prints upright after a landscape set-up";
    QString all;
    for (int page = 1; page <= facts.pages; ++page) all += PageText(readerPdf, page);
    for (const char* title :
         {"What are Biorhythms", "Reading a Biorhythms Study", "Consistency of two persons"})
        EXPECT_TRUE(all.contains(QString::fromLatin1(title))) << title;
}

// The picture's own pixels, scaled to a small grid, for comparing pictures of one
// window drawn at different sizes.
QImage Thumbnail(const QImage& picture) {
    // Scaling both pictures to 48 by 48 without keeping the aspect ratio lets pictures of
    // different sizes be compared pixel by pixel. RGB32 makes the colour reads match.
    return picture.convertToFormat(QImage::Format_RGB32)
        .scaled(48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

double MeanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                   std::abs(p.blue() - q.blue());
        }
    }
    // The result is the mean, per pixel, of the summed red, green and blue differences, from 0 to
    // 765. b must be at least as large as a.
    return sum / (a.width() * a.height());
}

// Calendar Print gives the picture Copy gives: the calendar, not the choosers over it
// (shown when there is no chart).
TEST_F(PrintTest, CalendarPrintAndCopyGiveTheSamePicture) {
    // kNoChartYear leaves the window without a chart, so the calendar shows its month and year
    // choosers over the picture.
    Open([](AppState& s) { s.ChartMonth.Year = kNoChartYear; });
    window->RefreshChartWindow();
    window->OpenWindow(ChartWindowId::Calendar);
    CalendarWindow* calendar = window->Calendar();
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(calendar));
    ASSERT_TRUE(calendar->MonthBar()->isVisible());
    QGuiApplication::clipboard()->clear();
    calendar->Action(CalendarAction::Copy)->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    // Grabbing the view on screen includes the choosers, unlike the copy.
    const QImage withChoosers = calendar->View()->grab().toImage();

    calendar->Action(CalendarAction::PrintPicture)->trigger();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    // Drawn afresh on the paper: its words are text.
    EXPECT_TRUE(PageText(pdf, 1).contains("Month"));
    const QString prefix = QString::fromStdString((scratch.Path() / "page").string());
    cyc::Run("pdftoppm",
             {"-r", "50", "-png", "-singlefile", QString::fromStdString(pdf.string()), prefix});
    QImage page(prefix + ".png");
    ASSERT_FALSE(page.isNull()) << "pdftoppm wrote no page";
    // The picture is the part of the page that is not blank paper.
    QRect drawn;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (page.pixelColor(x, y) != QColor(Qt::white)) drawn |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_GT(drawn.width(), 100);
    const QImage printed = Thumbnail(page.copy(drawn));
    EXPECT_EQ(qRound(10.0 * drawn.width() / drawn.height()),
              qRound(10.0 * copied.width() / copied.height()));
    const double toCopy = MeanDifference(printed, Thumbnail(copied));
    const double toWindow = MeanDifference(printed, Thumbnail(withChoosers));
    // The printed picture must be less than half as far from the copy as from the on-screen grab
    // with its choosers.
    EXPECT_LT(toCopy, toWindow / 2) << toCopy << " against " << toWindow;
}

}  // namespace
}  // namespace cyc
