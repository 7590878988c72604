// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <memory>

#include "draw/draw_chart.h"
#include "draw/recording_canvas.h"
#include "model/calendar/moon_places.h"
#include "model/core/twips.h"
#include "platform/moon_pictures.h"
#include "platform/qt_canvas.h"
#include "platform/qt_week_start.h"
#include "support/chart_fixture.h"
#include "ui/calendar_window.h"
#include "ui/picture_view_widget.h"

namespace cyc {
namespace {

// Every window shares the fixture's `fields`, so a window object made later starts from what an
// earlier one left, such as the moon animation's place. The `chart` widget stands in for the chart
// window: calendar placement is checked against its frame.
class CalendarWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        chart.setObjectName(QStringLiteral("chartWindow"));
        chart.setGeometry(100, 80, 900, 650);
        chart.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
        state.CalendarBackColor = Palette(7);
    }

    // The chart window has drawn March 2025 (31 days from a Saturday) for the default person.
    void ShowChart() {
        // ChartFor replaces the whole state, so the background preset is set again. The chart is
        // drawn on a throwaway recording canvas only so that the state is as the chart window
        // leaves it after drawing; the picture itself is not kept.
        state = test::ChartFor(2025, 3);
        state.CalendarBackColor = Palette(7);
        RecordingCanvas canvas(564, 376);
        DrawChart(canvas, state, names);
    }

    // As the chart window's Calendar command does it.
    CalendarWindow& Open() {
        // The window is made only once, so later Open calls reopen the same object. Only the last
        // test swaps in a new object by hand.
        if (!window)
            window = std::make_unique<CalendarWindow>(state, clock, names, &chart, &fields);
        window->Open();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }

    QAction* Item(CalendarAction action) { return window->Action(action); }
    QAction* Item(const char* name) {
        return window->findChild<QAction*>(QString::fromLatin1(name));
    }
    QWidget* View() { return window->View(); }

    // The middle of a day cell in the window's inside.
    QPoint CellCentre(int row, int column) {
        // The view is split into a 9 by 9 grid of units, and a cell's centre sits half a unit into
        // it. For example, in a 900-pixel-wide view, column 3 gives 3.5 × 900 / 9 = 350.
        return QPoint(static_cast<int>((column + 0.5) * View()->width() / 9),
                      static_cast<int>((row + 0.5) * View()->height() / 9));
    }

    // These are the moon picture labels currently visible, out of all kMoonPictureCount. A press
    // is expected to show at most one of them.
    std::vector<QLabel*> VisibleMoons() {
        std::vector<QLabel*> shown;
        for (int i = 0; i < kMoonPictureCount; ++i) {
            QLabel* picture = window->MoonPicture(i);
            if (picture->isVisible()) shown.push_back(picture);
        }
        return shown;
    }

    // Icons are compared by rendering both at 32 by 32 and comparing the resulting images.
    static QImage IconImage(const QIcon& icon) { return icon.pixmap(32, 32).toImage(); }

    AppState state;
    FixedClock clock{Moment{2025, 3, 14, 10}};
    EnglishCalendarNames names;
    CalendarState fields;
    QWidget chart;
    std::unique_ptr<CalendarWindow> window;
};

// Beyond each name and caption, this checks that the phase item is checkable and that Print HQ
// sits inside the Print submenu's own menu.
TEST_F(CalendarWindowTest, MenusCarryTheirControlNamesAndCaptions) {
    Open();
    const struct {
        CalendarAction action;
        const char* name;
        const char* caption;
    } items[] = {
        {CalendarAction::CalendarMenu, "calendarMenu", "&Calendar"},
        {CalendarAction::EntireYear, "entireYearAction", "&Entire year"},
        {CalendarAction::PrintMenu, "printMenu", "&Print"},
        {CalendarAction::PrintLarge, "printLargeAction", "P&rint HQ"},
        {CalendarAction::PrintPicture, "printAction", "&Print"},
        {CalendarAction::Copy, "copyAction", "&Copy"},
        {CalendarAction::Export, "exportAction", "Expor&t..."},
        {CalendarAction::Exit, "exitAction", "E&xit"},
        {CalendarAction::ViewMenu, "viewMenu", "&View"},
        {CalendarAction::Background, "backgroundAction", "&Background"},
        {CalendarAction::ShowMenu, "showMenu", "&Show"},
        {CalendarAction::MoonPhases, "moonPhasesAction", "&Show Lunar Phase"},
    };
    // The control name goes into every failure message, so a failing row can be told apart.
    for (const auto& [item, name, caption] : items) {
        QAction* action = window->Action(item);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->objectName(), QString::fromLatin1(name));
        EXPECT_EQ(action->text(), QString::fromLatin1(caption)) << name;
    }
    EXPECT_TRUE(window->Action(CalendarAction::MoonPhases)->isCheckable());
    EXPECT_EQ(window->Action(CalendarAction::PrintLarge)->parent(),
              window->Action(CalendarAction::PrintMenu)->menu());
}

// Both sides of the expected size are converted with the horizontal DPI, exactly as the window
// computes them.
TEST_F(CalendarWindowTest, WithAChartItOpensOnTheChartsMonthAtTheChartsCorner) {
    ShowChart();
    Open();
    EXPECT_EQ(window->objectName(), "calendarWindow");
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->parentWidget(), nullptr);
    EXPECT_EQ(window->windowTitle(), "March 2025");
    EXPECT_EQ(window->size(), QSize(TwipsToPixels(5010, window->logicalDpiX()),
                                    TwipsToPixels(3240, window->logicalDpiX())));
    EXPECT_EQ(window->frameGeometry().bottomRight(), chart.frameGeometry().bottomRight());
    EXPECT_TRUE(fields.CalendarPlaced);
    // Rows 1 to 6 hold the weeks and columns 1 to 7 the days, Sunday first. 1 March, a Saturday,
    // is therefore row 1, column 7, and 31 March, a Monday, is row 6, column 2.
    EXPECT_EQ(fields.MonthGrid[6][2], 31);
    EXPECT_FALSE(fields.StartAtToday);
    // With a chart, the month comes from the chart, so none of the month and year choosers show.
    for (QWidget* chooser :
         {static_cast<QWidget*>(window->MonthBar()), static_cast<QWidget*>(window->YearBar()),
          static_cast<QWidget*>(window->MonthBox()), static_cast<QWidget*>(window->YearBox())}) {
        EXPECT_FALSE(chooser->isVisible()) << chooser->objectName().toStdString();
    }
    EXPECT_TRUE(Item(CalendarAction::EntireYear)->isEnabled());
    EXPECT_TRUE(Item(CalendarAction::MoonPhases)->isEnabled());
    EXPECT_FALSE(Item(CalendarAction::MoonPhases)->isChecked());
    EXPECT_FALSE(window->MoonTimer()->isActive());

    // Moved by the user, it stays where it was put at the next drawing.
    window->move(window->pos() - QPoint(40, 30));
    const QPoint moved = window->pos();
    window->Redraw();
    EXPECT_EQ(window->pos(), moved);
}

// There is no ShowChart here, so the month is the fixed clock's month and the choosers are the
// only way to change it.
TEST_F(CalendarWindowTest, WithoutAChartTheChoosersPickTheMonth) {
    Open();
    auto* month = window->MonthBar();
    auto* year = window->YearBar();
    auto* monthText = window->MonthBox();
    auto* yearText = window->YearBox();
    EXPECT_EQ(window->windowTitle(), "March 2025");  // today's month
    for (QWidget* chooser : {static_cast<QWidget*>(month), static_cast<QWidget*>(year),
                             static_cast<QWidget*>(monthText), static_cast<QWidget*>(yearText)}) {
        EXPECT_TRUE(chooser->isVisible()) << chooser->objectName().toStdString();
    }
    EXPECT_EQ(month->value(), 3);
    EXPECT_EQ(year->value(), 2025);
    EXPECT_EQ(monthText->text(), "3");
    EXPECT_EQ(yearText->text(), "2025");
    EXPECT_EQ(month->minimum(), 1);
    EXPECT_EQ(month->maximum(), 12);
    EXPECT_EQ(month->pageStep(), 3);
    EXPECT_EQ(year->minimum(), 101);
    EXPECT_EQ(year->maximum(), 3001);
    EXPECT_EQ(year->pageStep(), 10);
    EXPECT_FALSE(Item(CalendarAction::EntireYear)->isEnabled());
    // Placed in the calendar's units: the month chooser spans x 1..4 at y 8.
    const double unitX = View()->width() / 9.0;
    const double unitY = View()->height() / 9.0;
    // A tolerance of one pixel allows for rounding the unit positions to whole pixels.
    EXPECT_NEAR(month->x(), unitX, 1);
    EXPECT_NEAR(month->width(), 3 * unitX, 1);
    EXPECT_NEAR(month->y(), 8 * unitY, 1);
    EXPECT_NEAR(yearText->x(), 7 * unitX, 1);

    // The picture is captured before the change, to prove that moving the month bar redraws the
    // view, not just the title.
    const QImage before = window->View()->Picture();
    month->setValue(6);
    EXPECT_EQ(window->windowTitle(), "June 2025");
    EXPECT_EQ(monthText->text(), "6");
    EXPECT_EQ(fields.ShownMonth.Month, 6);
    EXPECT_NE(window->View()->Picture(), before);
    // 1899 lies outside the years the moon model covers, so the phase item is disabled.
    year->setValue(1899);
    EXPECT_EQ(window->windowTitle(), "June 1899");
    EXPECT_FALSE(Item(CalendarAction::MoonPhases)->isEnabled());

    // The boxes only show the values.
    monthText->setFocus();
    QTest::keyClicks(monthText, "11");
    // Neither typing nor a direct setText leaves 11 in the box. It still reads the bar's 6, and
    // the month does not change.
    monthText->setText("11");
    EXPECT_EQ(monthText->text(), "6");
    EXPECT_EQ(window->windowTitle(), "June 1899");

    // A later opening from the chart window starts at today's month again.
    window->close();
    Open();
    EXPECT_EQ(window->windowTitle(), "March 2025");
}

// The icon timer ticks every 500 ms. The item stores its check as 1.0f or 0.0f in LunarPhaseOn.
TEST_F(CalendarWindowTest, LunarPhaseItemSwitchesTheIconAnimation) {
    ShowChart();
    Open();
    QTimer* timer = window->MoonTimer();
    EXPECT_EQ(timer->interval(), 500);
    const QImage calendarIcon = IconImage(CalendarWindowIcon());
    EXPECT_EQ(IconImage(window->windowIcon()), calendarIcon);

    Item(CalendarAction::MoonPhases)->trigger();
    EXPECT_TRUE(Item(CalendarAction::MoonPhases)->isChecked());
    EXPECT_EQ(state.LunarPhaseOn, 1.0f);
    EXPECT_TRUE(timer->isActive());
    // Waiting for index 2 lets at least two ticks pass. The index names the next picture, so the
    // icon shown is picture index − 1.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fields.MoonIconIndex >= 2; }, 3000));
    EXPECT_EQ(IconImage(window->windowIcon()), IconImage(MoonIcon(fields.MoonIconIndex - 1)));

    Item(CalendarAction::MoonPhases)->trigger();
    EXPECT_FALSE(Item(CalendarAction::MoonPhases)->isChecked());
    EXPECT_EQ(state.LunarPhaseOn, 0.0f);
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(IconImage(window->windowIcon()), calendarIcon);
}

// Test mode keeps the stored week start away from the user's own settings. It starts and ends on
// Sunday, so the stored value is left as it was found.
TEST_F(CalendarWindowTest, FirstDayOfWeekMenuMovesTheDaysAndIsKept) {
    // The settings store of a test run, apart from the user's.
    QStandardPaths::setTestModeEnabled(true);
    StoreWeekStart(WeekStart::Sunday);
    ShowChart();
    state.LunarPhaseOn = 1;
    // The locale's first weekday, 2, is what the Locale item's label reads as Monday.
    state.LocaleFirstWeekday = 2;
    Open();
    QAction* sunday = Item("sundayFirstAction");
    QAction* monday = Item("mondayFirstAction");
    QAction* locale = Item("localeFirstAction");
    ASSERT_TRUE(sunday && monday && locale);
    EXPECT_EQ(Item("firstDayOfWeekMenu")->text(), "First Day of &Week");
    EXPECT_EQ(locale->text(), "&Locale Default (Monday)");
    EXPECT_TRUE(sunday->isChecked());
    EXPECT_EQ(sunday->actionGroup(), monday->actionGroup());
    EXPECT_TRUE(sunday->actionGroup()->isExclusive());

    monday->trigger();
    EXPECT_EQ(state.FirstDayOfWeek, WeekStart::Monday);
    EXPECT_EQ(StoredWeekStart(), WeekStart::Monday);
    EXPECT_TRUE(monday->isChecked());
    EXPECT_FALSE(sunday->isChecked());
    // March 2025 starts on a Saturday: with Monday first, 25 March (a Tuesday) sits in
    // row 5, column 2, and a press there shows that day's moon.
    EXPECT_EQ(fields.MonthGrid[5][2], 25);
    // With Monday first, March starts at row 1, column 6. So 24 March, a Monday, is row 5, column
    // 1, and 25 March is row 5, column 2.
    QTest::mousePress(View(), Qt::LeftButton, {}, CellCentre(5, 2));
    const std::vector<QLabel*> shown = VisibleMoons();
    ASSERT_EQ(shown.size(), 1u);
    // Each phase picture is a label named moonPicture plus its phase index, so the name shows
    // which day's phase was chosen.
    EXPECT_EQ(shown[0]->objectName(),
              QStringLiteral("moonPicture%1").arg(MoonPhaseIndex(MakeDate(2025, 3, 25))));
    QTest::mouseRelease(View(), Qt::LeftButton, {}, CellCentre(5, 2));

    locale->trigger();
    EXPECT_EQ(StoredWeekStart(), WeekStart::Locale);
    sunday->trigger();
    EXPECT_EQ(StoredWeekStart(), WeekStart::Sunday);
    // Back to Sunday first, the Tuesday moves one column right, into column 3.
    EXPECT_EQ(fields.MonthGrid[5][3], 25);
    StoreWeekStart(WeekStart::Sunday);
    QStandardPaths::setTestModeEnabled(false);
}

TEST_F(CalendarWindowTest, APressOnADayShowsItsMoonUntilRelease) {
    ShowChart();
    state.LunarPhaseOn = 1;
    Open();
    EXPECT_TRUE(
        Item(CalendarAction::MoonPhases)->isChecked());  // taken up from the state by the drawing

    // 25 March 2025 sits in row 5, column 3.
    const QPoint day25 = CellCentre(5, 3);
    QTest::mousePress(View(), Qt::LeftButton, {}, day25);
    std::vector<QLabel*> shown = VisibleMoons();
    ASSERT_EQ(shown.size(), 1u);
    const int index = MoonPhaseIndex(MakeDate(2025, 3, 25));
    EXPECT_EQ(shown[0]->objectName(), QStringLiteral("moonPicture%1").arg(index));
    // The picture sits at the cell's top-left corner, 3 units across and 5 units down, and is at
    // least 480 twips wide.
    EXPECT_NEAR(shown[0]->x(), 3 * View()->width() / 9.0, 1);
    EXPECT_NEAR(shown[0]->y(), 5 * View()->height() / 9.0, 1);
    EXPECT_GE(shown[0]->width(), TwipsToPixels(480, window->logicalDpiX()));
    QTest::mouseRelease(View(), Qt::LeftButton, {}, day25);
    EXPECT_TRUE(VisibleMoons().empty());

    // Any button will do; an empty cell or a place off the grid shows nothing.
    QTest::mousePress(View(), Qt::RightButton, {}, CellCentre(2, 2));
    EXPECT_EQ(VisibleMoons().size(), 1u);
    QTest::mouseRelease(View(), Qt::RightButton, {}, CellCentre(2, 2));
    // Row 6, column 5 follows 31 March in row 6, column 2. Row 7 is past the month's last week,
    // and column 0 is left of the day columns.
    for (const QPoint& miss : {CellCentre(6, 5), CellCentre(7, 3), CellCentre(3, 0)}) {
        QTest::mousePress(View(), Qt::LeftButton, {}, miss);
        EXPECT_TRUE(VisibleMoons().empty());
        QTest::mouseRelease(View(), Qt::LeftButton, {}, miss);
    }

    // Switching the phase off while a picture shows hides it at once; presses then show
    // nothing.
    QTest::mousePress(View(), Qt::LeftButton, {}, day25);
    ASSERT_EQ(VisibleMoons().size(), 1u);
    // The phase is switched off while the button is still held, so the picture must vanish without
    // waiting for the release.
    Item(CalendarAction::MoonPhases)->trigger();
    EXPECT_TRUE(VisibleMoons().empty());
    QTest::mouseRelease(View(), Qt::LeftButton, {}, day25);
    QTest::mousePress(View(), Qt::LeftButton, {}, day25);
    EXPECT_TRUE(VisibleMoons().empty());
    QTest::mouseRelease(View(), Qt::LeftButton, {}, day25);
}

// LunarPhaseOn is set before opening, so the animation is running. Only the item and the per-day
// pictures depend on the shown year.
TEST_F(CalendarWindowTest, NoMoonOutsideTheModelsYears) {
    state.LunarPhaseOn = 1;
    Open();
    window->YearBar()->setValue(1899);
    EXPECT_FALSE(Item(CalendarAction::MoonPhases)->isEnabled());
    QTest::mousePress(View(), Qt::LeftButton, {}, CellCentre(3, 3));
    EXPECT_TRUE(VisibleMoons().empty());
    QTest::mouseRelease(View(), Qt::LeftButton, {}, CellCentre(3, 3));
    // The running animation goes on.
    EXPECT_TRUE(window->MoonTimer()->isActive());
}

// Exit must emit closed once, hide the window, clear CalendarPlaced and stop the timer.
// MoonIconIndex must stay at 7 so the animation can resume.
TEST_F(CalendarWindowTest, ClosingTellsTheChartAndKeepsTheAnimationsPlace) {
    ShowChart();
    state.LunarPhaseOn = 1;
    Open();
    QSignalSpy closed(window.get(), &CalendarWindow::closed);
    fields.MoonIconIndex = 7;
    Item(CalendarAction::Exit)->trigger();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(fields.CalendarPlaced);
    EXPECT_FALSE(window->MoonTimer()->isActive());
    EXPECT_EQ(fields.MoonIconIndex, 7);

    // Reopened, it goes back to the chart's corner and resumes the animation at picture 7.
    window->move(0, 0);
    // CalendarPlaced was cleared on close, so reopening places the window at the chart's corner
    // again, despite the move to 0,0.
    Open();
    EXPECT_EQ(window->frameGeometry().bottomRight(), chart.frameGeometry().bottomRight());
    EXPECT_TRUE(window->MoonTimer()->isActive());
    // The first tick after reopening shows picture 7 and moves the index on to 8.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fields.MoonIconIndex == 8; }, 2000));
    EXPECT_EQ(IconImage(window->windowIcon()), IconImage(MoonIcon(7)));

    window->close();  // the close box
    EXPECT_EQ(closed.count(), 2);

    // A new window object carries on with the same fields.
    window = std::make_unique<CalendarWindow>(state, clock, names, &chart, &fields);
    EXPECT_EQ(window->Fields().MoonIconIndex, 8);
}

TEST_F(CalendarWindowTest, EntireYearOnlyWithAChart) {
    Open();
    QSignalSpy requested(window.get(), &CalendarWindow::entireYearRequested);
    EXPECT_FALSE(Item(CalendarAction::EntireYear)->isEnabled());
    // The item is forced on and triggered, yet no request is emitted: the window checks for a
    // chart again rather than trusting the item's enabled state.
    Item(CalendarAction::EntireYear)->setEnabled(true);  // even if reached somehow, nothing happens
    Item(CalendarAction::EntireYear)->trigger();
    EXPECT_EQ(requested.count(), 0);

    ShowChart();
    // After the chart is drawn, a redraw alone is enough to enable the item.
    window->Redraw();
    EXPECT_TRUE(Item(CalendarAction::EntireYear)->isEnabled());
    Item(CalendarAction::EntireYear)->trigger();
    EXPECT_EQ(requested.count(), 1);
}

TEST_F(CalendarWindowTest, BackgroundComesFromTheColourDialog) {
    ShowChart();
    Open();
    Colour offered = -1;
    Colour answer = MakeColour(200, 230, 255);
    // The injected chooser stands in for the colour dialog. It records the preset it is offered
    // and returns the answer.
    window->SetColourChooser([&](Colour preset) {
        offered = preset;
        return answer;
    });
    Item(CalendarAction::Background)->trigger();
    EXPECT_EQ(offered, Palette(7));
    EXPECT_EQ(state.CalendarBackColor, answer);
    // A spot left of the grid shows the new colour.
    const QImage picture = window->View()->Picture();
    // The spot is 0.3 units in and halfway down, in the margin left of the day columns, where only
    // the background shows.
    const QColor spot = picture.pixelColor(static_cast<int>(0.3 * picture.width() / 9),
                                           static_cast<int>(4.5 * picture.height() / 9));
    EXPECT_EQ(spot, ToQColor(answer));

    // Cancel hands back the preset: nothing changes.
    window->SetColourChooser([](Colour preset) { return preset; });
    Item(CalendarAction::Background)->trigger();
    EXPECT_EQ(state.CalendarBackColor, answer);
}

TEST_F(CalendarWindowTest, ATooSmallWindowSnapsBackToAUsableSize) {
    ShowChart();
    Open();
    // The width of 120 is below the window's smallest usable width, and the height is left alone.
    window->resize(120, 300);
    const int snapped = TwipsToPixels(4000, window->logicalDpiX());
    // The snap to 4000 twips happens after the resize, not within it, hence the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->width() == snapped; }, 2000));
    EXPECT_EQ(window->height(), 300);
    // The drawing follows the new size.
    EXPECT_EQ(window->View()->Picture().width(),
              qRound(window->View()->width() * window->devicePixelRatioF()));
}

}  // namespace
}  // namespace cyc
