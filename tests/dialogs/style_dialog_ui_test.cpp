// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>

#include "model/core/colour.h"
#include "model/core/colour_sets.h"
#include "model/core/twips.h"
#include "platform/qt_canvas.h"
#include "ui/style_dialog.h"

namespace cyc {
namespace {

// Stands in for the chart window's services: counts refreshes and messages, and notes whether the
// dialog was still visible when the refresh came.
class FakePort : public DialogPort {
  public:
    QWidget* watched = nullptr;
    int refreshes = 0;
    bool dialogVisibleAtRefresh = false;
    int messages = 0;

    void RefreshChart() override {
        ++refreshes;
        // False when the dialog hid itself before asking for the refresh.
        dialogVisibleAtRefresh = watched != nullptr && watched->isVisible();
    }
    void Beep() override {}
    void ShowMessage(const std::string&, const std::string&) override { ++messages; }
};

// Fixture holding a shown chart window as the dialog's parent and the dialog under test, which
// writes into state and calls port.
class StyleDialogTest : public ::testing::Test {
  protected:
    AppState state;
    FakePort port;
    QWidget chart;  // stands in for the chart window
    std::unique_ptr<StyleDialog> dialog;

    void SetUp() override {
        chart.setObjectName(QStringLiteral("chartWindow"));
        chart.setGeometry(200, 150, 800, 600);
        // The chart must be on screen before the dialog is made, since the dialog is placed over
        // it and activation is judged against it.
        chart.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
        dialog = std::make_unique<StyleDialog>(state, port, &chart);
        // Set only once the dialog exists; until then a refresh would report the dialog as not
        // visible.
        port.watched = dialog.get();
    }

    // QTest::qWaitForWindowActive counts a transient dialog as active while its parent is,
    // so ask the application which window really is.
    static bool WaitActive(QWidget* window) {
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
    }

    void Open(StyleTarget target) {
        dialog->Open(target);
        // Waits until the application really makes the dialog the active window, so keys and focus
        // checks go to it.
        ASSERT_TRUE(WaitActive(dialog.get()));
    }

    QFrame* Sample(int box) { return dialog->Sample(box); }

    void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    // The dialog as the user sees it, in device-independent pixels.
    QImage Picture() {
        // The grab holds device pixels; scaling to the widget's size lets widget geometry index
        // the image, and RGB32 drops alpha so pixels compare as plain colours.
        return dialog->grab()
            .toImage()
            .scaled(dialog->size())
            .convertToFormat(QImage::Format_RGB32);
    }

    // Whether the dialog shows black text pixels in a strip left of the samples, at the
    // row of `box`.
    bool MarkerAt(const QImage& image, int box) {
        // Scans the sample's rows from the left edge to three pixels short of the sample, where
        // only the marker can draw; grey below 80 counts as black.
        const QRect row = Sample(box)->geometry();
        for (int y = row.top(); y <= row.bottom(); ++y) {
            for (int x = 0; x < row.left() - 3; ++x) {
                if (qGray(image.pixel(x, y)) < 80) return true;
            }
        }
        return false;
    }
};

TEST_F(StyleDialogTest, ControlsFollowTheDesignedLayout) {
    Open(StyleTarget::Physical);
    // Sizes are designed in twips and turned into pixels with the dialog's logical DPI, so the
    // checks hold at any scale.
    const double dpiX = dialog->logicalDpiX();
    const double dpiY = dialog->logicalDpiY();
    EXPECT_EQ(dialog->objectName(), "styleDialog");
    EXPECT_EQ(dialog->windowTitle(), "Style");
    EXPECT_FALSE(dialog->isModal());
    // The samples' 2460 twips and the row of colour sets below them.
    EXPECT_EQ(dialog->size(), QSize(TwipsToPixels(3585, dpiX), TwipsToPixels(3195, dpiY)));
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    // A close button named, which keeps window managers from adding the others.
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(dialog->font().family(), "Arial");
    EXPECT_TRUE(dialog->font().bold());

    // Box 5 lies below box 6; it belongs to the invisible style and is hidden, so the rows seen
    // run 0 to 4, then 6.
    const int tops[] = {120, 480, 840, 1200, 1560, 2520, 1920};
    for (int box = 0; box < 7; ++box) {
        SCOPED_TRACE(box);
        EXPECT_EQ(Sample(box)->pos(),
                  QPoint(TwipsToPixels(360, dpiX), TwipsToPixels(tops[box], dpiY)));
    }
    const QStringList captions{"Solid",     "Dash", "Dot", "Dash - Dot", "Dash - Dot - Dot",
                               "Bold Solid"};
    // The sixth caption sits on box 6's row, since box 5 has no caption.
    const int labelRows[] = {0, 1, 2, 3, 4, 6};
    for (int i = 0; i < 6; ++i) {
        QLabel* label = dialog->StyleLabel(i);
        ASSERT_NE(label, nullptr) << i;
        EXPECT_EQ(label->text(), captions[i]);
        EXPECT_EQ(label->pos(), QPoint(TwipsToPixels(1800, dpiX), Sample(labelRows[i])->y()));
    }
    // The invisible style's box: never seen, never reached.
    EXPECT_TRUE(Sample(5)->visibleRegion().isEmpty());
    EXPECT_TRUE(Sample(5)->isHidden());
    EXPECT_EQ(Sample(5)->focusPolicy(), Qt::NoFocus);
}

TEST_F(StyleDialogTest, MarkerPointsAtTheCurrentStyle) {
    // The Physical target edits curve slot 1, so its current style decides the marked row.
    state.CurveStyle[1] = kDash;
    Open(StyleTarget::Physical);
    QImage image = Picture();
    EXPECT_TRUE(MarkerAt(image, 1));
    for (const int box : {0, 2, 3, 4, 6}) EXPECT_FALSE(MarkerAt(image, box)) << box;

    dialog->close();
    // Choosing for all curves at once has no single current style, so no row is marked.
    Open(StyleTarget::AllCurves);
    image = Picture();
    for (const int box : {0, 1, 2, 3, 4, 6}) EXPECT_FALSE(MarkerAt(image, box)) << box;
}

TEST_F(StyleDialogTest, SampleShowsTheLineOnTheChartBackgroundInsideItsBorder) {
    state.BackColor = Palette(14);
    state.CurveColor[1] = Palette(12);
    Open(StyleTarget::Physical);
    QFrame* sample = Sample(0);
    const QImage image =
        sample->grab().toImage().scaled(sample->size()).convertToFormat(QImage::Format_RGB32);
    const QRect inside = sample->contentsRect();
    const QColor back = ToQColor(Palette(14));
    const QColor line = ToQColor(Palette(12));
    EXPECT_EQ(QColor(image.pixel(inside.topLeft())), back);
    EXPECT_EQ(QColor(image.pixel(inside.bottomRight())), back);
    int lineRow = -1;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        if (QColor(image.pixel(inside.center().x(), y)) == line) lineRow = y;
    }
    ASSERT_GE(lineRow, 0);
    // Solid across the whole inside, and cut by the border rather than drawn over it.
    EXPECT_EQ(QColor(image.pixel(inside.left(), lineRow)), line);
    EXPECT_EQ(QColor(image.pixel(inside.right(), lineRow)), line);
    EXPECT_NE(QColor(image.pixel(sample->width() - 1, lineRow)), line);
}

TEST_F(StyleDialogTest, ClickOnASampleStoresItClosesAndRefreshes) {
    Open(StyleTarget::Physical);
    // A left click on a sample stores that row's style in the target slot only; slot 2 keeps its
    // style.
    QTest::mouseClick(Sample(2), Qt::LeftButton);
    EXPECT_EQ(state.CurveStyle[1], kDot);
    EXPECT_EQ(state.CurveStyle[2], kDash);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(port.refreshes, 1);
    // The refresh comes after the dialog has hidden itself.
    EXPECT_FALSE(port.dialogVisibleAtRefresh);

    Open(StyleTarget::AllCurves);
    QTest::mouseClick(Sample(6), Qt::LeftButton);
    // All curves means every slot but slot 0.
    EXPECT_EQ(state.CurveStyle, (PerSlot<std::int16_t>{0, 6, 6, 6, 6}));
    EXPECT_EQ(port.refreshes, 2);
}

TEST_F(StyleDialogTest, RightClickIsNoChoice) {
    Open(StyleTarget::Grid);
    // Only the left button chooses; the dialog stays open and the chart is not redrawn.
    QTest::mouseClick(Sample(3), Qt::RightButton);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(state.GridStyle, kSolid);
    EXPECT_EQ(port.refreshes, 0);
}

TEST_F(StyleDialogTest, KeyboardMovesBetweenOfferedSamplesAndChooses) {
    state.CurveStyle[4] = kDashDot;
    // The Intuitional target edits curve slot 4.
    Open(StyleTarget::Intuitional);
    EXPECT_EQ(QApplication::focusWidget(), Sample(3));  // starts on the marked row
    Key(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), Sample(4));
    Key(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), Sample(6));  // the invisible style is skipped
    Key(Qt::Key_Down);
    // Down on the last offered sample keeps the focus there.
    EXPECT_EQ(QApplication::focusWidget(), Sample(6));
    Key(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), Sample(4));
    // Return chooses the focused sample, not the one marked on opening.
    Key(Qt::Key_Return);
    EXPECT_EQ(state.CurveStyle[4], kDashDotDot);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(port.refreshes, 1);

    // Space chooses too; from the top, Up stays put.
    Open(StyleTarget::Emotional);
    EXPECT_EQ(QApplication::focusWidget(), Sample(1));
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), Sample(0));
    Key(Qt::Key_Space);
    EXPECT_EQ(state.CurveStyle[2], kSolid);
    EXPECT_EQ(port.refreshes, 2);
}

TEST_F(StyleDialogTest, FocusRectangleAppearsOnlyAfterKeyboardUse) {
    Open(StyleTarget::Physical);
    // One row two pixels above the sample, where the focus rectangle's top edge is drawn.
    const QRect around = Sample(0)->geometry().adjusted(-2, -2, 1, 1);
    const auto dotsAround = [&] {
        const QImage image = Picture();
        int dark = 0;
        for (int x = around.left(); x <= around.right(); ++x) {
            if (qGray(image.pixel(x, around.top())) < 80) ++dark;
        }
        return dark;
    };
    // Opening by mouse leaves no focus rectangle, though the sample already has focus.
    EXPECT_EQ(dotsAround(), 0);
    Key(Qt::Key_Down);
    Key(Qt::Key_Up);
    const int dots = dotsAround();
    // More than a third of the row dark but not all of it: the edge is dotted.
    EXPECT_GT(dots, around.width() / 3);
    EXPECT_LT(dots, around.width());  // dotted, not a solid line
}

TEST_F(StyleDialogTest, EscapeClosesWithoutChange) {
    Open(StyleTarget::Intellectual);
    // Moving the focus is not a choice; Escape throws it away.
    Key(Qt::Key_Down);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    // The default curve styles, unchanged.
    EXPECT_EQ(state.CurveStyle, (PerSlot<std::int16_t>{0, 0, 1, 2, 0}));
    EXPECT_EQ(port.refreshes, 0);
}

TEST_F(StyleDialogTest, LosingActivationClosesWithoutChange) {
    Open(StyleTarget::Grid);
    Key(Qt::Key_Down);
    // Activating another window closes the dialog as Escape does.
    chart.activateWindow();
    ASSERT_TRUE(WaitActive(&chart));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(state.GridStyle, kSolid);
    EXPECT_EQ(port.refreshes, 0);
}

TEST_F(StyleDialogTest, ColourSetButtonGivesTheChartThatSetsColours) {
    Open(StyleTarget::Grid);
    // The colour set buttons are found by object name, in the order of their sets.
    auto* classic = dialog->findChild<QPushButton*>(QStringLiteral("colourSet0"));
    auto* safe = dialog->findChild<QPushButton*>(QStringLiteral("colourSet1"));
    auto* dark = dialog->findChild<QPushButton*>(QStringLiteral("colourSet2"));
    ASSERT_TRUE(classic && safe && dark);
    EXPECT_EQ(safe->text(), "Color-&blind Safe");
    // Each caption fits its button in the dialog's font.
    for (QPushButton* button : {classic, safe, dark}) {
        // Eight pixels are left for the button's frame; the access-key ampersand is not drawn, so
        // it is removed before measuring.
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text().remove('&')),
                  button->width() - 8)
            << button->text().toStdString();
        EXPECT_TRUE(dialog->rect().contains(button->geometry()));
    }
    // A fresh chart has the classic colours: that button shows pressed in.
    EXPECT_TRUE(classic->isChecked());
    EXPECT_FALSE(dark->isChecked());

    // A colour set button also closes the dialog and refreshes the chart, as a sample does.
    QTest::mouseClick(dark, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(port.refreshes, 1);
    EXPECT_EQ(MatchingColourSet(state), ColourSet::Dark);
    EXPECT_EQ(state.BackColor, ColoursOf(ColourSet::Dark).back);
    EXPECT_EQ(state.GridStyle, kSolid);  // the grid's style is not a colour

    // By keyboard: the access key picks a set.
    Open(StyleTarget::Physical);
    // On reopening, the button of the set just chosen is the checked one.
    EXPECT_TRUE(dark->isChecked());
    // Alt with B triggers the button whose caption has the ampersand before b.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
    // An access key shows the button pressed for a moment before it clicks.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !dialog->isVisible(); }));
    EXPECT_EQ(MatchingColourSet(state), ColourSet::ColourBlindSafe);
    EXPECT_EQ(port.refreshes, 2);
}

TEST_F(StyleDialogTest, LeavingFromAColourSetButtonKeepsTheColours) {
    // A colour no set uses, so no button may be checked.
    state.CurveColor[2] = Palette(12);
    const AppState before = state;
    Open(StyleTarget::Emotional);
    // Tab leads from the samples to the colour sets.
    for (int i = 0; i < 8 && qobject_cast<QPushButton*>(QApplication::focusWidget()) == nullptr;
         ++i) {
        Key(Qt::Key_Tab);
    }
    ASSERT_NE(qobject_cast<QPushButton*>(QApplication::focusWidget()), nullptr);
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->isChecked()) << "no set has these colours";
    }
    // Escape with focus on a colour set button applies no set.
    Key(Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(port.refreshes, 0);
    EXPECT_EQ(state.BackColor, before.BackColor);
    EXPECT_EQ(state.CurveColor, before.CurveColor);
    EXPECT_EQ(state.GridColor, before.GridColor);
}

TEST_F(StyleDialogTest, CentredOnTheChartWindow) {
    Open(StyleTarget::Physical);
    const QPoint chartCentre = chart.frameGeometry().center();
    const QPoint dialogCentre = dialog->frameGeometry().center();
    // Frame centres may differ by one pixel through rounding.
    EXPECT_LE(std::abs(chartCentre.x() - dialogCentre.x()), 1);
    EXPECT_LE(std::abs(chartCentre.y() - dialogCentre.y()), 1);
}

}  // namespace
}  // namespace cyc
