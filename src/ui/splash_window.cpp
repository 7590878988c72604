// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "ui/splash_window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "draw/bevel_frame.h"
#include "model/core/twips.h"
#include "platform/qt_canvas.h"
#include "platform/splash_pictures.h"

namespace cyc {
namespace {
// At 1440 twips to the inch and 96 DPI, the window is about 156 by 248 pixels.
constexpr double kWidthTwips = 2340;
constexpr double kHeightTwips = 3720;
// The picture box is 2055 by 3285 twips, with margins of 150 on the left, 135 on the right, 180 at
// the top and 255 at the bottom.
constexpr FrameBox kPictureTwips{150, 180, 150 + 2055, 180 + 3285};
}  // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("splashWindow"));
    setWindowTitle("Cyclarium");
    // The horizontal DPI scales both the width and the height.
    const double dpi = logicalDpiX();
    setFixedSize(TwipsToPixels(kWidthTwips, dpi), TwipsToPixels(kHeightTwips, dpi));
}

void SplashWindow::ShowCentred() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Centred on the primary screen's full geometry. Without a primary screen, the window
        // shows where it already is.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    show();
}

void SplashWindow::paintEvent(QPaintEvent*) {
    {
        QtCanvas canvas(this, width(), height());
        canvas.SetScale(0, 0, kWidthTwips, kHeightTwips);
        canvas.Clear(Palette(7));
        DrawBevelFrame(canvas, kPictureTwips, "out", 60);
        canvas.Finish();
        const QRectF picture(
            canvas.DeviceX(kPictureTwips.left), canvas.DeviceY(kPictureTwips.top),
            canvas.DeviceX(kPictureTwips.right) - canvas.DeviceX(kPictureTwips.left),
            canvas.DeviceY(kPictureTwips.bottom) - canvas.DeviceY(kPictureTwips.top));
        PaintSplashPicture(canvas.Painter(), picture);
    }
    if (firstPaint_) {
        // The handler is moved out and cleared before the call, so it runs at most once, even if
        // it leads to another paint.
        auto handler = std::move(firstPaint_);
        firstPaint_ = nullptr;
        handler();
    }
}

}  // namespace cyc
