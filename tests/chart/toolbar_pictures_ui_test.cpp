// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>

#include "model/menus/menu_view.h"
#include "platform/toolbar_pictures.h"

namespace cyc {
namespace {

// The picture at `scale` times the toolbar's 25 px, as the toolbar shows it.
QImage Picture(int index, int scale) {
    // The pixmap is converted to ARGB32 so that pixel reads and whole-image comparisons in these
    // tests always use one format.
    return ToolbarPixmap(index, 25, scale).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The part of a 25 px tile inside its bevel, at `scale`.
QRect Inside(int scale) {
    // A 2 px bevel on each side leaves 21 px inside. At 2x the area starts at (4, 4) and is 42 px
    // square.
    return QRect(2 * scale, 2 * scale, 21 * scale, 21 * scale);
}

// Counts the pixels in `area`, with both edges included, whose summed absolute red, green and blue
// differences exceed 30. Alpha is ignored. For example, (10,20,30) against (20,30,40) sums to
// exactly 30 and is not counted.
int Differing(const QImage& a, const QImage& b, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int distance = std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                                 std::abs(qBlue(p) - qBlue(q));
            if (distance > 30) ++count;
        }
    }
    return count;
}

// Counts pixels whose HSV saturation is above 80 and whose value is above 40. Greys and near-black
// pixels therefore count zero.
int Colourful(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgb(image.pixel(x, y));
            if (c.hsvSaturation() > 80 && c.value() > 40) ++count;
        }
    }
    return count;
}

// Returns false at the first pixel with an alpha below 255.
bool Opaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 255) return false;
        }
    }
    return true;
}

// An index outside the set paints the bare raised tile: the background every picture sits on.
TEST(ToolbarPictures, EveryPictureDrawsOnAFullTileAtOneAndTwoTimes) {
    for (const int scale : {1, 2}) {
        const QImage bare = Picture(-1, scale);
        // An index of -1 and an index one past the last icon must both give the same bare tile.
        ASSERT_EQ(bare, Picture(kToolbarIconCount, scale));
        const QRect inside = Inside(scale);
        for (int index = 0; index < kToolbarIconCount; ++index) {
            SCOPED_TRACE(testing::Message() << "icon " << index << " at " << scale << "x");
            const QImage image = Picture(index, scale);
            ASSERT_EQ(image.size(), QSize(25 * scale, 25 * scale));
            // The chart behind the toolbar must not show through.
            EXPECT_TRUE(Opaque(image));
            // A picture must change more than a fifth of the inside. At 1x that is 441 pixels, so
            // more than 88 must differ.
            EXPECT_GT(Differing(image, bare, inside), inside.width() * inside.height() / 5);
        }
    }
}

// A raised tile is lighter on its left and top edges than on its right and bottom ones. Only
// indices 6 and 7 must show the reverse, which reads as pressed in.
TEST(ToolbarPictures, OnlyTheActivePersonModePicturesLookPressedIn) {
    for (int index = 0; index < kToolbarIconCount; ++index) {
        SCOPED_TRACE(testing::Message() << "icon " << index);
        const QImage image = Picture(index, 1);
        const int leftEdge = qGray(image.pixel(0, 12));
        const int rightEdge = qGray(image.pixel(24, 12));
        const int topEdge = qGray(image.pixel(12, 0));
        const int bottomEdge = qGray(image.pixel(12, 24));
        if (index == 6 || index == 7) {
            EXPECT_LT(leftEdge, rightEdge);
            EXPECT_LT(topEdge, bottomEdge);
        } else {
            EXPECT_GT(leftEdge, rightEdge);
            EXPECT_GT(topEdge, bottomEdge);
        }
    }
}

TEST(ToolbarPictures, SelectedPersonFiguresAreColouredAndPlainOnesGrey) {
    // Index 6 is paired with 10 and index 7 with 11: each pair is a selected and a plain version
    // of the same person figure.
    const struct { int selected, plain; } pairs[] = {{6, 10}, {7, 11}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(testing::Message() << pair.selected << " and " << pair.plain);
        const QImage selected = Picture(pair.selected, 1);
        const QImage plain = Picture(pair.plain, 1);
        EXPECT_GT(Differing(selected, plain, Inside(1)), 150);
        EXPECT_GT(Colourful(selected), 60);
        EXPECT_EQ(Colourful(plain), 0);
    }
}

// Every pair of pictures must differ in more than 80 inside pixels. With n icons that makes
// n(n-1)/2 comparisons.
TEST(ToolbarPictures, NoTwoPicturesAreAlike) {
    QImage images[kToolbarIconCount];
    for (int i = 0; i < kToolbarIconCount; ++i) images[i] = Picture(i, 1);
    for (int i = 0; i < kToolbarIconCount; ++i) {
        for (int j = i + 1; j < kToolbarIconCount; ++j) {
            EXPECT_GT(Differing(images[i], images[j], Inside(1)), 80)
                << "icons " << i << " and " << j;
        }
    }
}

TEST(ToolbarPictures, PixmapsAndIconsRenderAtTheAskedScale) {
    // A ratio of 2 gives 50x50 device pixels that still report 25 logical pixels through their
    // device pixel ratio. A size of 0 gives a null pixmap.
    const QPixmap sharp = ToolbarPixmap(5, 25, 2.0);
    EXPECT_EQ(sharp.size(), QSize(50, 50));
    EXPECT_DOUBLE_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_TRUE(ToolbarPixmap(5, 0, 1.0).isNull());
    // A nonsensical ratio falls back to 1 instead of an empty or huge pixmap.
    EXPECT_EQ(ToolbarPixmap(5, 25, 0.0).size(), QSize(25, 25));

    // The About icon at ratio 2 must equal picture 9 at 2x. Its disabled form must have no
    // colourful pixel, although the normal picture has more than 100.
    const QIcon icon = ToolbarQIcon(IconIndex(ToolbarIconId::About));
    ASSERT_FALSE(icon.isNull());
    const QPixmap big = icon.pixmap(QSize(25, 25), 2.0);
    EXPECT_EQ(big.size(), QSize(50, 50));
    EXPECT_EQ(big.toImage().convertToFormat(QImage::Format_ARGB32), Picture(9, 2));
    const QImage disabled = icon.pixmap(QSize(25, 25), 1.0, QIcon::Disabled).toImage();
    EXPECT_GT(Colourful(Picture(9, 1)), 100);
    EXPECT_EQ(Colourful(disabled), 0);
}

// Painting into a rectangle of the window leaves the rest of the window alone.
TEST(ToolbarPictures, PaintsOnlyInsideItsRectangle) {
    QImage window(60, 40, QImage::Format_ARGB32);
    // The unusual fill colour (1,2,3) makes any stray painted pixel detectable.
    window.fill(QColor(1, 2, 3));
    {
        QPainter painter(&window);
        // The painter lives only inside this block, so painting has finished before the pixels are
        // read.
        PaintToolbarPicture(painter, QRectF(10, 5, 25, 25), 12);
    }
    int outside = 0;
    for (int y = 0; y < window.height(); ++y) {
        for (int x = 0; x < window.width(); ++x) {
            // A rectangle at (10, 5) with size 25 covers x from 10 to 34 and y from 5 to 29.
            const bool inRect = x >= 10 && x < 35 && y >= 5 && y < 30;
            if (!inRect && window.pixel(x, y) != qRgb(1, 2, 3)) ++outside;
        }
    }
    EXPECT_EQ(outside, 0);
    // One pixel inside the rectangle must have changed, so the picture was actually painted.
    EXPECT_NE(window.pixel(12, 15), qRgb(1, 2, 3));
}

}  // namespace
}  // namespace cyc
