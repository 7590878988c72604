// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

// The result windows of the day analysis, driven through the chart window's real menus
// and real clicks on the chart.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "draw/draw_chart.h"
#include "draw/interpretation.h"
#include "draw/recording_canvas.h"
#include "mainwindow/chart_window.h"
#include "mainwindow/toolbar_icon_widget.h"
#include "model/commands/day_pick.h"
#include "model/commands/message_presenter.h"
#include "model/core/calendar_names.h"
#include "model/core/cycle_math.h"
#include "model/core/twips.h"
#include "model/files/settings_file.h"
#include "model/search/day_search.h"
#include "platform/qt_canvas.h"
#include "support/date_dialog_driver.h"
#include "support/fake_chart_port.h"
#include "support/menu_items.h"
#include "support/recorded_messages.h"
#include "support/scratch_folder.h"
#include "ui/date_dialog.h"
#include "ui/day_list_window.h"
#include "ui/help_window.h"
#include "ui/interpretation_window.h"
#include "ui/picture_view_widget.h"

namespace cyc {
namespace {

// Remembers the list window's title each time it is shown.
class TitleAtShow final : public QObject {
  public:
    // Records the title of any DayListWindow at the moment it is shown, and returns false so the
    // event still reaches the window.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && qobject_cast<const DayListWindow*>(widget)) {
            titles.push_back(widget->windowTitle());
        }
        return false;
    }
    // Titles in the order of the shows, one entry per show.
    std::vector<QString> titles;
};

class DayAnalysisTest : public ::testing::Test {
  protected:
    // The clock is fixed at 2026-12-13 15:00, so the default chart month and today do not depend
    // on the real date.
    DayAnalysisTest() : clock(Moment{2026, 12, 13, 15}) {
        // The settings file lives in the scratch folder, so no real settings file is read or
        // written.
        window = std::make_unique<ChartWindow>(state, clock, names,
                                               SettingsFilePath(scratch.Path()), messages);
        // A quit request from the window does nothing here, so closing windows cannot end the test
        // run.
        window->SetQuitHandler([] {});
        window->RefreshChartWindow();
        window->show();
        // Waits until the window is exposed before any click or picture grab.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Triggers the action as its menu entry would; an item without an action fails the test at
    // once.
    void Trigger(MenuItem item) {
        QAction* action = window->Action(item);
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }

    // Dates: the birth moment, then the chart month, through the real dialog.
    void EnterDates(BirthMoment birth, int year, int month) {
        Trigger(MenuItem::Dates);
        // Enters the birth and the chart month through the date dialog driver; the refresh after
        // it redraws the chart with them.
        test::EnterDatesInDialog(*window->CurrentDateDialog(), {birth}, year, month);
        window->RefreshChartWindow();
    }

    // A left click on the plot at day position x (fraction included); returns the x the
    // chart takes from the click's whole pixel.
    double ClickChartAt(double x) {
        PictureViewWidget* view = window->View();
        const double units = state.DaysShown() + kChartRightMargin;
        const int px = qRound(x * view->width() / units);
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(px, view->height() * 6 / 14));
        return px * units / view->width();
    }

    // Converts twips to pixels at the window's horizontal logical DPI, for the window placement
    // checks.
    int Px(double twips) const { return TwipsToPixels(twips, window->logicalDpiX()); }

    DayListWindow* List() const { return window->DayList(); }
    InterpretationWindow* Interpretation() const { return window->Interpretation(); }

    // The lines as the list window shows them, top to bottom.
    std::vector<std::string> ListedLines() const {
        std::vector<std::string> lines;
        auto* list = List()->DaysList();
        for (int row = 0; row < list->count(); ++row) {
            lines.push_back(list->item(row)->text().toStdString());
        }
        return lines;
    }

    // What the list should hold: FindDays run on the same state, each day formatted the way the
    // list formats a found day.
    std::vector<std::string> ExpectedLines(SearchKind kind) const {
        std::vector<std::string> lines;
        for (const FoundDay& day : FindDays(state, kind)) {
            lines.push_back(FoundDayText(day.date, names));
        }
        return lines;
    }

    // Selects the row and then presses Show, which moves the chart to that row's month.
    void ShowEntry(int row) {
        auto* list = List()->DaysList();
        list->setCurrentRow(row);
        QTest::mouseClick(List()->ShowButton(), Qt::LeftButton);
    }

    // What every way of leaving an analysis must restore: no analysis, Similar Days unchecked, the
    // chart view and menu bar enabled, and the arrow cursor.
    void ExpectBackAtTheChart() {
        EXPECT_EQ(state.Analysis, DayAnalysis::None);
        EXPECT_FALSE(window->Action(MenuItem::SimilarDays)->isChecked());
        EXPECT_TRUE(window->View()->isEnabled());
        EXPECT_TRUE(window->menuBar()->isEnabled());
        EXPECT_EQ(window->View()->cursor().shape(), Qt::ArrowCursor);
    }

    AppState state;
    FixedClock clock;
    EnglishCalendarNames names;
    test::RecordedMessages messages;
    test::ScratchFolder scratch{"cyclarium-analysis-"};
    // Declared last, so the window is destroyed before the state, clock, names, messages and
    // scratch folder it was built with.
    std::unique_ptr<ChartWindow> window;
};

// One row of the good and bad days test: the menu item, the search it runs, the expected title and
// the list's text colour.
struct ListKind {
    MenuItem menuItem;
    SearchKind kind;
    const char* title;
    Colour colour;
};

TEST_F(DayAnalysisTest, GoodAndBadDaysOpenTheListWithTheFoundDays) {
    EnterDates({1964, 11, 18, 9}, 2024, 5);
    // All the searches below run with only the main three cycles shown.
    Trigger(MenuItem::MainCyclesOnly);
    for (const ListKind& c :
         {ListKind{MenuItem::GoodDays, SearchKind::Good, "Good Days", Palette(1)},
          ListKind{MenuItem::BadDays, SearchKind::Bad, "Bad Days", Palette(4)}}) {
        SCOPED_TRACE(c.title);
        TitleAtShow seen;
        // The filter is installed only around the trigger, so only shows caused by the command are
        // recorded.
        qApp->installEventFilter(&seen);
        Trigger(c.menuItem);
        qApp->removeEventFilter(&seen);
        ASSERT_NE(List(), nullptr);
        // Exactly one show, under the "Calculating..." title: the window appears before the search
        // and gets its final title afterwards.
        EXPECT_EQ(seen.titles, std::vector<QString>{"Calculating..."});
        EXPECT_TRUE(List()->isVisible());
        EXPECT_EQ(List()->windowTitle(), c.title);
        const std::vector<std::string> expected = ExpectedLines(c.kind);
        // Ten found days each for good and bad with this birth and month.
        ASSERT_EQ(expected.size(), 10u);
        EXPECT_EQ(ListedLines(), expected);
        auto* list = List()->DaysList();
        // Good days are listed in palette colour 1, bad days in 4.
        EXPECT_EQ(list->palette().color(QPalette::Text), ToQColor(c.colour));
        // While the list is open, the chart view and the menu bar are disabled.
        EXPECT_FALSE(window->View()->isEnabled());
        EXPECT_FALSE(window->menuBar()->isEnabled());
        // Over the chart's lower left corner: 50 twips out to the left, 200 twips up.
        const QRect chart = window->frameGeometry();
        EXPECT_EQ(List()->frameGeometry().left(), chart.left() - Px(50));
        EXPECT_EQ(List()->frameGeometry().bottom(), chart.bottom() - Px(200));
        QTest::mouseClick(List()->CloseButton(), Qt::LeftButton);
        EXPECT_FALSE(List()->isVisible());
        ExpectBackAtTheChart();
    }
}

TEST_F(DayAnalysisTest, AListWithNothingFoundStillGetsItsTitle) {
    EnterDates({1964, 11, 18, 9}, 2024, 5);
    Trigger(MenuItem::MainCyclesOnly);
    Trigger(MenuItem::SimilarDays);
    // 9.8 lands late on May 10, the tenth day of the chart, and opens the list for that pick.
    ClickChartAt(9.8);
    ASSERT_NE(List(), nullptr);
    List()->close();
    // A pick no day can match: the first cycle never reaches 5.
    Trigger(MenuItem::SimilarDays);
    // The analysis and the pick are set by hand because no click follows; OpenWindow then lists
    // for the edited pick.
    state.Analysis = DayAnalysis::SimilarDays;
    state.DayPick.values[1] = 5;
    window->OpenWindow(ChartWindowId::DayList);
    EXPECT_TRUE(ListedLines().empty());
    // With no lines, the title still names the picked date, trailing space included.
    EXPECT_EQ(List()->windowTitle(), "Days Similar to May 10, 2024 ");
    List()->close();
}

TEST_F(DayAnalysisTest, ShowMovesTheChartAndEveryWayOfClosingBringsBackTheMonthBefore) {
    EnterDates({1964, 11, 18, 9}, 2024, 5);
    Trigger(MenuItem::MainCyclesOnly);
    // A copy of the whole state before any list opens; every way of closing must restore its chart
    // fields.
    const AppState before = state;
    // Close button, Escape, and a plain close() as the window manager would do it.
    const std::vector<std::function<void()>> ways{
        [this] { QTest::mouseClick(List()->CloseButton(), Qt::LeftButton); },
        [this] { QTest::keyClick(List(), Qt::Key_Escape); },
        [this] { List()->close(); },  // as the window manager closes it
    };
    for (std::size_t way = 0; way < ways.size(); ++way) {
        SCOPED_TRACE(way);
        Trigger(MenuItem::GoodDays);
        const std::vector<FoundDay> found = List()->Found();
        // At least eight found days, so rows 3, 7 and 0 exist.
        ASSERT_GE(found.size(), 8u);

        const QImage chartBefore = window->View()->Picture();
        messages.shown.clear();
        // Show with no row chosen keeps the month and reports why, recorded as title|text.
        QTest::mouseClick(List()->ShowButton(), Qt::LeftButton);
        EXPECT_EQ(state.ChartMonth.Month, 5) << "Show without a chosen day moves nothing";
        EXPECT_EQ(messages.shown, std::vector<std::string>{"Good Days|" + kShowNeedsADayMessage})
            << "and says why";

        // Each shown day moves the chart to its month: chart start on the 1st, every day of that
        // month shown, and the days lived recomputed from the new start; ending on row 0 shows
        // that moving back also works.
        for (int row : {3, 7, 0}) {
            ShowEntry(row);
            const CivilDate shown = CivilFromDate(found[static_cast<std::size_t>(row)].date);
            EXPECT_EQ(state.ChartMonth.Year, shown.year);
            EXPECT_EQ(state.ChartMonth.Month, shown.month);
            EXPECT_EQ(state.ChartStart(), MakeDate(shown.year, shown.month, 1));
            EXPECT_EQ(state.DaysShown(), DaysInMonth(shown.year, shown.month));
            EXPECT_EQ(state.FirstDaysLived(), state.ChartStart() - state.FirstBirthDate());
            EXPECT_FALSE(window->View()->isEnabled()) << "the chart keeps resting";
            EXPECT_TRUE(List()->isVisible());
        }
        // The picture after the moves must differ from the one before them.
        EXPECT_NE(window->View()->Picture(), chartBefore) << "the chart was redrawn";

        ways[way]();
        EXPECT_FALSE(List()->isVisible());
        EXPECT_EQ(state.ChartMonth.Year, before.ChartMonth.Year);
        EXPECT_EQ(state.ChartMonth.Month, before.ChartMonth.Month);
        EXPECT_EQ(state.ChartStart(), before.ChartStart());
        EXPECT_EQ(state.DaysShown(), before.DaysShown());
        EXPECT_EQ(state.FirstDaysLived(), before.FirstDaysLived());
        EXPECT_EQ(state.FirstBirth, before.FirstBirth);
        EXPECT_EQ(state.FirstBirthDate(), before.FirstBirthDate());
        EXPECT_EQ(state.PersonMode, Persons::One);
        ExpectBackAtTheChart();
        // The restored month is drawn pixel for pixel as before.
        EXPECT_EQ(window->View()->Picture(), chartBefore) << "the month before is drawn again";
    }
}

TEST_F(DayAnalysisTest, TheChartHandsTheFocusBackAndStaysDisabledWhileTheListIsOpen) {
    EnterDates({1964, 11, 18, 9}, 2024, 5);
    Trigger(MenuItem::MainCyclesOnly);
    Trigger(MenuItem::BadDays);
    window->SetChartEnabled(true);  // something enabled the chart meanwhile
    window->activateWindow();
    window->RefreshChartWindow();  // as the chart's activation does
    // Activating the chart hands activation on to the open list, and the refresh disables the
    // chart again.
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == List(); }));
    EXPECT_FALSE(window->View()->isEnabled()) << "the list disables the chart when it is active";
    List()->close();
}

// The list from the keyboard: the first Down selects the first day, F1 opens the list's
// own help and the list stays; the interpretation window's F1 does the same.
TEST_F(DayAnalysisTest, KeyboardFindsTheFirstDayAndEachWindowsHelp) {
    EnterDates({1964, 11, 18, 9}, 2024, 5);
    Trigger(MenuItem::MainCyclesOnly);
    Trigger(MenuItem::GoodDays);
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == List(); }));
    auto* list = List()->DaysList();
    // The list gets the keyboard focus when it opens.
    ASSERT_TRUE(list->hasFocus());
    QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(list->selectedItems().size(), 1);
    // The first Down selects row 0 instead of moving past it.
    EXPECT_EQ(list->row(list->selectedItems().front()), 0) << "the first Down skipped";
    QTest::keyClick(list, Qt::Key_Return);  // Show
    const CivilDate first = CivilFromDate(List()->Found().front().date);
    // Return acts as Show: the chart moves to the first found day's month.
    EXPECT_EQ(state.ChartMonth.Month, first.month);

    QTest::keyClick(List(), Qt::Key_F1);
    ASSERT_NE(window->Help(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == window->Help(); }));
    // F1 in the list opens the find days page, and the list stays open.
    EXPECT_EQ(window->Help()->CurrentPage(), "find_days.html");
    EXPECT_TRUE(List()->isVisible());
    window->Help()->close();
    List()->close();

    Trigger(MenuItem::Interpretations);
    // With Interpretations active, a click at day position 9.8 opens the interpretation window.
    ClickChartAt(9.8);
    ASSERT_NE(Interpretation(), nullptr);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return QApplication::activeWindow() == Interpretation(); }));
    QTest::keyClick(Interpretation(), Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == window->Help(); }));
    EXPECT_EQ(window->Help()->CurrentPage(), "interpretations.html");
    EXPECT_TRUE(Interpretation()->isVisible());
    Interpretation()->close();
}

// The chart rests while the list is open, so the list can never be out of reach: it takes
// only a close button, comes back when minimised, and shows again when the chart is
// activated; with nothing left to rest for, the chart's activation enables it.
TEST_F(DayAnalysisTest, ARestingChartAlwaysHasAWayBack) {
    EnterDates({1964, 11, 18, 9}, 2024, 5);
    Trigger(MenuItem::MainCyclesOnly);
    Trigger(MenuItem::BadDays);
    ASSERT_NE(List(), nullptr);
    // The list offers only a close button, with no minimise or maximise.
    const Qt::WindowFlags flags = List()->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    List()->showMinimized();
    // A minimised list is brought back by the window.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !List()->isMinimized() && List()->isVisible(); }));

    QEvent activate(QEvent::WindowActivate);
    List()->hide();  // as a window manager might withdraw it
    // Activating the chart shows a hidden list again and keeps the menu bar disabled.
    QApplication::sendEvent(window.get(), &activate);
    EXPECT_TRUE(QTest::qWaitFor([this] { return List()->isVisible(); }));
    EXPECT_FALSE(window->menuBar()->isEnabled());
    List()->close();
    ExpectBackAtTheChart();

    window->SetChartEnabled(false);  // left disabled by any mishap
    // With no list open, the chart's activation enables the menu bar and the view again.
    QApplication::sendEvent(window.get(), &activate);
    EXPECT_TRUE(window->menuBar()->isEnabled());
    EXPECT_TRUE(window->View()->isEnabled());
}

TEST_F(DayAnalysisTest, ASimilarDayPickListsTheDaysForThePickedMoment) {
    EnterDates({1964, 11, 18, 9}, 2024, 5);
    Trigger(MenuItem::MainCyclesOnly);
    Trigger(MenuItem::SimilarDays);
    const double x = ClickChartAt(9.8);  // late on May 10
    ASSERT_NE(List(), nullptr);
    // The pick is May 10, 2024.
    EXPECT_EQ(state.DayPick.date, MakeDate(2024, 5, 10));
    // Each main cycle's picked value is the cycle at the x the chart took from the clicked pixel,
    // which is why ClickChartAt returns that x and not the requested one.
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_DOUBLE_EQ(state.DayPick.values[static_cast<std::size_t>(slot)],
                         CycleValue(state, slot, Person::First, x));
    }
    EXPECT_EQ(List()->windowTitle(), "Days Similar to May 10, 2024 ");
    const std::vector<std::string> expected = ExpectedLines(SearchKind::Similar);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(ListedLines(), expected);
    EXPECT_GE(List()->Found().front().offset, 30);
    // Similar days are listed in palette colour 5.
    EXPECT_EQ(List()->DaysList()->palette().color(QPalette::Text), ToQColor(Palette(5)));
    EXPECT_EQ(state.Analysis, DayAnalysis::SimilarDays);
    EXPECT_TRUE(window->Action(MenuItem::SimilarDays)->isChecked());

    // Showing a day and then closing returns the chart to May.
    ShowEntry(1);
    QTest::mouseClick(List()->CloseButton(), Qt::LeftButton);
    EXPECT_EQ(state.ChartMonth.Month, 5);
    ExpectBackAtTheChart();
}

TEST_F(DayAnalysisTest, AnInterpretationAtTheBirthMomentIsAllRising) {
    // Born November 1, 1964 at 9 o'clock, with the chart on that month and all four curves shown.
    EnterDates({1964, 11, 1, 9}, 1964, 11);
    // With all four curves shown the menu item and its toolbar icon, which shares it, still
    // reach the command, which refuses with the reason.
    EXPECT_TRUE(window->Action(MenuItem::Interpretations)->isEnabled());
    // The icon click reaches the command, which shows exactly one message: the title joined by |
    // to the reason.
    QTest::mouseClick(window->Icon(ToolbarIconId::Interpretations), Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], kInterpretationsTitle + "|" + kInterpretationsNeedMainCycles);
    // The message names the menu item as the menu shows it.
    const std::string item =
        window->Action(MenuItem::MainCyclesOnly)->text().remove('&').toStdString();
    EXPECT_EQ(item, "Main 3 cycles only");
    EXPECT_NE(messages.shown[0].find("(Select '" + item + "' under menu item Show)"),
              std::string::npos);
    // No & reaches the message.
    EXPECT_EQ(messages.shown[0].find('&'), std::string::npos);
    // The Similar Days refusal names the same item in the same way.
    EXPECT_NE(kSimilarDaysNeedMainCycles.find("(Select '" + item + "' under menu item Show)"),
              std::string::npos);
    // The refused command leaves Similar Days unchecked.
    EXPECT_FALSE(window->Action(MenuItem::SimilarDays)->isChecked());

    // Turns the all-curves view off, so the command is accepted.
    Trigger(MenuItem::MainCyclesOnly);
    Trigger(MenuItem::Interpretations);
    // 9/24 of the first day is November 1 at 9 o'clock, the birth moment itself, so the phase is
    // under 0.05 days.
    const double x = ClickChartAt(9.0 / 24);  // November 1, 9 o'clock
    ASSERT_NE(Interpretation(), nullptr);
    InterpretationWindow& form = *Interpretation();
    ASSERT_TRUE(form.isVisible());
    EXPECT_LT(std::abs(PhaseDays(state, Person::First, x)), 0.05);
    EXPECT_EQ(form.windowTitle(), "Day: November 01, 1964 ");
    // Over the chart's lower left corner: 50 twips in from the left, 300 twips up.
    const QRect chart = window->frameGeometry();
    EXPECT_EQ(form.frameGeometry().left(), chart.left() + Px(50));
    EXPECT_EQ(form.frameGeometry().bottom(), chart.bottom() - Px(300));
    // (1, 1, 1) is the entry for three rising cycles; its text fills the advice box.
    const InterpretationEntry allRising = *InterpretationOf(1, 1, 1);
    EXPECT_EQ(form.AdviceText()->toPlainText().toStdString(), allRising.text);

    // Draws the surface onto a recording canvas to read the texts it writes: the days-passed line,
    // then the entry's sign line.
    RecordingCanvas surface(form.width(), form.height());
    form.DrawSurface(surface);
    ASSERT_EQ(surface.Texts().size(), 2u);
    // The count is 0 on the birth day; the padding spaces are part of the text.
    EXPECT_EQ(surface.Texts()[0].text, "     Days passed since Birthday:  0 ");
    EXPECT_EQ(surface.Texts()[1].text, allRising.signLine);
    // The kept picture of the surface carries the lines.
    const QImage& picture = form.Surface();
    // The kept picture's background is grey 224; more than 100 pixels of another colour show that
    // the lines were drawn into it.
    const QColor background(224, 224, 224);
    int written = 0;
    for (int py = 0; py < picture.height(); ++py) {
        for (int px = 0; px < picture.width(); ++px)
            written += picture.pixelColor(px, py) != background;
    }
    EXPECT_GT(written, 100);

    EXPECT_EQ(state.Analysis, DayAnalysis::Interpretation);
    // Any analysis checks the Similar Days item, the interpretation included.
    EXPECT_TRUE(window->Action(MenuItem::SimilarDays)->isChecked());
    EXPECT_FALSE(window->View()->isEnabled());

    QTest::mouseClick(form.CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    // Close returns the chart to November.
    EXPECT_EQ(state.ChartMonth.Month, 11);
    ExpectBackAtTheChart();
}

TEST_F(DayAnalysisTest, DaysPassedIgnoreTheBirthHour) {
    // Born late in the evening: early on December 1 the person has lived 12.2 exact days,
    // but 13 days have passed since the birthday.
    EnterDates({1964, 11, 18, 23}, 1964, 12);
    Trigger(MenuItem::MainCyclesOnly);
    Trigger(MenuItem::Interpretations);
    // 0.2 of a day falls early on December 1.
    const double x = ClickChartAt(0.2);
    ASSERT_LT(PhaseDays(state, Person::First, x), 13);
    ASSERT_NE(Interpretation(), nullptr);
    RecordingCanvas surface(Interpretation()->width(), Interpretation()->height());
    Interpretation()->DrawSurface(surface);
    ASSERT_FALSE(surface.Texts().empty());
    EXPECT_EQ(surface.Texts()[0].text, "     Days passed since Birthday:  13 ");

    // Closed by the window manager rather than by Close: the chart fields are left as they
    // are, the saved view is not written back.
    state.SavedChartMonth = {2001, 3};
    Interpretation()->close();
    EXPECT_EQ(state.ChartMonth.Year, 1964);
    EXPECT_EQ(state.ChartMonth.Month, 12);
    ExpectBackAtTheChart();
}

TEST_F(DayAnalysisTest, AFlatCycleGivesNoSignLineAndNoText) {
    // A pick exactly at a peak cannot be clicked; the window shows what the pick holds.
    state.FirstBirthEntered = true;
    SetChartMonth(state, 1964, 11);
    state.Analysis = DayAnalysis::Interpretation;
    state.DayPick.date = MakeDate(1964, 11, 25);
    state.DayPick.daysLived = 7;
    // One of the main slopes is zero; with a flat cycle the window writes no advice and no sign
    // line.
    state.DayPick.slopes = {0, 0.5, 0, -0.5};
    test::FakeChartPort port;
    // The window is built directly over a fake chart port instead of being opened by the chart.
    InterpretationWindow form(state, port, names, window.get());
    form.Open();
    EXPECT_TRUE(form.AdviceText()->toPlainText().isEmpty());
    RecordingCanvas surface(form.width(), form.height());
    form.DrawSurface(surface);
    // Only the days-passed line is drawn, with the 7 days lived from the pick.
    ASSERT_EQ(surface.Texts().size(), 1u);
    EXPECT_EQ(surface.Texts()[0].text, "     Days passed since Birthday:  7 ");
    form.close();
}

}  // namespace
}  // namespace cyc
