// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "platform/qt_window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

#include "model/core/twips.h"

namespace cyc {

// Places and sizes the program's windows in pixels worked out from twips at each widget's logical
// DPI. It centres a window on its owner or screen, lines a window up with its owner's lower left
// corner, grows undersized windows to a snap size, pulls windows back inside the screen's
// available area and chooses an opening scale. The functions keep no state and act only on the
// widget passed in. Sizes include the window manager's frame where it is known, and an estimate of
// it where it is not.
void CentreOnOwner(QWidget* window) {
    QRect around;
    if (QWidget* owner = window->parentWidget()) {
        around = owner->window()->frameGeometry();
    } else if (QScreen* screen = window->screen()) {
        around = screen->availableGeometry();
    } else {
        return;
    }
    const QSize outer = window->frameGeometry().size();
    // The frame's centre goes on the area's centre: an owner frame at left 100 and 800 wide, with
    // a window frame 300 wide, gives x = 100 + 400 - 150 = 350.
    window->move(around.left() + around.width() / 2 - outer.width() / 2,
                 around.top() + around.height() / 2 - outer.height() / 2);
}

void ShowCentredOnOwner(QWidget* window) {
    CentreOnOwner(window);
    const QSize outerBefore = window->frameGeometry().size();
    window->show();
    // Showing can give the window its real frame for the first time; when the frame size changed,
    // the earlier centring used the wrong size and is repeated.
    if (window->frameGeometry().size() != outerBefore) CentreOnOwner(window);
}

void PlaceAtOwnerLowerLeft(QWidget* window, double rightTwips, double aboveTwips) {
    QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    // Without an owner the window stays where it is.
    if (!owner) return;
    const QRect around = owner->frameGeometry();
    // Until the window manager has framed a new window its frame is unknown; it will get the
    // same frame as its owner, and its bottom edge must already sit where it belongs.
    QSize outer = window->frameGeometry().size();
    // A frame equal to the client size means no frame yet, so the owner's frame margins are added
    // as the estimate.
    if (outer == window->size()) {
        outer += around.size() - owner->size();
    }
    // The left edge sits rightTwips in from the owner frame's left; bottom() + 1 is the first row
    // below the owner's frame, so the window's bottom edge ends aboveTwips above it.
    QPoint corner(
        around.left() + TwipsToPixels(rightTwips, owner->logicalDpiX()),
        around.bottom() + 1 - TwipsToPixels(aboveTwips, owner->logicalDpiY()) - outer.height());
    if (const QScreen* screen = owner->screen()) {
        const QRect desk = screen->availableGeometry();
        // The max keeps the clamp range valid when the window is larger than the desk, pinning it
        // to the desk's left or top edge.
        corner.setX(std::clamp(corner.x(), desk.left(),
                               std::max(desk.left(), desk.right() + 1 - outer.width())));
        corner.setY(std::clamp(corner.y(), desk.top(),
                               std::max(desk.top(), desk.bottom() + 1 - outer.height())));
    }
    window->move(corner);
}

bool SnapUndersizedWindow(QWidget* window, double minimumWidthTwips, double minimumHeightTwips,
                          double snapWidthTwips, double snapHeightTwips) {
    const double dpiX = window->logicalDpiX();
    const double dpiY = window->logicalDpiY();
    const bool narrow = PixelsToTwips(window->width(), dpiX) < minimumWidthTwips;
    const bool low = PixelsToTwips(window->height(), dpiY) < minimumHeightTwips;
    if (!narrow && !low) return false;
    // Only a direction below its minimum is resized, the other keeps its pixels; true tells the
    // caller a resize was asked for.
    window->resize(narrow ? TwipsToPixels(snapWidthTwips, dpiX) : window->width(),
                   low ? TwipsToPixels(snapHeightTwips, dpiY) : window->height());
    return true;
}

void KeepInsideScreen(QWidget* window) {
    const QScreen* screen = QGuiApplication::screenAt(window->frameGeometry().center());
    if (screen == nullptr) screen = window->screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    // The frame is known only some time after the window is on screen; until then, count
    // a title bar of the style's height and thin borders.
    QSize frameExtra = window->frameGeometry().size() - window->size();
    // A null difference on a frameless window is correct as it is, so only framed windows get the
    // estimate.
    if (frameExtra.isNull() && !(window->windowFlags() & Qt::FramelessWindowHint)) {
        constexpr int kBorder = 4;
        frameExtra = QSize(2 * kBorder,
                           window->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * kBorder);
    }
    const QSize largest = area.size() - frameExtra;
    const bool tooLarge = window->width() > largest.width() || window->height() > largest.height();
    // A window larger than the area less its frame is shrunk in each direction that does not fit.
    if (tooLarge) {
        window->resize(std::min(window->width(), largest.width()),
                       std::min(window->height(), largest.height()));
    }
    // A window placed beside another keeps its place across, but is lifted when its lower
    // part (with its last row of text) would be below the screen.
    const QRect frame(window->frameGeometry().topLeft(), window->size() + frameExtra);
    // Across, the window is moved only when it had to shrink; down, it is always clamped so that
    // its lower part stays on the screen.
    const int x = tooLarge ? std::clamp(frame.x(), area.left(),
                                        std::max(area.left(), area.right() + 1 - frame.width()))
                           : frame.x();
    const int y =
        std::clamp(frame.y(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()));
    if (x != frame.x() || y != frame.y()) window->move(x, y);
}

QRect TwipsRect(const QWidget& widget, double x, double y, double width, double height) {
    const double dpiX = widget.logicalDpiX();
    const double dpiY = widget.logicalDpiY();
    const int left = TwipsToPixels(x, dpiX);
    const int top = TwipsToPixels(y, dpiY);
    // Width and height are differences of rounded edges rather than rounded sizes, so rectangles
    // that meet in twips meet in pixels, with no gap or overlap.
    return QRect(left, top, TwipsToPixels(x + width, dpiX) - left,
                 TwipsToPixels(y + height, dpiY) - top);
}

double RoomyOpeningScale(const QSize& available, const QSize& design) {
    // Tries 2, then 1.5, taking the first at which the design fills at most 80% of the available
    // size both ways: a 400 by 300 design on 1920 by 1080 gives 800 ≤ 1536 and 600 ≤ 864, so 2.
    for (const double scale : {2.0, 1.5}) {
        if (design.width() * scale <= 0.8 * available.width() &&
            design.height() * scale <= 0.8 * available.height())
            return scale;
    }
    return 1;
}

void KeepRightEdgeOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    // Only an overflow on the right is corrected, by moving left no further than the area's left
    // edge; the vertical position is kept.
    if (frame.right() > area.right()) {
        window->move(std::max(area.left(), window->x() - (frame.right() - area.right())),
                     window->y());
    }
}

}  // namespace cyc
