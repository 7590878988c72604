// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <string>

#include "model/core/cycle_math.h"
#include "model/core/twips.h"
#include "platform/qt_canvas.h"
#include "ui/adjust_cycles_dialog.h"

namespace cyc {
namespace {

// Records what the dialog asks of the chart window: how many refreshes, and whether the dialog was
// still on screen at the time. Beep and ShowMessage are ignored here. The tests expect no refresh
// on Cancel, Escape or lost activation, exactly one on OK, and the dialog already hidden when that
// refresh comes.
class FakePort : public DialogPort {
  public:
    int refreshes = 0;
    bool dialogVisibleAtRefresh = false;
    // Set to the dialog in SetUp; while it is null, a refresh records false instead of touching a
    // widget.
    QWidget* watched = nullptr;

    void RefreshChart() override {
        ++refreshes;
        // Sampled at the moment of the call, so it shows whether the dialog hides before or after
        // it asks for the redraw.
        dialogVisibleAtRefresh = watched != nullptr && watched->isVisible();
    }
    void Beep() override {}
    void ShowMessage(const std::string&, const std::string&) override {}
};

// Each test gets a fresh AppState that the dialog reads when opened and writes on OK, a port that
// counts refreshes, and a shown chart window as the dialog's parent.
class AdjustCyclesDialogTest : public ::testing::Test {
  protected:
    AppState state;
    FakePort port;
    QWidget chart;  // stands in for the chart window
    std::unique_ptr<AdjustCyclesDialog> dialog;

    void SetUp() override {
        chart.setObjectName(QStringLiteral("chartWindow"));
        // A fixed geometry gives CentredOnTheChartWindow a known centre to compare with.
        chart.setGeometry(200, 150, 800, 600);
        chart.show();
        // The chart is exposed before the dialog is made, so that activating the chart later is a
        // real change of active window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
        dialog = std::make_unique<AdjustCyclesDialog>(state, port, &chart);
        // The port can point at the dialog only once the dialog exists.
        port.watched = dialog.get();
    }

    // QTest::qWaitForWindowActive counts a transient dialog as active while its parent is,
    // so ask the application which window really is.
    static bool WaitActive(QWidget* window) {
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
    }

    // Waits until the application reports the dialog as the active window, so that each test's
    // keys go to the dialog.
    void Open() {
        dialog->Open();
        ASSERT_TRUE(WaitActive(dialog.get()));
    }

    // Bar k, from 0 to 3, belongs to slot k + 1, Physical to Intuitional, which is the index used
    // in state.CyclePeriod and state.CurveColor.
    QScrollBar* Bar(int k) { return dialog->Bar(k); }
    // Columns 1..4: period, days, hours, minutes.
    QLineEdit* BoxControl(int column, int k) {
        // Column 1 becomes the first AdjustColumn, the period box; column 4 becomes the minutes
        // box.
        return dialog->Box(k, static_cast<AdjustColumn>(column - 1));
    }
    std::string Box(int column, int k) { return BoxControl(column, k)->text().toStdString(); }
    // The four boxes of row k.
    std::vector<std::string> Row(int k) { return {Box(1, k), Box(2, k), Box(3, k), Box(4, k)}; }
    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Expected pixel positions follow the dialog's own logical DPI. At 96 DPI, with 1440 twips to
    // the inch, the narrow width of 5520 twips is about 368 pixels.
    int TwipsX(int twips) { return TwipsToPixels(twips, dialog->logicalDpiX()); }
    int TwipsY(int twips) { return TwipsToPixels(twips, dialog->logicalDpiY()); }

    // Sets every slot to a known offset from its base of 23, 28, 33 or 38 days. The offsets are
    // +10 minutes; -590 minutes (27 days 14 hours 10 minutes); a whole day, which is the bar's
    // right end; and +17 minutes rounded to single precision, as slot 4 is stored.
    void AdjustAll() {
        state.CyclePeriod[1] = 23.0 + 10.0 / 1440;
        state.CyclePeriod[2] = 28.0 - 590.0 / 1440;
        state.CyclePeriod[3] = 34.0;
        state.CyclePeriod[4] = SinglePrecision(38.0 + 17.0 / 1440);
    }
};

TEST_F(AdjustCyclesDialogTest, ControlsFollowTheDesignedLayout) {
    AdjustCyclesDialog& d = *dialog;
    EXPECT_EQ(d.objectName(), "adjustCyclesDialog");
    EXPECT_EQ(d.windowTitle(), "Adjust Cycles");
    EXPECT_FALSE(d.isModal());
    // A close button named, which keeps window managers from adding the others.
    EXPECT_TRUE(d.windowFlags() & Qt::WindowCloseButtonHint);
    // The narrow size; equal minimum and maximum sizes keep the dialog from being resized.
    EXPECT_EQ(d.size(), QSize(TwipsX(5520), TwipsY(4110)));
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    EXPECT_EQ(d.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(d.font().family(), "Arial");
    EXPECT_TRUE(d.font().bold());

    const QStringList captions{"Physical", "Emotional", "Intellectual", "Intuitional"};
    // Rows start 720 twips apart, and each bar is 3615 twips wide and 285 high.
    const int rowTop[] = {480, 1200, 1920, 2640};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        auto* label = dialog->SlotLabel(k);
        EXPECT_EQ(label->text(), captions[k]);
        EXPECT_NE(label->frameShape(), QFrame::NoFrame);

        QScrollBar* bar = Bar(k);
        EXPECT_EQ(bar->orientation(), Qt::Horizontal);
        // The bar counts minutes away from the base period, one day each way.
        EXPECT_EQ(bar->minimum(), -1440);
        EXPECT_EQ(bar->maximum(), 1440);
        // An arrow moves ten minutes and a click in the trough only one, the reverse of the usual
        // sizes.
        EXPECT_EQ(bar->singleStep(), 10);  // the arrows
        EXPECT_EQ(bar->pageStep(), 1);     // the trough
        // The width is the difference of the converted right and left edges rather than a
        // converted length, so it carries the same rounding as the two positions.
        EXPECT_EQ(bar->geometry(),
                  QRect(TwipsX(360), TwipsY(rowTop[k]), TwipsX(360 + 3615) - TwipsX(360),
                        TwipsY(rowTop[k] + 285) - TwipsY(rowTop[k])));
        for (int column = 1; column <= 4; ++column) {
            QLineEdit* box = BoxControl(column, k);
            // The boxes only display the bar's reading and never take input.
            EXPECT_FALSE(box->isEnabled());
            EXPECT_EQ(box->y(), bar->y());
            // Only displays, yet stays black on white.
            EXPECT_EQ(box->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::black));
            EXPECT_EQ(box->palette().color(QPalette::Disabled, QPalette::Base), QColor(Qt::white));
        }
        // Both columns lie beyond the narrow width of 5520 twips, so they stay out of sight until
        // Show more widens the dialog.
        EXPECT_EQ(BoxControl(1, k)->x(), TwipsX(4200));
        EXPECT_EQ(BoxControl(4, k)->x(), TwipsX(6720));
    }
    EXPECT_EQ(dialog->ColumnsCaption()->text(), "Days     Hours     Minutes");
    EXPECT_EQ(dialog->OkButton()->text(), "OK");
    EXPECT_EQ(dialog->CancelButton()->text(), "Cancel");
    EXPECT_EQ(dialog->ResetButton()->text(), "Reset");
    EXPECT_EQ(dialog->MoreButton()->text(), "Show more");
    EXPECT_TRUE(dialog->OkButton()->isDefault());
}

TEST_F(AdjustCyclesDialogTest, OpeningShowsTheStoredPeriodsInCurveColours) {
    // Index 0 is unused; slots 1 to 4 take the four colours, and each caption is drawn in its
    // slot's colour.
    state.CurveColor = {0, Palette(12), Palette(4), Palette(2), Palette(13)};
    Open();
    const char* expected[] = {"23.0000", "28.0000", "33.0000", "38.0000"};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // Stored periods equal to the bases put every bar at its centre.
        EXPECT_EQ(Bar(k)->value(), 0);
        // A bar that has not moved leaves its days, hours and minutes empty.
        EXPECT_EQ(Row(k), (std::vector<std::string>{expected[k], "", "", ""}));
        auto* label = dialog->SlotLabel(k);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), ToQColor(state.CurveColor[k + 1]));
    }
    EXPECT_FALSE(dialog->IsWide());
    EXPECT_EQ(dialog->width(), TwipsX(5520));
}

TEST_F(AdjustCyclesDialogTest, OpeningPutsAdjustedPeriodsOnTheBars) {
    AdjustAll();
    // At 10.3 minutes the bar rounds to 10. The period box prints the stored 23.00715 as 23.0072,
    // while the days, hours and minutes follow the rounded bar.
    state.CyclePeriod[1] = 23.0 + 10.3 / 1440;  // between minutes: the bar rounds, the box not
    Open();
    // Slot 3 at 34 days is one day above its base of 33, which is the bar's end at 1440.
    EXPECT_EQ(dialog->Minutes(), (AdjustMinutes{10, -590, 1440, 17}));
    EXPECT_EQ(Row(0), (std::vector<std::string>{"23.0072", "23", "0", "10"}));
    EXPECT_EQ(Row(1), (std::vector<std::string>{"27.5903", "27", "14", "10"}));
    EXPECT_EQ(Row(2), (std::vector<std::string>{"34.0000", "34", "0", "00"}));
    EXPECT_EQ(Row(3), (std::vector<std::string>{"38.0118", "38", "0", "17"}));
}

TEST_F(AdjustCyclesDialogTest, MovingABarUpdatesItsRow) {
    Open();
    Bar(0)->setValue(10);
    EXPECT_EQ(Row(0), (std::vector<std::string>{"23.0069", "23", "0", "10"}));
    Bar(0)->setValue(-10);
    // Ten minutes below 23 days borrows a day: 22 days, 23 hours, 50 minutes.
    EXPECT_EQ(Row(0), (std::vector<std::string>{"22.9931", "22", "23", "50"}));
    Bar(3)->setValue(1440);
    EXPECT_EQ(Row(3), (std::vector<std::string>{"39.0000", "39", "0", "00"}));
    Bar(3)->setValue(-1440);
    EXPECT_EQ(Row(3), (std::vector<std::string>{"37.0000", "37", "0", "00"}));
    // Moving one bar leaves the others untouched, still showing only their period.
    EXPECT_EQ(Row(1), (std::vector<std::string>{"28.0000", "", "", ""}));

    // The arrows move ten minutes, the trough one.
    Bar(1)->setFocus();
    // Right adds the single step of 10. On this horizontal bar, PageUp takes off the page step of
    // 1, so 10 becomes 9, and Left then gives -1.
    QTest::keyClick(Bar(1), Qt::Key_Right);
    EXPECT_EQ(Bar(1)->value(), 10);
    QTest::keyClick(Bar(1), Qt::Key_PageUp);
    EXPECT_EQ(Bar(1)->value(), 9);
    QTest::keyClick(Bar(1), Qt::Key_Left);
    EXPECT_EQ(Bar(1)->value(), -1);
    EXPECT_EQ(Row(1), (std::vector<std::string>{"27.9993", "27", "23", "59"}));
    const QRect bar = Bar(2)->rect();
    // A click just inside the right end hits the arrow and adds 10.
    QTest::mouseClick(Bar(2), Qt::LeftButton, {}, QPoint(bar.right() - 2, bar.center().y()));
    EXPECT_EQ(Bar(2)->value(), 10);
    // At three quarters of the width, right of the handle near the middle, the click lands in the
    // trough and adds the page step of 1.
    QTest::mouseClick(Bar(2), Qt::LeftButton, {}, QPoint(bar.width() * 3 / 4, bar.center().y()));
    EXPECT_EQ(Bar(2)->value(), 11);
}

TEST_F(AdjustCyclesDialogTest, ShowMoreWidensToTheDaysHoursMinutesAndBack) {
    Open();
    const int narrow = dialog->width();
    const QLineEdit* minutes = BoxControl(4, 0);
    // The minutes box and the columns caption start beyond the narrow width.
    EXPECT_GE(minutes->x(), narrow);  // out of sight
    EXPECT_GE(dialog->ColumnsCaption()->x(), narrow);

    Click(dialog->MoreButton());
    EXPECT_TRUE(dialog->IsWide());
    // Widened to 7410 twips with the height unchanged, which brings the right-hand columns inside.
    EXPECT_EQ(dialog->width(), TwipsX(7410));
    EXPECT_EQ(dialog->height(), TwipsY(4110));
    EXPECT_EQ(dialog->MoreButton()->text(), "Show less");
    EXPECT_LT(minutes->geometry().right(), dialog->width());
    EXPECT_LT(dialog->ColumnsCaption()->geometry().right(), dialog->width());

    Click(dialog->MoreButton());
    EXPECT_FALSE(dialog->IsWide());
    EXPECT_EQ(dialog->width(), narrow);
    EXPECT_EQ(dialog->MoreButton()->text(), "Show more");

    // Every opening starts narrow.
    Click(dialog->MoreButton());
    // Closing while wide must not carry the width into the next opening.
    dialog->close();
    Open();
    EXPECT_FALSE(dialog->IsWide());
    EXPECT_EQ(dialog->width(), narrow);
    EXPECT_EQ(dialog->MoreButton()->text(), "Show more");
}

TEST_F(AdjustCyclesDialogTest, ResetThenCancelChangesNothing) {
    AdjustAll();
    const AppState before = state;
    Open();
    // Reset moves only the bars, all four to zero.
    Click(dialog->ResetButton());
    EXPECT_EQ(dialog->Minutes(), (AdjustMinutes{0, 0, 0, 0}));
    // Reset moves the bar to zero and so fills its days, hours and minutes, unlike a bar that has
    // sat at zero since opening.
    EXPECT_EQ(Row(0), (std::vector<std::string>{"23.0000", "23", "0", "00"}));
    EXPECT_EQ(state.CyclePeriod, before.CyclePeriod);  // nothing stored before OK
    Click(dialog->CancelButton());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(state.CyclePeriod, before.CyclePeriod);
    EXPECT_EQ(port.refreshes, 0);
}

TEST_F(AdjustCyclesDialogTest, ResetThenOkRestoresTheBasePeriodsExactly) {
    AdjustAll();
    Open();
    Click(dialog->ResetButton());
    Click(dialog->OkButton());
    EXPECT_FALSE(dialog->isVisible());
    // Zero minutes store the base period itself, exactly equal, not a sum carrying a rounding
    // error.
    EXPECT_EQ(state.CyclePeriod[1], 23.0);
    EXPECT_EQ(state.CyclePeriod[2], 28.0);
    EXPECT_EQ(state.CyclePeriod[3], 33.0);
    EXPECT_EQ(state.CyclePeriod[4], 38.0);
    EXPECT_EQ(port.refreshes, 1);
    // The dialog is already hidden by the time the chart is asked to redraw.
    EXPECT_FALSE(port.dialogVisibleAtRefresh);
}

TEST_F(AdjustCyclesDialogTest, OkStoresTheMovedBarsAndEnterIsOk) {
    Open();
    Bar(0)->setValue(-10);
    Bar(3)->setValue(17);
    Bar(3)->setFocus();
    // Return on a focused bar presses the default OK button.
    QTest::keyClick(Bar(3), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    // Exact equality holds because OK stores the base plus minutes over 1440 in double precision,
    // with slot 4 rounded to single precision.
    EXPECT_EQ(state.CyclePeriod[1], 23.0 - 10.0 / 1440);
    EXPECT_EQ(state.CyclePeriod[2], 28.0);
    EXPECT_EQ(state.CyclePeriod[3], 33.0);
    EXPECT_EQ(state.CyclePeriod[4], SinglePrecision(38.0 + 17.0 / 1440));
    EXPECT_EQ(port.refreshes, 1);

    // Opening again shows what was stored.
    Open();
    // Reopening reads the bar positions back from the stored periods.
    EXPECT_EQ(dialog->Minutes(), (AdjustMinutes{-10, 0, 0, 17}));
    EXPECT_EQ(Box(1, 0), "22.9931");
    EXPECT_EQ(Box(1, 3), "38.0118");
}

TEST_F(AdjustCyclesDialogTest, EscapeClosesWithoutChange) {
    AdjustAll();
    const AppState before = state;
    Open();
    // A moved bar whose change Escape must discard.
    Bar(0)->setValue(500);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(state.CyclePeriod, before.CyclePeriod);
    EXPECT_EQ(port.refreshes, 0);
}

TEST_F(AdjustCyclesDialogTest, LosingActivationClosesWithoutChange) {
    Open();
    Bar(2)->setValue(-300);
    // Another window becoming active counts as Cancel: the dialog closes and stores nothing.
    chart.activateWindow();
    ASSERT_TRUE(WaitActive(&chart));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(state.CyclePeriod[3], 33.0);
    EXPECT_EQ(port.refreshes, 0);

    // The scroll values lived only while it was open.
    Open();
    // Reopening starts from the unchanged stored period, not from the abandoned bar position.
    EXPECT_EQ(Bar(2)->value(), 0);
    EXPECT_EQ(Row(2), (std::vector<std::string>{"33.0000", "", "", ""}));
}

TEST_F(AdjustCyclesDialogTest, CentredOnTheChartWindow) {
    Open();
    const QPoint chartCentre = chart.frameGeometry().center();
    const QPoint dialogCentre = dialog->frameGeometry().center();
    // The centres may differ by one pixel, as odd sizes cannot be halved exactly.
    EXPECT_LE(std::abs(chartCentre.x() - dialogCentre.x()), 1);
    EXPECT_LE(std::abs(chartCentre.y() - dialogCentre.y()), 1);
}

TEST_F(AdjustCyclesDialogTest, HourScaleIsPaintedUnderTheLastBar) {
    Open();
    const QImage image = dialog->grab().toImage();
    // On high-DPI screens the grabbed image has more pixels than logical ones. Each twip position
    // is therefore converted to logical pixels, moved to that pixel's middle and scaled by the
    // ratio.
    const qreal ratio = image.devicePixelRatio();
    const auto darkAt = [&](int twipsX, int twipsY) {
        const QColor colour = image.pixelColor(static_cast<int>((TwipsX(twipsX) + 0.5) * ratio),
                                               static_cast<int>((TwipsY(twipsY) + 0.5) * ratio));
        // Lightness below 64 of 255 counts as drawn on the grey background.
        return colour.lightness() < 64;
    };
    // The scale's line runs at 3060 twips and its ticks rise to 3000, so 2900 lies above it in
    // blank space.
    EXPECT_TRUE(darkAt(2000, 3060));  // the line
    EXPECT_TRUE(darkAt(590, 3030));   // the first tick
    EXPECT_FALSE(darkAt(2000, 2900));
}

}  // namespace
}  // namespace cyc
