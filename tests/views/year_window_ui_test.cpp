// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <memory>

#include "model/core/calendar_names.h"
#include "model/core/cycle_math.h"
#include "model/core/twips.h"
#include "model/menus/menu_tree.h"
#include "platform/qt_window_placement.h"
#include "ui/year_window.h"

namespace cyc {
namespace {

// Each test gets a state set to May 2024 with a white year background, plus a visible 400x300
// chart widget at (120,90) that parents the year window. The window is built here but not opened,
// so a test can change the state or the chooser before calling OpenAndWait.
class YearWindowTest : public ::testing::Test {
  protected:
    YearWindowTest() {
        state.FirstBirthEntered = true;
        SetChartMonth(state, 2024, 5);
        // The corner-pixel checks compare against this white once the window has drawn.
        state.YearBackColor = 0xFFFFFF;
        chart.setWindowTitle("chart");
        chart.resize(400, 300);
        chart.move(120, 90);
        chart.show();
        // The year window is placed relative to this chart widget's position, so tests that move
        // the chart see the window follow on its next opening.
        window = std::make_unique<YearWindow>(state, names, &chart);
    }

    // Open alone does not guarantee the window is shown and painted. Waiting for exposure and then
    // processing events lets pending paints and resizes finish before a test reads the geometry or
    // the picture.
    void OpenAndWait() {
        window->Open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QApplication::processEvents();
    }

    // A missing action only records a failure here and returns null; callers that dereference the
    // result must check it themselves, as MenusCarryTheirCaptions does.
    QAction* Item(YearAction item) {
        QAction* action = window->Action(item);
        EXPECT_NE(action, nullptr);
        return action;
    }

    // Sizes and offsets are written in twips, 1440 to the inch, so the expectations hold at any
    // DPI. At 96 DPI one pixel is 15 twips, so 9975 twips gives 665 pixels.
    int Px(double twips) const { return TwipsToPixels(twips, window->logicalDpiX()); }

    AppState state;
    EnglishCalendarNames names;
    QWidget chart;
    std::unique_ptr<YearWindow> window;
};

// On a screen with room the year opens larger, so that its calendars' small print can be
// read; it stays as designed where a larger window would crowd the screen.
TEST(YearWindowOpening, GrowsWhereTheScreenHasRoom) {
    // In twips at 96 DPI this is 9975 by 5715, the size the chart-mode test expects.
    const QSize design(665, 381);
    struct Case {
        QSize available;
        double scale;
    };
    // The expected scales are only 1, 1.5 or 2, and 2 holds even on 3840x2120. The 1024x768 and
    // 1920x700 cases stay at 1 although a 1.5-times window, 997.5x571.5, would fit inside them.
    for (const Case& c : {Case{{800, 600}, 1}, Case{{1024, 768}, 1}, Case{{1366, 728}, 1.5},
                          Case{{1920, 1040}, 2}, Case{{3840, 2120}, 2}, Case{{1920, 700}, 1}}) {
        // Exact comparison of doubles works here because 1, 1.5 and 2 are exactly representable.
        EXPECT_EQ(RoomyOpeningScale(c.available, design), c.scale)
            << c.available.width() << "x" << c.available.height();
    }
}

TEST_F(YearWindowTest, OpensInChartModeAtDesignSizeBesideTheChartWindow) {
    OpenAndWait();
    EXPECT_EQ(window->objectName(), "yearWindow");
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->windowTitle(), "Year 2024");
    EXPECT_EQ(window->Mode(), YearMode::Charts);
    EXPECT_TRUE(Item(YearAction::Charts)->isChecked());
    EXPECT_FALSE(Item(YearAction::Calendars)->isChecked());
    EXPECT_EQ(window->size(), QSize(Px(9975), Px(5715)));
    // The offset is 300 twips right and 1200 down from the chart, which is 20 and 80 pixels at 96
    // DPI.
    EXPECT_EQ(window->pos(), chart.pos() + QPoint(Px(300), Px(1200)));
    EXPECT_TRUE(window->YearPlaced());
    ASSERT_FALSE(window->Picture().isNull());
    // The background colour fills the picture's corner.
    EXPECT_EQ(window->Picture().pixelColor(1, 1), QColor(Qt::white));
}

// Beside a chart low on the screen, or larger than the screen (large text, a small
// screen), the year window still ends above the screen's bottom and fits on it.
TEST_F(YearWindowTest, NeverReachesBelowOrBeyondTheScreen) {
    const QRect area = chart.screen()->availableGeometry();
    // Placed 150 pixels above the usable bottom, the chart would push a window opened 1200 twips
    // below it off the screen.
    chart.move(120, area.bottom() - 150);
    OpenAndWait();
    EXPECT_LE(window->frameGeometry().bottom(), area.bottom());
    // Only the vertical position may give way; the horizontal offset from the chart is unchanged.
    EXPECT_EQ(window->x(), chart.x() + Px(300)) << "keeps its place across";
    window->close();

    auto second = std::make_unique<YearWindow>(state, names, &chart);
    // Sizing the window 300 pixels past the screen each way before Open checks that opening also
    // shrinks the window to fit.
    second->resize(area.width() + 300, area.height() + 300);
    second->Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second.get()));
    EXPECT_TRUE(area.contains(second->frameGeometry()))
        << second->frameGeometry().width() << "x" << second->frameGeometry().height();
}

TEST_F(YearWindowTest, MenusCarryTheirCaptions) {
    const struct {
        YearAction item;
        const char* name;
        const char* caption;
    } captions[] = {{YearAction::YearMenu, "yearMenu", "&Entire Year"},
                    {YearAction::ShowMenu, "showMenu", "&Show"},
                    {YearAction::Charts, "chartsAction", "C&harts"},
                    {YearAction::Calendars, "calendarsAction", "&Calendar"},
                    {YearAction::PrintMenu, "printMenu", "&Print"},
                    {YearAction::Print, "printAction", "&Print"},
                    {YearAction::Copy, "copyAction", "&Copy"},
                    {YearAction::Export, "exportAction", "Expor&t..."},
                    {YearAction::Exit, "exitAction", "E&xit"},
                    {YearAction::ViewMenu, "viewMenu", "&View"},
                    {YearAction::Background, "backgroundAction", "&Background"}};
    for (const auto& [item, name, caption] : captions) {
        QAction* action = Item(item);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), caption) << name;
        EXPECT_EQ(action->objectName(), name);
    }
    const QList<QAction*> bar = window->menuBar()->actions();
    // The other menus are submenus, so the bar holds exactly these two top-level entries.
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0]->text(), "&Entire Year");
    EXPECT_EQ(bar[1]->text(), "&View");
}

TEST_F(YearWindowTest, ModeItemsToggleTheirOwnMarkAndOnlyChartsDecides) {
    OpenAndWait();
    const QImage charts = window->Picture();

    Item(YearAction::Calendars)->trigger();
    EXPECT_TRUE(Item(YearAction::Calendars)->isChecked());
    EXPECT_FALSE(Item(YearAction::Charts)->isChecked());
    EXPECT_EQ(window->Mode(), YearMode::Calendars);
    const QImage calendars = window->Picture();
    EXPECT_NE(calendars, charts);

    // A second click takes the calendar's mark away too: neither marked shows calendars.
    Item(YearAction::Calendars)->trigger();
    EXPECT_FALSE(Item(YearAction::Calendars)->isChecked());
    EXPECT_FALSE(Item(YearAction::Charts)->isChecked());
    EXPECT_EQ(window->Mode(), YearMode::Calendars);
    EXPECT_EQ(window->Picture(), calendars);

    Item(YearAction::Charts)->trigger();
    EXPECT_TRUE(Item(YearAction::Charts)->isChecked());
    EXPECT_EQ(window->Mode(), YearMode::Charts);
    // Comparing with the first image shows that drawing the charts again gives the same pixels.
    EXPECT_EQ(window->Picture(), charts);

    // Clicking the checked charts item takes its mark away: calendars again.
    Item(YearAction::Charts)->trigger();
    EXPECT_FALSE(Item(YearAction::Charts)->isChecked());
    EXPECT_EQ(window->Mode(), YearMode::Calendars);
}

TEST_F(YearWindowTest, WithoutAChartOnlyTheCaptionChanges) {
    OpenAndWait();
    const QImage before = window->Picture();
    // Without a chart year, the title shows that value zero-padded to four digits, and the picture
    // is left as it was.
    state.ChartMonth.Year = kNoChartYear;
    Item(YearAction::Calendars)->trigger();
    EXPECT_EQ(window->windowTitle(), "Year 0101");
    EXPECT_EQ(window->Picture(), before);
}

TEST_F(YearWindowTest, ResizingBelowTheLimitsSnapsToTheLargerSize) {
    OpenAndWait();
    window->resize(Px(5000), Px(4000));
    // The snap to 6000x5000 twips arrives after the resize, so the test polls rather than checking
    // at once.
    EXPECT_TRUE(QTest::qWaitFor([this] { return window->size() == QSize(Px(6000), Px(5000)); }))
        << window->width() << "x" << window->height();

    // Just above the limits the size stays as the user made it.
    window->resize(Px(5950), Px(4950));
    // Posted events are flushed first, so any snap would already have taken effect before the size
    // is compared.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->size(), QSize(Px(5950), Px(4950)));

    // The picture follows the window's new size.
    window->resize(Px(8000), Px(4000));
    // The width of 8000 stands while the height rises to 5000, so each dimension is held to its
    // own limit.
    EXPECT_TRUE(QTest::qWaitFor([this] { return window->size() == QSize(Px(8000), Px(5000)); }))
        << window->width() << "x" << window->height();
    // The device-independent size divides out the device pixel ratio, so on a high-DPI screen the
    // width still compares in logical pixels.
    EXPECT_EQ(window->Picture().deviceIndependentSize().toSize().width(), Px(8000));
}

TEST_F(YearWindowTest, BackgroundComesFromTheChooserAndOutOfRangeTurnsWhite) {
    // The value -2 is kept apart from any colour the chooser might be offered, so the check at 629
    // shows a call really took place.
    Colour offered = -2;
    window->SetColourChooser([&](Colour initial) {
        offered = initial;
        return MakeColour(10, 20, 30);
    });
    // The value is above the 24-bit colour range, and the window shows white for it and offers
    // white to the chooser.
    state.YearBackColor = 0x2000000;  // as a damaged settings file might leave it
    OpenAndWait();
    EXPECT_EQ(window->Picture().pixelColor(1, 1), QColor(255, 255, 255));
    Item(YearAction::Background)->trigger();
    EXPECT_EQ(offered, 0xFFFFFF);
    EXPECT_EQ(state.YearBackColor, MakeColour(10, 20, 30));
    EXPECT_EQ(window->Picture().pixelColor(1, 1), QColor(10, 20, 30));
}

// The colour dialog starts on the colour the window shows, whatever the settings hold.
TEST_F(YearWindowTest, BackgroundChooserStartsOnTheColourShown) {
    Colour offered = -2;
    window->SetColourChooser([&](Colour initial) {
        offered = initial;
        return initial;
    });
    OpenAndWait();
    for (const Colour stored : {Colour{0}, MakeColour(200, 100, 50), Colour{0xFFFFFF}}) {
        SCOPED_TRACE(stored);
        state.YearBackColor = stored;
        // The state is changed directly, so the picture is redrawn explicitly before its corner
        // pixel is read.
        window->DrawYear();
        const QColor shown = window->Picture().pixelColor(1, 1);
        Item(YearAction::Background)->trigger();
        EXPECT_EQ(offered, MakeColour(shown.red(), shown.green(), shown.blue()));
    }
}

TEST_F(YearWindowTest, ClosingForgetsThePlacementAndTheMode) {
    OpenAndWait();
    Item(YearAction::Calendars)->trigger();
    window->move(500, 400);
    // Exit hides the window and clears both its placement and its mode.
    Item(YearAction::Exit)->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->YearPlaced());

    chart.move(60, 50);
    OpenAndWait();
    // After reopening, the window is placed from the chart's new position, not from where it was
    // moved at 655.
    EXPECT_EQ(window->pos(), chart.pos() + QPoint(Px(300), Px(1200)));
    EXPECT_EQ(window->Mode(), YearMode::Charts);
    EXPECT_TRUE(Item(YearAction::Charts)->isChecked());
    EXPECT_FALSE(Item(YearAction::Calendars)->isChecked());

    // While open, a redraw leaves a window the user moved where it is.
    window->move(300, 200);
    // Triggering an item redraws the window without placing it again.
    Item(YearAction::Charts)->trigger();
    EXPECT_EQ(window->pos(), QPoint(300, 200));
}

}  // namespace
}  // namespace cyc
