// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "platform/moon_pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <functional>

namespace cyc {
namespace {

constexpr double kDegrees = 3.14159265358979 / 180;

// Days since new moon of the waxing pictures 0..6, as an angle. The thin crescent and the
// thin dark edge are drawn a little wider than the even 30 degree steps would make them, so
// that they still show next to the outline on a 16 pixel window icon.
constexpr double kWaxingAge[7] = {0, 42, 66, 90, 114, 138, 180};

using PaintFunction = std::function<void(QPainter&, const QRectF&)>;

// Renders a painted picture at whatever size a window frame, a task bar or a menu asks.
class PaintedIconEngine final : public QIconEngine {
  public:
    PaintedIconEngine(PaintFunction paint, QString key)
        : paint_(std::move(paint)), key_(std::move(key)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        paint_(*painter, rect);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        if (size.isEmpty()) return {};
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            paint_(painter, QRectF(0, 0, size.width(), size.height()));
        }
        return QPixmap::fromImage(image);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    }

    QString key() const override { return key_; }
    QIconEngine* clone() const override { return new PaintedIconEngine(paint_, key_); }

  private:
    PaintFunction paint_;
    QString key_;
};

// The largest centred square of `rect`, so a picture never comes out stretched.
QRectF Square(const QRectF& rect) {
    const double side = std::min(rect.width(), rect.height());
    return QRectF(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
}

// The lit part of a waxing moon `age` degrees after new moon (0 < age < 180), lit on the
// right: the right limb from top to bottom, then back up along the shadow line, half an
// ellipse whose width follows the cosine of the age.
QPainterPath WaxingLitPart(const QRectF& disc, double age) {
    const QPointF centre = disc.center();
    const double radius = disc.width() / 2;
    const double k = std::cos(age * kDegrees);  // shadow line's offset at the middle
    QPainterPath path(QPointF(centre.x(), disc.top()));
    path.arcTo(disc, 90, -180);
    if (std::fabs(k) < 1e-9) {
        path.lineTo(centre.x(), disc.top());
    } else {
        const double half = std::fabs(k) * radius;
        const QRectF shadowLine(centre.x() - half, disc.top(), 2 * half, disc.height());
        path.arcTo(shadowLine, -90, k > 0 ? 180 : -180);
    }
    path.closeSubpath();
    return path;
}

void PaintBody(QPainter& painter, const QRectF& disc, int index) {
    const double radius = disc.width() / 2;
    QRadialGradient dark(disc.center() - QPointF(radius * 0.3, radius * 0.3), radius * 1.4);
    dark.setColorAt(0, QColor(150, 150, 156));
    dark.setColorAt(1, QColor(96, 96, 104));
    QRadialGradient lit(disc.center() - QPointF(radius * 0.3, radius * 0.3), radius * 1.4);
    lit.setColorAt(0, QColor(255, 246, 160));
    lit.setColorAt(1, QColor(238, 196, 24));

    painter.setPen(Qt::NoPen);
    painter.setBrush(index == 6 ? QBrush(lit) : QBrush(dark));
    painter.drawEllipse(disc);
    if (index == 0 || index == 6) return;

    // Waning pictures are the waxing ones seen in a mirror: 7 mirrors 5, 11 mirrors 1.
    const bool waning = index > 6;
    const int waxingIndex = waning ? 12 - index : index;
    painter.save();
    if (waning) {
        painter.translate(disc.center().x() * 2, 0);
        painter.scale(-1, 1);
    }
    painter.setBrush(lit);
    painter.drawPath(WaxingLitPart(disc, kWaxingAge[waxingIndex]));
    painter.restore();
}

void PaintCalendarPage(QPainter& painter, const QRectF& area) {
    const double u = area.width() / 32;  // the picture is laid out on a 32 x 32 grid
    auto at = [&](double x, double y) { return QPointF(area.left() + x * u, area.top() + y * u); };
    auto box = [&](double x, double y, double w, double h) {
        return QRectF(at(x, y), QSizeF(w * u, h * u));
    };
    const double line = std::max(1.0, u);

    const QRectF page = box(3, 5, 26, 24);
    painter.setPen(QPen(QColor(40, 40, 40), line));
    painter.setBrush(QColor(252, 252, 246));
    painter.drawRoundedRect(page, 2.5 * u, 2.5 * u);

    // Header band in dark red, like the day of today on the calendar itself.
    QPainterPath header;
    header.addRoundedRect(page, 2.5 * u, 2.5 * u);
    painter.save();
    painter.setClipRect(box(3, 5, 26, 6.5));
    painter.fillPath(header, QColor(150, 24, 24));
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(page, 2.5 * u, 2.5 * u);

    // Rings that hold the page.
    painter.setPen(QPen(QColor(60, 60, 60), 1.6 * u, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(at(10, 3), at(10, 8));
    painter.drawLine(at(22, 3), at(22, 8));

    // Day cells.
    painter.setPen(QPen(QColor(176, 176, 176), std::max(0.8, u * 0.8)));
    for (int c = 1; c < 4; ++c) painter.drawLine(at(3 + c * 6.5, 11.5), at(3 + c * 6.5, 29));
    for (int r = 1; r < 3; ++r) painter.drawLine(at(3, 11.5 + r * 5.8), at(29, 11.5 + r * 5.8));

    // A cycle wave across the month.
    QPainterPath wave;
    for (int i = 0; i <= 40; ++i) {
        const double x = 4.5 + 23.0 * i / 40;
        const double y = 20.5 - 5.5 * std::sin(i / 40.0 * 6.283186 * 1.15);
        if (i == 0) {
            wave.moveTo(at(x, y));
        } else {
            wave.lineTo(at(x, y));
        }
    }
    painter.setPen(QPen(QColor(0, 0, 150), std::max(1.2, 2.0 * u), Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawPath(wave);
}

}  // namespace

void PaintMoonPicture(QPainter& painter, const QRectF& rect, int index) {
    if (index < 0 || index > 11) index = 0;
    const QRectF square = Square(rect);
    if (square.width() <= 0) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double outline = std::max(1.0, square.width() / 24);
    const double margin = square.width() * 0.06 + outline / 2;
    const QRectF disc = square.adjusted(margin, margin, -margin, -margin);
    PaintBody(painter, disc, index);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, outline));
    painter.drawEllipse(disc);
    painter.restore();
}

QPixmap MoonPixmap(int index, int logicalSize, qreal devicePixelRatio) {
    if (logicalSize < 1) return {};
    if (!(devicePixelRatio > 0)) devicePixelRatio = 1.0;
    const int pixels = std::max(1, static_cast<int>(std::lround(logicalSize * devicePixelRatio)));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        PaintMoonPicture(painter, QRectF(0, 0, pixels, pixels), index);
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon MoonIcon(int index) {
    return QIcon(new PaintedIconEngine(
        [index](QPainter& painter, const QRectF& rect) { PaintMoonPicture(painter, rect, index); },
        QStringLiteral("cyclarium.moon")));
}

void PaintCalendarWindowPicture(QPainter& painter, const QRectF& rect) {
    const QRectF square = Square(rect);
    if (square.width() <= 0) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    PaintCalendarPage(painter, square);
    painter.restore();
}

QIcon CalendarWindowIcon() {
    return QIcon(new PaintedIconEngine(
        [](QPainter& painter, const QRectF& rect) { PaintCalendarWindowPicture(painter, rect); },
        QStringLiteral("cyclarium.calendar")));
}

}  // namespace cyc
