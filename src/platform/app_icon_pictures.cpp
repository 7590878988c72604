// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "platform/app_icon_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPixmap>
#include <cmath>

namespace cyc {

// Draws the program's icon with QPainter and turns it into images and a QIcon. PaintAppIcon saves
// the painter's state and draws a light disc, inset 4% of `size`, with a dark rim. It then draws
// three sine waves with different periods and phases, each as a filled shape: a 49-point polyline
// is stroked into an outline, simplified and intersected with the disc's path, so no wave spills
// past the face. AppIconImage paints onto a transparent premultiplied ARGB image and ends the
// painter before returning it. AppIcon adds one pixmap for each of seven sizes, from 16 to 256.
void PaintAppIcon(QPainter& painter, double size) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF face(size * 0.04, size * 0.04, size * 0.92, size * 0.92);
    QPainterPath facePath;
    facePath.addEllipse(face);
    painter.setPen(QPen(QColor(32, 32, 32), size / 24.0));
    painter.setBrush(QColor(236, 236, 228));
    painter.drawPath(facePath);

    const QColor colours[] = {QColor(0, 0, 0), QColor(128, 0, 0), QColor(0, 128, 0)};
    const double periods[] = {1.0, 1.25, 1.5};
    QPainterPathStroker stroker;
    stroker.setWidth(size / 14.0);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    painter.setPen(Qt::NoPen);
    for (int c = 0; c < 3; ++c) {
        QPainterPath wave;
        for (int i = 0; i <= 48; ++i) {
            const double x = face.left() + face.width() * i / 48.0;
            const double y =
                size / 2.0 -
                size * 0.28 * std::sin(i / 48.0 * 6.283186 * 1.2 / periods[c] + c * 0.9);
            if (i == 0)
                wave.moveTo(x, y);
            else
                wave.lineTo(x, y);
        }
        // The wave's outline cut to the face, rather than a clip: an SVG viewer then has
        // nothing to get wrong.
        painter.setBrush(colours[c]);
        painter.drawPath(stroker.createStroke(wave).simplified().intersected(facePath));
    }
    painter.restore();
}

QImage AppIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintAppIcon(painter, size);
    painter.end();
    return image;
}

QIcon AppIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(AppIconImage(size)));
    return icon;
}

}  // namespace cyc
