/*
 * Draws the program icon at several pixel sizes and bundles them into one QIcon, so the platform
 * can pick the nearest size instead of scaling a single picture. Each size is painted from scratch
 * onto a transparent pixmap: a light round face with a dark rim, then three coloured sine waves
 * clipped to that face.
 */
#include "core/app_icon_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

namespace cyc {
namespace {

QPixmap PaintAppIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF face(size * 0.04, size * 0.04, size * 0.92, size * 0.92);
    painter.setPen(QPen(QColor(32, 32, 32), size / 24.0));
    painter.setBrush(QColor(236, 236, 228));
    painter.drawEllipse(face);
    const QColor colours[] = {QColor(0, 0, 0), QColor(128, 0, 0), QColor(0, 128, 0)};
    const double periods[] = {1.0, 1.25, 1.5};
    // The clip keeps the thick, round-capped wave ends inside the circle instead of spilling over
    // the rim.
    painter.setClipRegion(QRegion(face.toRect(), QRegion::Ellipse));
    for (int c = 0; c < 3; ++c) {
        QPainterPath path;
        for (int i = 0; i <= 48; ++i) {
            const double x = face.left() + face.width() * i / 48.0;
            // Each wave covers 1.2 / period turns across the face and is shifted by 0.9 radian per
            // curve; the amplitude is 0.28 of the size around the middle, so at size 32 a wave
            // swings between y ≈ 7.0 and 25.0.
            const double y = size / 2.0 -
                             size * 0.28 * std::sin(i / 48.0 * 6.283186 * 1.2 / periods[c] + c * 0.9);
            if (i == 0) path.moveTo(x, y); else path.lineTo(x, y);
        }
        painter.setPen(QPen(colours[c], size / 14.0, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    return pixmap;
}

}  // namespace

QIcon AppIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(PaintAppIcon(size));
    return icon;
}

}  // namespace cyc
