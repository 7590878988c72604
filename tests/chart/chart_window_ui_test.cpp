// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "mainwindow/chart_window.h"
#include "mainwindow/toolbar_icon_widget.h"
#include "model/commands/message_presenter.h"
#include "model/core/calendar_names.h"
#include "model/core/cycle_math.h"
#include "model/core/twips.h"
#include "model/files/settings_file.h"
#include "support/menu_items.h"
#include "support/recorded_messages.h"
#include "support/scratch_folder.h"
#include "ui/about_dialog.h"
#include "ui/adjust_cycles_dialog.h"
#include "ui/calendar_window.h"
#include "ui/date_dialog.h"
#include "ui/day_list_window.h"
#include "ui/help_window.h"
#include "ui/interpretation_window.h"
#include "ui/picture_view_widget.h"
#include "ui/print_months_dialog.h"
#include "ui/reader_window.h"
#include "ui/style_dialog.h"
#include "ui/year_window.h"

namespace cyc {
namespace {

// Fixture: each test builds its own ChartWindow over a fresh AppState, a clock fixed at one
// moment, English names and a scratch folder for the settings file; messages and quit requests are
// recorded instead of being shown or ending the process.
class ChartWindowTest : public ::testing::Test {
  protected:
    // The fixed clock keeps "today" the same on every run, so anything the window derives from the
    // current date compares the same each time; directory is copied from scratch, which is
    // declared before it and so is built first.
    ChartWindowTest() : clock(Moment{2026, 12, 13, 15}), directory(scratch.Path()) {}

    // Open must run before Trigger, TwipsToPx or any use of window, since those dereference it
    // unchecked. The window is refreshed before it is shown, and the test waits until it is
    // exposed, so sizes, icons and the chart picture are laid out when the test reads them.
    ChartWindow& Open() {
        window = std::make_unique<ChartWindow>(state, clock, names, SettingsFilePath(directory),
                                               messages);
        // Counting quit requests instead of ending the application lets the Exit and close-box
        // tests check whether, and how often, the window asked to quit.
        window->SetQuitHandler([this] { ++quits; });
        window->RefreshChartWindow();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }

    // Triggers the window's own QAction, so the test takes the same path as a menu choice or
    // shortcut; the item is streamed into the failure message. A failed ASSERT here returns only
    // from this helper, not from the test.
    void Trigger(MenuItem item) {
        QAction* action = window->Action(item);
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }

    // Turns a designed size in twips into pixels at the window's logical horizontal DPI, so the
    // layout checks do not depend on the screen the tests run on.
    int TwipsToPx(double twips) const { return TwipsToPixels(twips, window->logicalDpiX()); }

    // The window works on this object: tests read its fields directly after each action, and
    // helpers such as ShowMay2024 change it behind the window's back.
    AppState state;
    FixedClock clock;
    EnglishCalendarNames names;
    test::RecordedMessages messages;
    test::ScratchFolder scratch{"cyclarium-window-"};
    std::filesystem::path directory;
    std::unique_ptr<ChartWindow> window;
    int quits = 0;
};

TEST_F(ChartWindowTest, FirstStartShowsTheGridAndToolbarButNoChart) {
    ChartWindow& w = Open();
    EXPECT_EQ(w.windowTitle(), "Cyclarium");
    EXPECT_EQ(w.objectName(), "chartWindow");
    EXPECT_TRUE(w.FirstShowDone());
    EXPECT_FALSE(w.Action(MenuItem::New)->isEnabled());
    EXPECT_TRUE(w.Action(MenuItem::OnePerson)->isChecked());
    EXPECT_TRUE(w.Action(MenuItem::AllCurves)->isChecked());
    EXPECT_FALSE(w.Action(MenuItem::AllSecondaryCurves)->isVisible());
    EXPECT_EQ(w.Action(MenuItem::Exit)->text(), "E&xit");
    // The Show menu's rules are rows of hyphens that cannot be chosen.
    int rules = 0;
    // The rules are found by their caption of exactly 35 hyphens; exactly four must exist in the
    // Show menu, and each one must be disabled.
    for (const QAction* action : w.Action(MenuItem::ShowMenu)->menu()->actions()) {
        if (action->text() != QString(35, '-')) continue;
        ++rules;
        EXPECT_FALSE(action->isEnabled());
    }
    EXPECT_EQ(rules, 4);
    EXPECT_TRUE(w.Icon(ToolbarIconId::OnePersonOn)->isVisible());
    EXPECT_FALSE(w.Icon(ToolbarIconId::TwoPersonsOn)->isVisible());
    EXPECT_EQ(w.Icon(ToolbarIconId::Dates)->toolTip(), " Enter Date ");
    // Toolbar sizes and positions are designed in twips, so they are checked through TwipsToPx
    // rather than in fixed pixels.
    EXPECT_EQ(w.Icon(ToolbarIconId::Exit)->width(), TwipsToPx(375));
    EXPECT_EQ(w.Icon(ToolbarIconId::NextMonth)->x(), TwipsToPx(2320));
    // The chart picture shows the default grid colour somewhere in the plot.
    const QImage picture = w.View()->Picture();
    ASSERT_FALSE(picture.isNull());
    // The sampled column lies at 2/30.05 of the view's width, scaled by the device pixel ratio
    // because Picture is in device pixels; a 600-pixel view at ratio 1 gives 1200 / 30.05 = 39.9,
    // which rounds to x = 40.
    const int gridX = qRound(w.View()->width() * 2.0 / 30.05 * picture.devicePixelRatio());
    bool blue = false;
    // Scans that column from the top and stops at the first pure blue pixel; a single match is
    // enough.
    for (int y = 0; y < picture.height() && !blue; ++y)
        blue = picture.pixelColor(gridX, y) == QColor(0, 0, 255);
    EXPECT_TRUE(blue);
}

TEST_F(ChartWindowTest, UndersizedWindowSnapsToTheMinimum) {
    ChartWindow& w = Open();
    // The window first opens at 8460 by 6000 twips.
    EXPECT_EQ(w.width(), TwipsToPx(8460));
    EXPECT_EQ(w.height(), TwipsToPx(6000));  // the designed 5640 is below the minimum
    // A resize below the minimum is pushed back asynchronously, so the test waits for the width to
    // reach 7000 twips; the height snaps to 6000 twips.
    w.resize(TwipsToPx(5000), TwipsToPx(4000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.width() == TwipsToPx(7000); }));
    EXPECT_EQ(w.width(), TwipsToPx(7000));
    EXPECT_EQ(w.height(), TwipsToPx(6000));
    // Here a width of 6950 twips is kept. Posted events are flushed first, so any snap would
    // already have happened by the time the width is read.
    w.resize(TwipsToPx(6950), TwipsToPx(8000));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.width(), TwipsToPx(6950));
}

TEST_F(ChartWindowTest, DatesThroughTheDialogDrawTheMonth) {
    ChartWindow& w = Open();
    Trigger(MenuItem::Dates);
    DateDialog* dialog = w.CurrentDateDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    QPushButton* ok = dialog->OkButton();
    // This first OK accepts the dialog's default values and leaves the dialog open; the year and
    // month set after it give the second OK a chart month of December 1964.
    QTest::mouseClick(ok, Qt::LeftButton);  // the default birth moment
    dialog->Bar(DateRow::Year)->setValue(1964);
    dialog->Bar(DateRow::Month)->setValue(12);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(state.ChartMonth.Year, 1964);
    EXPECT_EQ(state.FirstDaysLived(), 13);
    // The refresh brings the action states up to date with the new state; New is only enabled once
    // a chart exists.
    w.RefreshChartWindow();
    EXPECT_TRUE(w.Action(MenuItem::New)->isEnabled());

    // Stepping forward from December 1964 crosses the year boundary into January 1965.
    Trigger(MenuItem::NextMonth);
    EXPECT_EQ(state.ChartMonth.Year, 1965);
    EXPECT_EQ(state.ChartMonth.Month, 1);
    // Two steps back return to December 1964 without a beep.
    Trigger(MenuItem::PreviousMonth);
    Trigger(MenuItem::PreviousMonth);  // the birth month itself is shown
    EXPECT_EQ(messages.beeps, 0);
    // A third step back beeps once and shows one message, yet the month still moves to November,
    // as the next checks show.
    Trigger(MenuItem::PreviousMonth);
    EXPECT_EQ(messages.beeps, 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(state.ChartMonth.Month, 11);
    // Clicking the toolbar icon steps the month exactly like the menu item does.
    QTest::mouseClick(w.Icon(ToolbarIconId::NextMonth), Qt::LeftButton);
    EXPECT_EQ(state.ChartMonth.Month, 12);
}

TEST_F(ChartWindowTest, PersonIconsSwapPlaces) {
    ChartWindow& w = Open();
    // Each person mode has an on and an off icon. Clicking the off icon of two persons switches
    // the mode and swaps which icon of each pair is visible.
    QTest::mouseClick(w.Icon(ToolbarIconId::TwoPersonsOff), Qt::LeftButton);
    EXPECT_EQ(state.PersonMode, Persons::Two);
    EXPECT_TRUE(w.Action(MenuItem::TwoPersons)->isChecked());
    EXPECT_TRUE(w.Icon(ToolbarIconId::TwoPersonsOn)->isVisible());
    EXPECT_TRUE(w.Icon(ToolbarIconId::OnePersonOff)->isVisible());
    EXPECT_FALSE(w.Icon(ToolbarIconId::TwoPersonsOff)->isVisible());
    QTest::mouseClick(w.Icon(ToolbarIconId::OnePersonOff), Qt::LeftButton);
    EXPECT_EQ(state.PersonMode, Persons::One);
    EXPECT_TRUE(w.Icon(ToolbarIconId::TwoPersonsOff)->isVisible());
}

TEST_F(ChartWindowTest, PressingAnIconMovesItDownUntilRelease) {
    ChartWindow& w = Open();
    const int top = w.Icon(ToolbarIconId::Calendar)->y();
    // While the button is held, the icon sits lower than at rest; the release puts it back at its
    // original y.
    QTest::mousePress(w.Icon(ToolbarIconId::Calendar), Qt::LeftButton);
    EXPECT_GT(w.Icon(ToolbarIconId::Calendar)->y(), top);
    QTest::mouseRelease(w.Icon(ToolbarIconId::Calendar), Qt::LeftButton);
    EXPECT_EQ(w.Icon(ToolbarIconId::Calendar)->y(), top);
}

TEST_F(ChartWindowTest, ExitAsksFirstAndSavesWhenAsked) {
    Open();
    Trigger(MenuItem::Exit);
    // The question is recorded as one string, with the title and the text joined by '|'. Because
    // answerYes is still false, the first Exit is refused and nothing quits.
    EXPECT_EQ(messages.asked, (std::vector<std::string>{"Exit Biorhythms?|        Are you sure?"}));
    EXPECT_EQ(quits, 0);
    // Turning save-on-exit on before the confirmed Exit is what makes the settings file get
    // written.
    Trigger(MenuItem::SaveSettingsOnExit);
    messages.answerYes = true;
    Trigger(MenuItem::Exit);
    EXPECT_EQ(quits, 1);
    // The file is opened in binary mode so the '\r' at the end of each record survives the read;
    // the whole file must contain exactly 38 line feeds.
    std::ifstream file(SettingsFilePath(directory), std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::string text = bytes.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 38);
    // Record 26, save on exit, is on.
    std::istringstream lines(text);
    std::string line;
    // After 26 getline calls, line holds record 26; getline drops the '\n', so the expected text
    // keeps its '\r'.
    for (int record = 1; record <= 26; ++record) std::getline(lines, line);
    EXPECT_EQ(line, "00000001\r");
}

TEST_F(ChartWindowTest, CloseBoxEndsWithoutAQuestionAndWithoutSavingByDefault) {
    // Closing through the close box quits once, asks nothing, and writes no settings file, because
    // save-on-exit is off by default.
    Open().close();
    EXPECT_TRUE(messages.asked.empty());
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(std::filesystem::exists(SettingsFilePath(directory)));
    // The wipe has filled the picture with purple.
    const QImage picture = window->View()->Picture();
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(128, 0, 128));
}

TEST_F(ChartWindowTest, ToolTipsFromTheMenuChangeTheIcons) {
    ChartWindow& w = Open();
    // The tool tip shown at first has two leading spaces. Turning ToolTips on replaces it with a
    // one-space text, and turning it off again empties it.
    EXPECT_EQ(w.Icon(ToolbarIconId::SimilarDays)->toolTip(),
              "  Find Similar Days ");  // as designed
    Trigger(MenuItem::ToolTips);
    EXPECT_TRUE(w.Action(MenuItem::ToolTips)->isChecked());
    EXPECT_EQ(w.Icon(ToolbarIconId::SimilarDays)->toolTip(), " Find Similar Days ");
    Trigger(MenuItem::ToolTips);
    EXPECT_EQ(w.Icon(ToolbarIconId::SimilarDays)->toolTip(), "");
    // The Interpretations icon keeps its tip even after tool tips are turned off.
    EXPECT_EQ(w.Icon(ToolbarIconId::Interpretations)->toolTip(), "  Biorhythms Interpretations ");
}

// A chart of the default person for May 2024, entered as the date dialog would.
void ShowMay2024(AppState& state) {
    // Only the state changes here; tests that read the drawn chart call RefreshChartWindow
    // afterwards.
    state.FirstBirthEntered = true;
    SetChartMonth(state, 2024, 5);
}

// Compares the images pixel by pixel as QRgb values over a's size; b must be at least as large as
// a.
int DifferingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
    }
    return count;
}

TEST_F(ChartWindowTest, AClickWritesTheReadoutOnScreenUntilTheNextRedraw) {
    ChartWindow& w = Open();
    ShowMay2024(state);
    w.RefreshChartWindow();
    const QImage before = w.View()->Screen();
    // Clicks land at (n - 0.5) / 31.05 of the width for day n; this puts day4 at 3.5 / 31.05, so a
    // 620-pixel view is clicked at x = 70. The height is taken at 6/14.
    const QPoint day4(qRound(w.View()->width() * 3.5 / 31.05),
                      qRound(w.View()->height() * 6.0 / 14));
    QTest::mouseClick(w.View(), Qt::LeftButton, {}, day4);
    // The readout is drawn onto the screen copy only. More than 20 pixels differ on screen, while
    // the kept picture stays identical to the screen as it was before the click.
    EXPECT_GT(DifferingPixels(before, w.View()->Screen()), 20);
    EXPECT_EQ(DifferingPixels(before, w.View()->Picture()), 0);  // the kept picture is untouched
    const QImage readout = w.View()->Screen();

    // Another window in front and back again: nothing changed, so the readout stays.
    QWidget other;
    // Another window covers the chart and is then moved behind it again; since no state changed,
    // the screen must still show the readout pixel for pixel.
    other.setGeometry(w.geometry().translated(40, 40));
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&other] { return QApplication::activeWindow() == &other; }));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&w] { return QApplication::activeWindow() == &w; }));
    EXPECT_EQ(DifferingPixels(readout, w.View()->Screen()), 0);
    other.close();

    // A redraw for a change wipes it.
    Trigger(MenuItem::ZodiacSign);
    Trigger(MenuItem::ZodiacSign);
    EXPECT_EQ(DifferingPixels(before, w.View()->Screen()), 0);
}

TEST_F(ChartWindowTest, AnIconPressedNearItsTopEdgeStillClicksOnALargeWindow) {
    ChartWindow& w = Open();
    ShowMay2024(state);
    // A large window is used so that the pressed icon moves further than the 2 pixels between the
    // press point and its top edge; the ASSERT below guards that.
    w.resize(1600, 1000);
    w.RefreshChartWindow();
    ToolbarIconWidget* next = w.Icon(ToolbarIconId::NextMonth);
    const QPoint nearTop(next->width() / 2, 2);
    const int before = next->y();
    QTest::mousePress(next, Qt::LeftButton, {}, nearTop);
    const int moved = next->y() - before;
    ASSERT_GT(moved, nearTop.y());  // the pressed icon has left the pointer behind
    // The release comes where the pointer still is: above the moved icon's top edge.
    QTest::mouseRelease(next, Qt::LeftButton, {}, nearTop - QPoint(0, moved));
    EXPECT_EQ(state.ChartMonth.Month, 6);
    EXPECT_EQ(next->y(), before);
}

TEST_F(ChartWindowTest, ASimilarDayPickShowsACrosshairAndEndsCleanly) {
    ChartWindow& w = Open();
    ShowMay2024(state);
    // Similar days can only be picked with the main cycles alone, so MainCyclesOnly comes first.
    Trigger(MenuItem::MainCyclesOnly);
    Trigger(MenuItem::SimilarDays);
    EXPECT_TRUE(w.Action(MenuItem::SimilarDays)->isChecked());
    EXPECT_EQ(w.View()->cursor().shape(), Qt::CrossCursor);
    // Other icons do nothing while the pick is pending.
    QTest::mouseClick(w.Icon(ToolbarIconId::NextMonth), Qt::LeftButton);
    EXPECT_EQ(state.ChartMonth.Month, 5);
    const QPoint day10(qRound(w.View()->width() * 9.5 / 31.05),
                       qRound(w.View()->height() * 6.0 / 14));
    // The click at day 10 records 10 May 2024 as the pick and opens the day list; the chart view
    // stays disabled while the list is open.
    QTest::mouseClick(w.View(), Qt::LeftButton, {}, day10);
    EXPECT_EQ(state.DayPick.date, MakeDate(2024, 5, 10));
    DayListWindow* list = w.DayList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(w.View()->isEnabled());
    // Closing the list ends the pick: the analysis goes back to None, the check mark goes off, the
    // view is enabled again, and the arrow cursor returns.
    QTest::mouseClick(list->CloseButton(), Qt::LeftButton);
    EXPECT_EQ(state.Analysis, DayAnalysis::None);
    EXPECT_FALSE(w.Action(MenuItem::SimilarDays)->isChecked());
    EXPECT_TRUE(w.View()->isEnabled());
    EXPECT_EQ(w.View()->cursor().shape(), Qt::ArrowCursor);

    // The chart lives on after the pick: a later click writes its readout again.
    const QImage after = w.View()->Picture();
    QTest::mouseClick(w.View(), Qt::LeftButton, {}, day10);
    EXPECT_GT(DifferingPixels(after, w.View()->Screen()), 20);
}

TEST_F(ChartWindowTest, AnInterpretationPickLeavesTheChartDrawable) {
    ChartWindow& w = Open();
    ShowMay2024(state);
    Trigger(MenuItem::MainCyclesOnly);
    Trigger(MenuItem::Interpretations);
    // The interpretation pick uses the size-all cursor, where the similar-days pick uses a
    // crosshair.
    EXPECT_EQ(w.View()->cursor().shape(), Qt::SizeAllCursor);
    const QPoint day3(qRound(w.View()->width() * 2.5 / 31.05),
                      qRound(w.View()->height() * 6.0 / 14));
    QTest::mouseClick(w.View(), Qt::LeftButton, {}, day3);
    EXPECT_EQ(state.DayPick.date, MakeDate(2024, 5, 3));
    InterpretationWindow* interpretation = w.Interpretation();
    ASSERT_NE(interpretation, nullptr);
    QTest::mouseClick(interpretation->CloseButton(), Qt::LeftButton);
    // The interpretation pick shares the SimilarDays check mark, so closing its window clears that
    // mark.
    EXPECT_FALSE(w.Action(MenuItem::SimilarDays)->isChecked());
    const QImage after = w.View()->Picture();
    QTest::mouseClick(w.View(), Qt::LeftButton, {}, day3);
    EXPECT_GT(DifferingPixels(after, w.View()->Screen()), 20);
}

TEST_F(ChartWindowTest, AdjustCyclesAndStyleDialogsChangeTheChart) {
    ChartWindow& w = Open();
    Trigger(MenuItem::AdjustCycles);
    AdjustCyclesDialog* adjust = w.AdjustCycles();
    ASSERT_NE(adjust, nullptr);
    ASSERT_TRUE(adjust->isVisible());
    // Bar 0 is read as minutes added to 23 days: 60 gives 23 + 60/1440 days in CyclePeriod[1].
    adjust->Bar(0)->setValue(60);
    QTest::mouseClick(adjust->OkButton(), Qt::LeftButton);
    EXPECT_FALSE(adjust->isVisible());
    EXPECT_NEAR(state.CyclePeriod[1], 23 + 60.0 / 1440, 1e-12);

    Trigger(MenuItem::EmotionalStyle);
    StyleDialog* style = w.Style();
    ASSERT_NE(style, nullptr);
    ASSERT_TRUE(style->isVisible());
    // Clicking the sample at index 2 both sets CurveStyle[2] to 2 and closes the dialog; no OK is
    // needed.
    QWidget* dotted = style->Sample(2);
    QTest::mouseClick(dotted, Qt::LeftButton);
    EXPECT_EQ(state.CurveStyle[2], 2);
    EXPECT_FALSE(style->isVisible());
}

TEST_F(ChartWindowTest, SecondaryAndIChingItemsExcludeEachOtherInTheRealMenus) {
    ChartWindow& w = Open();
    // In secondary mode the I-Ching item is disabled, and AllSecondaryCurves replaces AllCurves in
    // the menu.
    Trigger(MenuItem::SecondaryBiorhythms);
    EXPECT_FALSE(w.Action(MenuItem::IChingBiorhythms)->isEnabled());
    EXPECT_TRUE(w.Action(MenuItem::AllSecondaryCurves)->isVisible());
    EXPECT_FALSE(w.Action(MenuItem::AllCurves)->isVisible());
    Trigger(MenuItem::SecondaryBiorhythms);
    // Secondary must be turned off first; otherwise I-Ching would be disabled. In I-Ching mode the
    // physical item is renamed and the intuitional item is hidden.
    Trigger(MenuItem::IChingBiorhythms);
    EXPECT_FALSE(w.Action(MenuItem::SecondaryBiorhythms)->isEnabled());
    EXPECT_EQ(w.Action(MenuItem::ShowPhysical)->text(), "  &Aesthetic");
    EXPECT_FALSE(w.Action(MenuItem::ShowIntuitional)->isVisible());
}

TEST_F(ChartWindowTest, HelpMenuOpensAboutReaderAndHelpAndExitClosesTheHelp) {
    ChartWindow& w = Open();
    Trigger(MenuItem::About);
    AboutDialog* about = w.About();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    about->close();
    Trigger(MenuItem::AboutBiorhythms);
    ReaderWindow* reader = w.Reader();
    ASSERT_NE(reader, nullptr);
    EXPECT_TRUE(reader->isVisible());
    reader->close();

    // F1 on the chart opens the help window. Closing the chart hides the help as well.
    QTest::keyClick(&w, Qt::Key_F1);
    ASSERT_NE(w.Help(), nullptr);
    EXPECT_TRUE(w.Help()->isVisible());
    EXPECT_EQ(w.Help()->windowTitle(), "Cyclarium Help");
    w.close();
    EXPECT_FALSE(w.Help()->isVisible());
}

TEST_F(ChartWindowTest, CalendarAndYearWindowsOpenFromTheChartAndFollowIt) {
    ChartWindow& w = Open();
    ShowMay2024(state);
    w.RefreshChartWindow();
    QTest::mouseClick(w.Icon(ToolbarIconId::Calendar), Qt::LeftButton);
    ASSERT_NE(w.Calendar(), nullptr);
    EXPECT_TRUE(w.Calendar()->isVisible());
    EXPECT_TRUE(w.Action(MenuItem::Calendar)->isChecked());
    EXPECT_EQ(w.Calendar()->windowTitle(), "May 2024");
    // The calendar's Entire year item opens the year view of the chart's year.
    w.Calendar()->Action(CalendarAction::EntireYear)->trigger();
    ASSERT_NE(w.Year(), nullptr);
    EXPECT_TRUE(w.Year()->isVisible());
    EXPECT_EQ(w.Year()->windowTitle(), "Year 2024");
    // Closing the calendar by itself clears the Calendar check mark on the chart.
    w.Calendar()->close();
    EXPECT_FALSE(w.Action(MenuItem::Calendar)->isChecked());
    w.Year()->close();
    Trigger(MenuItem::EntireYear);
    EXPECT_TRUE(w.Year()->isVisible());
}

// F1 in a dialog opens the help at that dialog's page; the dialog, and what was entered in
// it, stays until another window takes activation.
TEST_F(ChartWindowTest, HelpFromADialogLeavesTheDialogOpenAtItsPage) {
    // Each case says how to open a dialog, how to find it on the window, and which bar value
    // stands for user input, along with the help page that F1 must open.
    struct Case {
        MenuItem item;
        QDialog* (*dialog)(const ChartWindow&);
        // A scroll bar that stands for what the user entered, if the dialog has one.
        QScrollBar* (*bar)(const ChartWindow&);
        int entered;
        const char* page;
    };
    // The style dialog has no bar, so bar is null and entered is never used.
    const Case cases[] = {
        {MenuItem::Dates,
         [](const ChartWindow& shown) -> QDialog* { return shown.CurrentDateDialog(); },
         [](const ChartWindow& shown) { return shown.CurrentDateDialog()->Bar(DateRow::Year); },
         1977, "dates.html"},
        {MenuItem::AdjustCycles,
         [](const ChartWindow& shown) -> QDialog* { return shown.AdjustCycles(); },
         [](const ChartWindow& shown) { return shown.AdjustCycles()->Bar(0); }, 60,
         "adjust_cycles.html"},
        {MenuItem::EmotionalStyle,
         [](const ChartWindow& shown) -> QDialog* { return shown.Style(); }, nullptr, 0,
         "colours.html"},
    };
    ChartWindow& w = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        Trigger(c.item);
        QDialog* dialog = c.dialog(w);
        ASSERT_NE(dialog, nullptr);
        // Keys reach only the active window, so the test waits until the dialog has activation
        // before sending F1.
        ASSERT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
        QScrollBar* bar = c.bar ? c.bar(w) : nullptr;
        if (c.bar) {
            ASSERT_NE(bar, nullptr);
            bar->setValue(c.entered);
        }

        QTest::keyClick(dialog, Qt::Key_F1);
        ASSERT_NE(w.Help(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&w] { return QApplication::activeWindow() == w.Help(); }));
        // Posted events are flushed, so whatever the dialog does when it loses activation to the
        // help has already run before its visibility is checked.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(w.Help()->CurrentPage(), c.page);
        if (bar) {
            EXPECT_EQ(bar->value(), c.entered);
        }

        // Back in the dialog, it still behaves as before: another window closes it.
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
        EXPECT_TRUE(dialog->isVisible());
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return !dialog->isVisible(); }));
        // The help is closed at the end of each case, so the next case starts without a help
        // window on top.
        w.Help()->close();
    }
    // From the chart itself F1 is the help index.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&w] { return QApplication::activeWindow() == &w; }));
    // F1 from the chart opens the help at index.html, not at the page of the last dialog.
    QTest::keyClick(&w, Qt::Key_F1);
    EXPECT_EQ(w.Help()->CurrentPage(), "index.html");
}

// Print Months and the reader have help pages of their own too, and stay open for it until
// another window is activated.
TEST_F(ChartWindowTest, HelpFromPrintMonthsAndTheReaderOpensTheirOwnPages) {
    struct Case {
        MenuItem item;
        QWidget* (*window)(const ChartWindow&);
        const char* page;
    };
    ChartWindow& w = Open();
    ShowMay2024(state);
    w.RefreshChartWindow();
    for (const Case& c :
         {Case{MenuItem::PrintMonths,
               [](const ChartWindow& shown) -> QWidget* { return shown.PrintMonths(); },
               "printing.html"},
          Case{MenuItem::AboutBiorhythms,
               [](const ChartWindow& shown) -> QWidget* { return shown.Reader(); },
               "reader.html"}}) {
        SCOPED_TRACE(c.page);
        Trigger(c.item);
        QWidget* window = c.window(w);
        ASSERT_NE(window, nullptr);
        // These windows must offer a close button but neither a minimise nor a maximise button.
        const Qt::WindowFlags flags = window->windowFlags();
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
        QTest::keyClick(window, Qt::Key_F1);
        ASSERT_NE(w.Help(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&w] { return QApplication::activeWindow() == w.Help(); }));
        // The reader decides on a deactivation once the events after it are through.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(w.Help()->CurrentPage(), c.page);
        // Activating the chart closes the window that was left open for the help.
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([window] { return !window->isVisible(); }));
        w.Help()->close();
    }
}

// While the help is on top, activating the chart still closes a dialog left open for it.
TEST_F(ChartWindowTest, ADialogLeftOpenForHelpClosesWhenTheChartIsActivated) {
    ChartWindow& w = Open();
    Trigger(MenuItem::AdjustCycles);
    AdjustCyclesDialog* dialog = w.AdjustCycles();
    ASSERT_NE(dialog, nullptr);
    // The help must be on top when the chart is activated, so the test waits until the help has
    // activation before doing so.
    ASSERT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
    QTest::keyClick(dialog, Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitFor([&w] { return QApplication::activeWindow() == w.Help(); }));
    EXPECT_TRUE(dialog->isVisible());
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([dialog] { return !dialog->isVisible(); }));
}

// The months step from the keyboard too: Alt+Left/Right (shown in the menu) and the page
// keys on the chart.
TEST_F(ChartWindowTest, MonthKeysStepThroughTheMonths) {
    ChartWindow& w = Open();
    ShowMay2024(state);
    w.RefreshChartWindow();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&w] { return QApplication::activeWindow() == &w; }));
    EXPECT_EQ(w.Action(MenuItem::NextMonth)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Right));
    EXPECT_EQ(w.Action(MenuItem::PreviousMonth)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Left));

    // Traced from May: Alt+Right gives June, PageDown gives July, Alt+Left gives June, and two
    // PageUps give May and then April 2024.
    QTest::keyClick(&w, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(state.ChartMonth.Month, 6);
    QTest::keyClick(&w, Qt::Key_PageDown);
    EXPECT_EQ(state.ChartMonth.Month, 7);
    QTest::keyClick(&w, Qt::Key_Left, Qt::AltModifier);
    QTest::keyClick(&w, Qt::Key_PageUp);
    QTest::keyClick(&w, Qt::Key_PageUp);
    EXPECT_EQ(state.ChartMonth.Year, 2024);
    EXPECT_EQ(state.ChartMonth.Month, 4);
}

// Items that only the main three cycles allow say so while they are disabled for it.
TEST_F(ChartWindowTest, ItemsThatNeedTheMainCyclesSaySoInTheirToolTip) {
    ChartWindow& w = Open();
    ShowMay2024(state);
    w.RefreshChartWindow();
    Trigger(MenuItem::MainCyclesOnly);
    for (const MenuItem item :
         {MenuItem::Interpretations, MenuItem::FindClosestMenu, MenuItem::SimilarDays}) {
        SCOPED_TRACE(item);
        EXPECT_TRUE(w.Action(item)->isEnabled());
        // While these items are enabled, none of their tool tips mentions the main three cycles.
        EXPECT_FALSE(w.Action(item)->toolTip().contains("Main 3")) << "no hint";
    }
    // Showing the intuitional curve again disables Find closest, and its tool tip then names the
    // missing condition.
    Trigger(MenuItem::ShowIntuitional);  // the fourth curve back on
    EXPECT_FALSE(w.Action(MenuItem::FindClosestMenu)->isEnabled());
    EXPECT_TRUE(w.Action(MenuItem::FindClosestMenu)->toolTip().contains("Main 3 cycles only"));
    // The picks stay open, and their commands say what is missing when chosen.
    for (const MenuItem item : {MenuItem::Interpretations, MenuItem::SimilarDays}) {
        SCOPED_TRACE(item);
        EXPECT_TRUE(w.Action(item)->isEnabled());
        EXPECT_FALSE(w.Action(item)->toolTip().contains("Main 3")) << "no hint";
    }
    // Disabled for another reason (two persons): no such claim.
    Trigger(MenuItem::TwoPersons);
    EXPECT_FALSE(w.Action(MenuItem::FindClosestMenu)->isEnabled());
    EXPECT_FALSE(w.Action(MenuItem::FindClosestMenu)->toolTip().contains("Main 3"));
}

// Each toolbar icon runs its menu item's action and rests when the item does: with no chart
// New rests in both places; a pending pick leaves only its own icon working.
TEST_F(ChartWindowTest, ToolbarIconsShareTheirMenuItemsActions) {
    ChartWindow& w = Open();
    // For every entry of kToolbarIcons, checks that the icon's enabled state matches its action's;
    // the label names the situation being checked.
    const auto expectShared = [&w](const char* when) {
        SCOPED_TRACE(when);
        for (const ToolbarIcon& icon : kToolbarIcons) {
            EXPECT_EQ(w.Icon(icon.id)->isEnabled(), w.Action(icon.action)->isEnabled())
                << icon.name;
        }
    };
    expectShared("no chart");
    EXPECT_FALSE(w.Icon(ToolbarIconId::New)->isEnabled());
    // A grab of the disabled New icon serves as the reference for its resting look.
    const QImage resting = w.Icon(ToolbarIconId::New)->grab().toImage();
    ShowMay2024(state);
    w.RefreshChartWindow();
    expectShared("a chart");
    EXPECT_TRUE(w.Icon(ToolbarIconId::New)->isEnabled());
    EXPECT_NE(w.Icon(ToolbarIconId::New)->grab().toImage(), resting) << "a resting icon looks it";
    Trigger(MenuItem::MainCyclesOnly);
    // Clicking the SimilarDays icon starts the pick; the check mark on the menu item proves the
    // icon ran that item.
    QTest::mouseClick(w.Icon(ToolbarIconId::SimilarDays), Qt::LeftButton);
    ASSERT_TRUE(w.Action(MenuItem::SimilarDays)->isChecked()) << "the icon ran the item";
    expectShared("a pending pick");
    // During the pick every other toolbar icon is disabled, and only the SimilarDays icon still
    // works, so the pick can be ended from it.
    EXPECT_FALSE(w.Icon(ToolbarIconId::NextMonth)->isEnabled());
    EXPECT_TRUE(w.Icon(ToolbarIconId::SimilarDays)->isEnabled());
}

}  // namespace
}  // namespace cyc
