// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif

#include "mainwindow/chart_window.h"
#include "mainwindow/toolbar_icon_widget.h"
#include "model/book/birth_list.h"
#include "model/book/book_modes.h"
#include "model/commands/message_presenter.h"
#include "model/core/calendar_names.h"
#include "model/core/cycle_math.h"
#include "model/core/twips.h"
#include "model/files/settings_file.h"
#include "support/menu_items.h"
#include "support/recorded_messages.h"
#include "ui/birth_book_window.h"
#include "ui/date_dialog.h"
#include "ui/help_window.h"

namespace cyc {
namespace {

namespace fs = std::filesystem;

// A line of the file: the name's bytes padded to 40 columns, the ten digits, CR LF.
std::string Line(const std::string& name, const std::string& digits) {
    // Precondition: `name` is at most 40 bytes, since the padding count is unsigned. The ten
    // digits are year, month, day and hour. For "Bert" that is 36 blanks, so every line is 40 + 10
    // + 2 = 52 bytes.
    return name + std::string(40 - name.size(), ' ') + digits + "\r\n";
}

std::vector<std::string> LinesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    // Each piece keeps its CR LF so it can be compared with a Line() result; an empty string gives
    // an empty vector.
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", at);
        lines.push_back(bytes.substr(at, end - at + 2));
        at = end == std::string::npos ? bytes.size() : end + 2;
    }
    return lines;
}

std::string NumberedBook(int entries) {
    std::string bytes;
    // Every entry has the same birth moment, so only the names tell the lines apart. Each name
    // stays well under the 40 bytes Line() allows.
    for (int i = 1; i <= entries; ++i) bytes += Line("Person " + std::to_string(i), "1970030714");
    return bytes;
}

// The file's lines: Windows-1252 bytes, in alphabetical order already.
const std::string kAnna = Line("Anna M\xFCller", "1970030714");
const std::string kBert = Line("Bert", "1980123100");
// Four blanks stand in the year's place; the mode table uses this entry to see which modes refuse
// a choice without a year.
const std::string kBlank = Line("Blank Year", "    010100");
// Tests that only look into the book compare the file against these bytes afterwards to show
// nothing was written.
const std::string kSorted = kAnna + kBert + kBlank;

class BirthBookWindowTest : public ::testing::Test {
  protected:
    // The clock is fixed, so whatever the chart derives from the current moment is the same in
    // every run.
    BirthBookWindowTest() : clock(Moment{2026, 12, 13, 15}) {
        EXPECT_TRUE(scratch.isValid());
        directory = fs::path(scratch.path().toStdString());
        // The book path is computed from the scratch folder, so the tests read and write the same
        // file the window uses.
        bookFile = BirthListPath(directory);
    }

    ChartWindow& OpenChart() {
        // Each call replaces any earlier chart window; its settings path points into the scratch
        // folder.
        window = std::make_unique<ChartWindow>(state, clock, names, SettingsFilePath(directory),
                                               messages);
        window->SetQuitHandler([] {});
        window->RefreshChartWindow();
        window->show();
        // Waiting for exposure matters because later steps compare frame geometry and click at
        // on-screen positions.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }

    // Opens the book through the Dates menu's DataBase item `item`.
    BirthBookWindow& OpenBook(MenuItem item) {
        // A chart is made only when none exists, so a test can prepare the chart first and then
        // open several books on it.
        if (!window) OpenChart();
        window->Action(item)->trigger();
        // A null book means the menu item opened nothing; the EXPECT reports it before the
        // reference is made.
        BirthBookWindow* book = window->Book();
        EXPECT_NE(book, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(book));
        return *book;
    }

    // These go through window->Book() on every call, so they follow whichever book window is open
    // now.
    QPushButton* Confirm() { return window->Book()->OkButton(); }
    QPushButton* CancelButton() { return window->Book()->CancelButton(); }
    QListWidget* List() { return window->Book()->List(); }
    // Box 0 holds the name, boxes 1..4 the year, month, day and hour that bars 1..4 set.
    QLineEdit* Box(int i) {
        // Box(0) is the name box; Box(1) maps to DateRow 0, so Box(1) to Box(4) pair with Bar(1)
        // to Bar(4).
        return i == 0 ? window->Book()->NameBox()
                      : window->Book()->Box(static_cast<DateRow>(i - 1));
    }
    // Only i from 1 to 4 names a bar.
    QScrollBar* Bar(int i) { return window->Book()->Bar(static_cast<DateRow>(i - 1)); }

    // Clicks the list entry whose name begins with `prefix`.
    void Select(const QString& prefix) {
        QListWidget* list = List();
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->text().startsWith(prefix)) {
                // A real click at the item's centre goes through the same selection path a user
                // takes.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->item(row)).center());
                return;
            }
        }
        // Reaching here records a failure but lets the test continue.
        ADD_FAILURE() << "no entry " << prefix.toStdString();
    }

    // Types `name` over the name box's text, as a keyboard with any letters would.
    void TypeName(const QString& name) {
        QLineEdit* box = Box(0);
        // Selecting all first makes the first character replace the old text, so each call sets
        // the whole name.
        box->selectAll();
        for (const QChar c : name) {
            // Key code 0 with only the text delivers characters no key on the machine's layout
            // produces, such as Ł or €.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
        }
    }

    void WriteBook(const std::string& bytes) {
        // Binary mode keeps CR LF and the single-byte names exactly as given; trunc makes each
        // call replace the whole file.
        std::ofstream out(bookFile, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string BookBytes() const {
        std::ifstream in(bookFile, std::ios::binary);
        // Reads the raw bytes; a file that cannot be opened gives an empty string.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The chart's menu bar is disabled while a book is open, so its state shows whether the chart
    // takes input.
    bool ChartEnabled() const { return window->menuBar()->isEnabled(); }
    // False both when no book exists and when one exists but has been closed.
    bool BookShown() const { return window->Book() != nullptr && window->Book()->isVisible(); }

    // Shared with the chart: it writes taken names and dates here and the tests read them back.
    AppState state;
    FixedClock clock;
    EnglishCalendarNames names;
    test::RecordedMessages messages;
    QTemporaryDir scratch;
    fs::path directory;
    fs::path bookFile;
    std::unique_ptr<ChartWindow> window;
};

TEST_F(BirthBookWindowTest, EachModeSetsItsButtonsAndBars) {
    // One row per mode; the four flags give what each mode shows before and after a choice.
    const struct {
        MenuItem item;
        BookMode mode;
        const char* confirm;
        const char* cancel;
        bool typing;          // scroll bars shown, name box enabled
        bool beforeChoice;    // OK enabled before an entry is chosen
        bool afterEntry;      // ... after a whole entry is chosen
        bool afterBlankYear;  // ... after an entry without a year is chosen
    } cases[] = {
        {MenuItem::BookTake, BookMode::Take, "OK", "Cancel", false, false, true, false},
        {MenuItem::BookView, BookMode::View, "Close", "Cancel", false, true, true, false},
        {MenuItem::BookAdd, BookMode::Add, "Add OK", "Cancel", true, false, false, false},
        {MenuItem::BookDelete, BookMode::Delete, "Delete OK", "Cancel", false, false, true, false},
        {MenuItem::BookEdit, BookMode::Edit, "Save", "Close", true, false, true, false},
    };
    WriteBook(kSorted);
    ChartWindow& chart = OpenChart();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        BirthBookWindow& book = OpenBook(c.item);
        EXPECT_EQ(book.Mode(), c.mode);
        EXPECT_EQ(book.windowTitle(), "Birth Dates");
        // 5880 by 3180 twips converted with the book's own DPI, so the check holds at any screen
        // scaling.
        EXPECT_EQ(book.size(), QSize(TwipsToPixels(5880, book.logicalDpiX()),
                                     TwipsToPixels(3180, book.logicalDpiY())));
        // The book is centred over the chart, allowing 2 pixels for rounding.
        EXPECT_LE(
            (book.frameGeometry().center() - chart.frameGeometry().center()).manhattanLength(), 2);
        EXPECT_FALSE(ChartEnabled());
        EXPECT_EQ(Confirm()->text(), c.confirm);
        EXPECT_EQ(CancelButton()->text(), c.cancel);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(Bar(i)->isVisible(), c.typing);
            EXPECT_FALSE(Box(i)->isEnabled());
        }
        EXPECT_EQ(Box(0)->isEnabled(), c.typing);
        // The year bar spans 1800 to 2100 and moves a decade per page; the day bar pages by 6 and
        // the hour bar ends at 24.
        EXPECT_EQ(Bar(1)->minimum(), 1800);
        EXPECT_EQ(Bar(1)->maximum(), 2100);
        EXPECT_EQ(Bar(4)->maximum(), 24);
        EXPECT_EQ(Bar(1)->pageStep(), 10);
        EXPECT_EQ(Bar(3)->pageStep(), 6);
        EXPECT_EQ(Confirm()->isEnabled(), c.beforeChoice);
        Select("Bert");
        EXPECT_EQ(Confirm()->isEnabled(), c.afterEntry);
        if (c.mode != BookMode::Add) {
            // The 36 padding blanks of Bert's line do not reach the name box.
            EXPECT_EQ(Box(0)->text(), "Bert") << "the padding belongs to the file";
            EXPECT_EQ(Box(1)->text(), "1980");
            EXPECT_EQ(Box(4)->text(), "00");
        } else {
            EXPECT_EQ(Box(0)->text(), "") << "a choice in the list does nothing in Add";
        }
        if (c.mode == BookMode::Edit) {
            // Only Edit checks that the day bar follows the chosen entry, 31 from "1980123100".
            EXPECT_EQ(Bar(3)->value(), 31);
        }
        Select("Blank");
        EXPECT_EQ(Confirm()->isEnabled(), c.afterBlankYear);
        // Cancel in every mode closes the book and gives the chart its menu bar back.
        QTest::mouseClick(CancelButton(), Qt::LeftButton);
        EXPECT_FALSE(book.isVisible());
        EXPECT_TRUE(ChartEnabled());
        EXPECT_FALSE(state.NamesFromBook) << "nobody taken: the header stays as it was";
    }
    // Looking through all five modes and cancelling leaves the file as written and shows no
    // message.
    EXPECT_EQ(BookBytes(), kSorted);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(BirthBookWindowTest, MissingFileIsToldAndOnlyAddCanConfirm) {
    OpenChart();
    // Add is left out of the loop because it alone can confirm without a file; it is checked
    // afterwards.
    for (const MenuItem item :
         {MenuItem::BookTake, MenuItem::BookView, MenuItem::BookDelete, MenuItem::BookEdit}) {
        SCOPED_TRACE(item);
        messages.shown.clear();
        OpenBook(item);
        ASSERT_EQ(messages.shown.size(), 1u);
        // A recorded message is the title, a bar, then the text.
        EXPECT_EQ(messages.shown[0], "Birth Dates|" + BirthListMissingMessage(bookFile));
        EXPECT_FALSE(Confirm()->isEnabled());
        // Escape closes the book as Cancel does.
        QTest::keyClick(window->Book(), Qt::Key_Escape);
        EXPECT_FALSE(BookShown());
    }
    OpenBook(MenuItem::BookAdd);
    EXPECT_FALSE(Confirm()->isEnabled());
    // Each call replaces the whole name: two letters, then a leading blank, then a valid
    // three-letter name.
    TypeName("Al");
    EXPECT_FALSE(Confirm()->isEnabled()) << "a name needs three characters";
    TypeName(" Ann");
    EXPECT_FALSE(Confirm()->isEnabled()) << "a name may not begin with a blank";
    TypeName("Ann");
    ASSERT_TRUE(Confirm()->isEnabled());
    // Return in the name box confirms; the new file holds only this line, with the date digits
    // 1800, 01, 01, 00.
    QTest::keyClick(Box(0), Qt::Key_Return);
    EXPECT_FALSE(BookShown());
    EXPECT_EQ(BookBytes(), Line("Ann", "1800010100"));
}

// Something in the book's place that cannot be read is called what it is, not missing.
TEST_F(BirthBookWindowTest, AnUnreadableBookIsToldWithItsReason) {
    // A folder at the book's path makes reading fail for a reason other than absence.
    fs::create_directory(bookFile);
    OpenBook(MenuItem::BookView);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0],
              "Birth Dates|File " + bookFile.string() +
                  " cannot be read: it is a folder, not a file. Its entries cannot be shown, and "
                  "the program does not write over it.");
    // With OK disabled nothing can write over the folder.
    EXPECT_FALSE(Confirm()->isEnabled());
}

// A book read only in part says so on opening, and what was not read stays in the file.
TEST_F(BirthBookWindowTest, ABookReadInPartSaysHowFarAndKeepsTheRest) {
    const std::string extra = Line("Zed Unread", "1971010101");
    // 999 lines: reading stops after 998, so "Zed Unread" is not listed.
    WriteBook(NumberedBook(998) + extra);
    OpenBook(MenuItem::BookDelete);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0],
              "Birth Dates|The birth date book was read only up to entry 998. The entries after "
              "that are not listed; they stay in the file as they are.");
    // The trailing blank keeps "Person 50" to "Person 59" from matching first.
    Select("Person 5 ");
    QTest::mouseClick(Confirm(), Qt::LeftButton);
    EXPECT_FALSE(BookShown());
    const std::string bytes = BookBytes();
    EXPECT_EQ(bytes.find(Line("Person 5", "1970030714")), std::string::npos);
    // After the delete rewrites the book, the unread line is still last, byte for byte.
    EXPECT_EQ(bytes.substr(bytes.size() - extra.size()), extra);
}

// A new user's first Add makes the data folder the book lives in.
TEST_F(BirthBookWindowTest, TheFirstAddMakesTheDataFolder) {
    // Two folder levels that do not exist yet; the first save must create both.
    const fs::path fresh = directory / "share" / "cyclarium";
    window = std::make_unique<ChartWindow>(state, clock, names, SettingsFilePath(fresh), messages);
    window->SetQuitHandler([] {});
    window->RefreshChartWindow();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    OpenBook(MenuItem::BookAdd);
    TypeName("Ann");
    QTest::mouseClick(Confirm(), Qt::LeftButton);
    EXPECT_FALSE(BookShown());
    // Only the note that there is no book yet; no failure.
    EXPECT_EQ(
        messages.shown,
        (std::vector<std::string>{"Birth Dates|" + BirthListMissingMessage(BirthListPath(fresh))}));
    std::ifstream in(BirthListPath(fresh), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), Line("Ann", "1800010100"));
}

TEST_F(BirthBookWindowTest, TakeOnePersonByKeyboardThenTheChartMonth) {
    WriteBook(kSorted + Line("Mia", "1990050607") + Line("Max", "1991020304"));
    ChartWindow& chart = OpenChart();
    // The toolbar icon opens the same Take mode as the menu item.
    QTest::mouseClick(chart.Icon(ToolbarIconId::BookTake), Qt::LeftButton);
    ASSERT_TRUE(BookShown());
    EXPECT_EQ(window->Book()->Mode(), BookMode::Take);
    // The list is sorted, so "Max" comes before "Mia" and typing "m" lands on it.
    QTest::keyClicks(List(), "m");
    EXPECT_TRUE(List()->currentItem()->text().startsWith("Max")) << "the first name with M";
    QTest::keyClick(List(), Qt::Key_Return);
    EXPECT_FALSE(BookShown());
    EXPECT_TRUE(ChartEnabled());
    // Taking a person leaves the state alone; the date dialog holds the person until its month is
    // answered.
    const BirthMoment shownBefore = state.FirstBirth;
    EXPECT_FALSE(state.NamesFromBook) << "the chart keeps its header until the month is taken";
    DateDialog* dialog = chart.CurrentDateDialog();
    ASSERT_NE(dialog, nullptr);
    // Max's digits "1991020304" read as year 1991, month 2, day 3, hour 4.
    EXPECT_EQ(dialog->Run().persons.FirstBirth, (BirthMoment{1991, 2, 3, 4}));
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "When Start Showing Biorhythms?");
    EXPECT_EQ(state.FirstBirth, shownBefore);
    QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    EXPECT_EQ(state.ChartMonth.Year, 2026);
    EXPECT_EQ(state.FirstBirth, (BirthMoment{1991, 2, 3, 4}));
    // Taken names are stored padded to 40 characters: 3 letters and 37 blanks.
    EXPECT_EQ(state.FirstName, std::string("Max") + std::string(37, ' '));
    EXPECT_TRUE(state.NamesFromBook) << "the header shows the name";

    // Double-click takes too, and the name keeps its accented letters.
    OpenBook(MenuItem::BookTake);
    QListWidget* list = List();
    const QRect anna = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, anna.center());
    // The click selects; the double click takes without pressing OK.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, anna.center());
    EXPECT_FALSE(BookShown());
    EXPECT_EQ(chart.CurrentDateDialog()->Run().persons.FirstName,
              std::string("Anna Müller") + std::string(29, ' '));
    // Escape at the month question: nothing of the take remains.
    QTest::keyClick(chart.CurrentDateDialog(), Qt::Key_Escape);
    EXPECT_FALSE(chart.CurrentDateDialog()->isVisible());
    EXPECT_EQ(state.FirstName, std::string("Max") + std::string(37, ' '));
    EXPECT_EQ(state.FirstBirth, (BirthMoment{1991, 2, 3, 4}));

    // Looking into the book, or a take given up, leaves the name in the header.
    for (const MenuItem item : {MenuItem::BookView, MenuItem::BookTake, MenuItem::BookEdit}) {
        OpenBook(item);
        QTest::keyClick(window->Book(), Qt::Key_Escape);
        EXPECT_TRUE(state.NamesFromBook) << item;
    }
    OpenBook(MenuItem::BookView);
    QTest::mouseClick(Confirm(), Qt::LeftButton);
    EXPECT_TRUE(state.NamesFromBook);
}

// What a keyboard user needs: the first Down selects the first entry, the focus shows on
// the list and on every scroll bar, and F1 opens the book's own help with the book open.
TEST_F(BirthBookWindowTest, KeyboardFindsTheFirstEntryItsFocusAndItsHelp) {
    WriteBook(kSorted);
    BirthBookWindow& book = OpenBook(MenuItem::BookTake);
    // Keys reach the list only once the book is the active window.
    ASSERT_TRUE(QTest::qWaitFor([&book] { return QApplication::activeWindow() == &book; }));
    ASSERT_TRUE(List()->hasFocus());
    // With nothing selected, the first Down must select row 0 rather than move on to row 1.
    QTest::keyClick(List(), Qt::Key_Down);
    ASSERT_EQ(List()->selectedItems().size(), 1);
    EXPECT_EQ(List()->row(List()->selectedItems().front()), 0) << "the first Down skipped";
    EXPECT_TRUE(Box(0)->text().startsWith("Anna"));
    QTest::keyClick(List(), Qt::Key_Down);
    EXPECT_EQ(List()->currentRow(), 1);

    // F1 on the book opens help at its own page while the book stays open.
    QTest::keyClick(&book, Qt::Key_F1);
    ASSERT_NE(window->Help(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == window->Help(); }));
    EXPECT_EQ(window->Help()->CurrentPage(), "datebook.html");
    EXPECT_TRUE(BookShown());
    window->Help()->close();
    QTest::keyClick(&book, Qt::Key_Escape);

    // In Add the bars show; a control with the focus looks different from one without.
    OpenBook(MenuItem::BookAdd);
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == window->Book(); }));
    std::vector<QWidget*> controls{List()};
    for (int i = 1; i <= 4; ++i) controls.push_back(Bar(i));
    // Each control is grabbed without focus and with it; the two images must differ for the focus
    // to be seen.
    for (QWidget* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        Box(0)->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([this] { return Box(0)->hasFocus(); }));
        const QImage without = control->grab().toImage();
        control->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([control] { return control->hasFocus(); }));
        EXPECT_NE(control->grab().toImage(), without) << "the focus does not show";
    }
    QTest::keyClick(window->Book(), Qt::Key_Escape);
}

TEST_F(BirthBookWindowTest, TakeCancelledWithNobodyTakenKeepsTheBirthDateHeader) {
    WriteBook(kSorted);
    OpenChart();
    OpenBook(MenuItem::BookTake);
    QTest::mouseClick(CancelButton(), Qt::LeftButton);
    // Cancelling before anyone is taken opens no date dialog and leaves the name empty.
    EXPECT_FALSE(state.NamesFromBook);
    EXPECT_EQ(state.FirstName, "");
    EXPECT_EQ(window->CurrentDateDialog(), nullptr);
}

TEST_F(BirthBookWindowTest, TwoPersonTakeAndItsCancelAfterTheFirst) {
    WriteBook(kSorted);
    ChartWindow& chart = OpenChart();
    // In two-person mode Take asks for two entries before it closes.
    chart.Action(MenuItem::TwoPersons)->trigger();
    ASSERT_EQ(state.PersonMode, Persons::Two);

    OpenBook(MenuItem::BookTake);
    Select("Anna");
    QTest::mouseClick(Confirm(), Qt::LeftButton);
    EXPECT_TRUE(BookShown()) << "the book waits for the second person";
    // After the first person the selection and OK reset, so the second must be chosen anew.
    EXPECT_TRUE(List()->selectedItems().isEmpty());
    EXPECT_FALSE(Confirm()->isEnabled());
    Select("Bert");
    QTest::mouseClick(Confirm(), Qt::LeftButton);
    EXPECT_FALSE(BookShown());
    EXPECT_EQ(state.SecondName, "") << "the chart waits for the month";
    DateDialog* pair = chart.CurrentDateDialog();
    ASSERT_NE(pair, nullptr);
    // Anna's "1970030714" is 1970, March 7, hour 14; Bert's "1980123100" is 1980, December 31,
    // hour 0.
    EXPECT_EQ(pair->Run().persons.FirstBirth, (BirthMoment{1970, 3, 7, 14}));
    EXPECT_EQ(pair->Run().persons.SecondBirth, (BirthMoment{1980, 12, 31, 0}));
    EXPECT_EQ(pair->Run().persons.SecondName, std::string("Bert") + std::string(36, ' '));
    EXPECT_EQ(pair->Mode(), DateDialogMode::Pair);
    EXPECT_EQ(pair->windowTitle(), "When Start Showing Biorhythms?");
    // Closing the pair dialog drops this take before the next part starts.
    pair->close();

    // Cancel after the first person: the second is typed into the date dialog.
    OpenBook(MenuItem::BookTake);
    Select("Bert");
    QTest::mouseClick(Confirm(), Qt::LeftButton);
    EXPECT_TRUE(BookShown()) << "a new take starts with the first person";
    // Cancel after one person keeps Bert as the first person and asks for the second in the date
    // dialog.
    QTest::mouseClick(CancelButton(), Qt::LeftButton);
    EXPECT_FALSE(BookShown());
    EXPECT_TRUE(ChartEnabled());
    EXPECT_EQ(state.FirstName, "");
    EXPECT_FALSE(state.NamesFromBook);
    ASSERT_TRUE(pair->isVisible());
    EXPECT_EQ(pair->Run().step, DateStepKind::SecondBirth);
    EXPECT_EQ(pair->windowTitle(), "Birth Date - Second Person");
    // The second person and the month answered: the taken first person reaches the chart.
    QTest::mouseClick(pair->OkButton(), Qt::LeftButton);
    QTest::mouseClick(pair->OkButton(), Qt::LeftButton);
    EXPECT_FALSE(pair->isVisible());
    EXPECT_EQ(state.FirstBirth, (BirthMoment{1980, 12, 31, 0}));
    EXPECT_EQ(state.FirstName, std::string("Bert") + std::string(36, ' '));
    // Because the second person was typed, the header shows birth dates instead of names.
    EXPECT_FALSE(state.NamesFromBook) << "a typed person: birth dates in the header";
}

TEST_F(BirthBookWindowTest, AddGoesLastIntoTheFileAndSortedIntoTheList) {
    // Zora first and Anna last: the file is not in alphabetical order.
    const std::string unsorted = Line("Zora", "1950010101") + kBert + kAnna;
    WriteBook(unsorted);
    OpenBook(MenuItem::BookAdd);
    EXPECT_EQ(Box(1)->text(), "1800") << "no chart: the bars start at their beginning";
    EXPECT_TRUE(Box(0)->hasFocus());
    TypeName("Jürgen Weiß");
    // 1976 is a leap year, so when the month moves from January to February the day of 31 drops to
    // 29 and the day bar's maximum follows.
    Bar(1)->setValue(1976);
    Bar(3)->setValue(31);
    QTest::keyClick(Bar(2), Qt::Key_Right);  // to February: the day drops to its last
    EXPECT_EQ(Box(2)->text(), "2");
    EXPECT_EQ(Box(3)->text(), "29");
    EXPECT_EQ(Bar(3)->maximum(), 29);
    // One page step takes the hour from 0 to 3.
    QTest::keyClick(Bar(4), Qt::Key_PageDown);
    EXPECT_EQ(Box(4)->text(), "3");
    // Return on a scroll bar confirms as well.
    QTest::keyClick(Bar(4), Qt::Key_Return);
    EXPECT_FALSE(BookShown());
    // The new line goes after the unsorted ones, each character of the name as one byte.
    EXPECT_EQ(BookBytes(), unsorted + Line("J\xFCrgen Wei\xDF", "1976022903"));

    OpenBook(MenuItem::BookView);
    // The list sorts what the file keeps in its own order: Anna, Bert, Jürgen, Zora.
    ASSERT_EQ(List()->count(), 4);
    EXPECT_TRUE(List()->item(2)->text().startsWith("Jürgen Weiß   "));
    EXPECT_TRUE(List()->item(3)->text().startsWith("Zora"));
}

TEST_F(BirthBookWindowTest, AddTakesTheFirstPersonOfTheChart) {
    WriteBook(kSorted);
    OpenChart();
    // 1750 is below the year bar's minimum of 1800.
    state.FirstBirth = {1750, 6, 30, 23};
    SetChartMonth(state, 2026, 12);
    OpenBook(MenuItem::BookAdd);
    // Month, day and hour come from the chart's first person; the year box shows the bar's 1800.
    EXPECT_EQ(Box(1)->text(), "1800") << "a year the bar cannot show";
    EXPECT_EQ(Box(2)->text(), "6");
    EXPECT_EQ(Box(3)->text(), "30");
    EXPECT_EQ(Box(4)->text(), "23");
}

TEST_F(BirthBookWindowTest, EditAndDeleteChangeOneLineAndKeepEveryOtherByte) {
    // Bytes nobody typed: a name with an unassigned code-page byte, a year the bars cannot
    // show, a blank year.
    const std::string odd = Line("Bert \x81 odd", "1980123100");
    const std::string old = Line("Old Timer", "1750022907");
    const std::string book = kAnna + odd + kBlank + old;
    WriteBook(book);
    OpenBook(MenuItem::BookEdit);
    Select("Old Timer");
    // The bar cannot go below 1800, while the box keeps the entry's 1750.
    EXPECT_EQ(Bar(1)->value(), 1800);
    EXPECT_EQ(Box(1)->text(), "1750") << "the bar does not write back";
    TypeName("Old Timer Jr");
    QTest::mouseClick(Confirm(), Qt::LeftButton);
    EXPECT_FALSE(BookShown());
    // Only the renamed line changes; the odd byte, the blank year and 1750 are written back as
    // read.
    EXPECT_EQ(BookBytes(), kAnna + odd + kBlank + Line("Old Timer Jr", "1750022907"));

    OpenBook(MenuItem::BookDelete);
    Select("Anna");
    QTest::mouseClick(Confirm(), Qt::LeftButton);
    // Delete removes Anna's line and nothing else.
    EXPECT_EQ(BookBytes(), odd + kBlank + Line("Old Timer Jr", "1750022907"));

    // A file in another order comes back in the list's order.
    WriteBook(kBlank + kAnna + odd);
    OpenBook(MenuItem::BookDelete);
    Select("Bert");
    QTest::mouseClick(Confirm(), Qt::LeftButton);
    EXPECT_EQ(BookBytes(), kAnna + kBlank);
    EXPECT_TRUE(messages.shown.empty());
}

// Edit shows the name as it reads, so End and typing add to it; the box stops at the
// 40 characters the file holds, in view, instead of cutting them on Save.
TEST_F(BirthBookWindowTest, EditAddsToTheNameAndStopsVisiblyAtItsLimit) {
    WriteBook(kAnna + Line("Old Timer", "1750022907"));
    OpenBook(MenuItem::BookEdit);
    Select("Old Timer");
    EXPECT_EQ(Box(0)->text(), "Old Timer");
    Box(0)->setFocus();
    // End puts the cursor after the shown name, so " Jr" is added to it rather than typed over it.
    QTest::keyClick(Box(0), Qt::Key_End);
    QTest::keyClicks(Box(0), " Jr");
    EXPECT_EQ(Box(0)->text(), "Old Timer Jr");
    QTest::mouseClick(Confirm(), Qt::LeftButton);
    EXPECT_EQ(BookBytes(), kAnna + Line("Old Timer Jr", "1750022907"));

    // Typing past 40 characters (one of them outside ASCII) leaves the box at 40.
    const QString forty = QStringLiteral("Ä") + QString(39, 'x');
    OpenBook(MenuItem::BookEdit);
    Select("Old Timer");
    Box(0)->setFocus();
    Box(0)->selectAll();
    // "yz" arrives once the box is full and is dropped.
    QTest::keyClicks(Box(0), forty + QStringLiteral("yz"));
    EXPECT_EQ(Box(0)->text(), forty);
    QTest::mouseClick(Confirm(), Qt::LeftButton);
    EXPECT_NE(BookBytes().find("\xC4" + std::string(39, 'x') + "1750022907\r\n"),
              std::string::npos);
    // Still two lines: the longer name neither split nor added a line.
    EXPECT_EQ(LinesOf(BookBytes()).size(), 2u);
}

TEST_F(BirthBookWindowTest, AddIsPossibleAt997EntriesAndRefusedAt998) {
    // 997 lines leave room for exactly one more.
    WriteBook(NumberedBook(997));
    OpenBook(MenuItem::BookAdd);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(Bar(1)->isVisible());
    TypeName("Number 998");
    QTest::mouseClick(Confirm(), Qt::LeftButton);
    EXPECT_FALSE(BookShown());
    // With the 998th entry saved, the next Add finds the book full.
    EXPECT_EQ(LinesOf(BookBytes()).size(), 998u);

    OpenBook(MenuItem::BookAdd);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(
        messages.shown[0],
        "Birth Dates|You can not store more than 998 dates! Delete some entries and try again.");
    EXPECT_EQ(Box(0)->text(), "No more room...");
    EXPECT_FALSE(Box(0)->isEnabled());
    EXPECT_FALSE(Bar(1)->isVisible());
    EXPECT_FALSE(Confirm()->isEnabled());
    // Return does nothing while OK is disabled; the file still has 998 lines after Cancel.
    QTest::keyClick(window->Book(), Qt::Key_Return);
    QTest::mouseClick(CancelButton(), Qt::LeftButton);
    EXPECT_EQ(LinesOf(BookBytes()).size(), 998u);
}

TEST_F(BirthBookWindowTest, NamesAreWindows1252AndOthersAreRefusedAtConfirm) {
    WriteBook(kSorted);
    OpenBook(MenuItem::BookAdd);
    TypeName("Łukasz Żółw");
    // OK is enabled while typing; the characters are checked only on confirm.
    ASSERT_TRUE(Confirm()->isEnabled());
    QTest::mouseClick(Confirm(), Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 1u);
    // The message names the three letters with no Windows-1252 byte, in typed order; ó has one and
    // is not named.
    EXPECT_EQ(messages.shown[0], "Birth Dates|" + UnstorableNameMessage("ŁŻł"));
    EXPECT_TRUE(BookShown()) << "the typed name stays to be changed";
    EXPECT_EQ(BookBytes(), kSorted);

    // Forty characters, not forty bytes; the umlauts come back as they were typed.
    const QString name = QString("Øre Ärger-Müßig € ") + QString(30, QChar(0xE9));
    TypeName(name);
    QTest::mouseClick(Confirm(), Qt::LeftButton);
    EXPECT_FALSE(BookShown());
    const std::vector<std::string> lines = LinesOf(BookBytes());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3],
              "\xD8re \xC4rger-M\xFC\xDFig \x80 " + std::string(22, '\xE9') + "1800010100\r\n");

    OpenBook(MenuItem::BookView);
    Select("Øre");
    // Reading back gives the same 40 characters that were typed.
    EXPECT_EQ(Box(0)->text(), name.left(40));
}

#ifndef _WIN32
// Lets the process write no file beyond `bytes` while it lives: a full disk, for root too.
class FileSizeLimit {
  public:
    // SIGXFSZ is ignored so a write past the limit fails with an error instead of ending the test
    // process; the old limit and handler are kept for the destructor.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = old_;
        // Only the soft limit changes; the hard limit stays, so the destructor can raise the soft
        // one back.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(BirthBookWindowTest, FailedRewriteIsToldAndKeepsTheOldFile) {
    const std::string book = NumberedBook(20);
    WriteBook(book);
    OpenBook(MenuItem::BookAdd);
    TypeName("Newcomer");
    {
        // The book is 20 lines of 52 bytes, 1040 in all, so no rewrite of it fits in 600 bytes.
        const FileSizeLimit limit(600);
        // The limit holds only for this click and is lifted when the block ends.
        QTest::mouseClick(Confirm(), Qt::LeftButton);
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    // The reason comes from the failed write's error text.
    EXPECT_EQ(messages.shown[0], "Birth Dates|" + BookNotSavedMessage(bookFile, "File too large."));
    EXPECT_TRUE(BookShown());
    // The old file survives byte for byte.
    EXPECT_EQ(BookBytes(), book);
    int files = 0;
    // After the failure the folder holds only the book.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(directory)) ++files;
    EXPECT_EQ(files, 1) << "no temporary file left behind";

    // Nothing typed was lost: once the disk has room, the same press saves it.
    QTest::mouseClick(Confirm(), Qt::LeftButton);
    EXPECT_FALSE(BookShown());
    EXPECT_EQ(BookBytes(), book + Line("Newcomer", "1800010100"));
}
#endif

}  // namespace
}  // namespace cyc
