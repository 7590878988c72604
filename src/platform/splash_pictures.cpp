// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "platform/splash_pictures.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>

#ifndef CYCLARIUM_VERSION
// The bottom line of the picture reads "Version" followed by this text when the build supplies no
// CYCLARIUM_VERSION.
#define CYCLARIUM_VERSION "0.0.0"
#endif

namespace cyc {
namespace {

// The design's width and height in its own units. Everything below is drawn in these coordinates
// and then stretched to the target rectangle. CentredText also centres on kWidth.
constexpr double kWidth = 137;
constexpr double kHeight = 219;

QFont SplashFont(const QStringList& families, double pixelSize, bool bold, bool italic) {
    QFont font;
    font.setFamilies(families);
    // The hint is picked from the first family only. The serif list begins with Georgia and gets
    // the serif hint, so a machine with none of the listed families still falls back to the right
    // kind of face.
    font.setStyleHint(families.first() == QLatin1String("Georgia") ? QFont::Serif
                                                                   : QFont::SansSerif);
    // The size is rounded to whole pixels and kept at least 1. For example, 8.5 becomes 9 and 23
    // stays 23. These are design units, so the painter's scale enlarges the glyphs afterwards.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setBold(bold);
    font.setItalic(italic);
    // Hinted glyph widths do not scale with the painter, which would upset the centring.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Writes `text` centred on the design's middle with its baseline at `baseline`, shrinking
// the font when a wide substitute font would not fit `maxWidth`.
void CentredText(QPainter& p, const QString& text, QFont font, double baseline, double maxWidth,
                 const QColor& colour) {
    double width = QFontMetricsF(font).horizontalAdvance(text);
    // The width > 0 check guards the division. For example, a 130-unit title in a 23-pixel font
    // against maxWidth 117 becomes 23 × 117 / 130 = 20.7, truncated to 20. The width is then
    // measured again, because the centring below must use the real width of the smaller font.
    if (width > maxWidth && width > 0) {
        font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * maxWidth / width)));
        width = QFontMetricsF(font).horizontalAdvance(text);
    }
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QPointF((kWidth - width) / 2, baseline), text);
}

// The wave is sampled every half unit from left to right. The 0.01 allowance lets the last sample
// still land on `right` despite rounding in the repeated additions. The sine is subtracted from
// `middle`, so a positive value rises on screen.
QPainterPath Curve(double left, double right, double middle, double amplitude, double period,
                   double phase) {
    QPainterPath path;
    for (double x = left; x <= right + 0.01; x += 0.5) {
        const double y =
            middle - amplitude * std::sin(2 * std::numbers::pi * (x - left) / period + phase);
        if (x == left) {
            path.moveTo(x, y);
        } else {
            path.lineTo(x, y);
        }
    }
    return path;
}

}  // namespace

void PaintSplashPicture(QPainter& painter, const QRectF& rect) {
    // An empty or negative target rectangle draws nothing, which also avoids a zero scale.
    if (rect.width() <= 0 || rect.height() <= 0) return;
    QPainter& p = painter;
    // The save here and the restore at the end return the caller's transform, clip, pen, brush and
    // font to it.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.translate(rect.topLeft());
    // The two axes are scaled separately, so a target of a different shape stretches the picture
    // rather than leaving margins.
    p.scale(rect.width() / kWidth, rect.height() / kHeight);
    // IntersectClip keeps any clip the caller already set and adds the design area to it.
    p.setClipRect(QRectF(0, 0, kWidth, kHeight), Qt::IntersectClip);

    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(255, 253, 244));
    sky.setColorAt(0.55, QColor(240, 242, 246));
    sky.setColorAt(1, QColor(214, 224, 238));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), sky);
    p.setPen(QPen(QColor(150, 162, 184), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4.5, 4.5, kWidth - 9, kHeight - 9));

    const QStringList serif = {"Georgia", "DejaVu Serif", "Liberation Serif", "Times New Roman"};
    const QStringList sans = {"Segoe UI", "DejaVu Sans", "Liberation Sans", "Arial"};
    CentredText(p, QStringLiteral("Cyclarium"), SplashFont(serif, 23, true, false), 44, 117,
                QColor(28, 36, 72));
    CentredText(p, QCoreApplication::translate("cyc::SplashWindow", "Biorhythm charts"),
                SplashFont(serif, 11, false, true), 61, 117, QColor(70, 80, 110));
    QLinearGradient rule(34, 0, 103, 0);
    rule.setColorAt(0, QColor(128, 0, 0, 0));
    rule.setColorAt(0.5, QColor(128, 0, 0, 200));
    rule.setColorAt(1, QColor(128, 0, 0, 0));
    // The rule spans 34 to 103, which is centred on kWidth / 2 = 68.5. It is transparent at both
    // ends and most opaque in the middle.
    p.fillRect(QRectF(34, 69, 69, 0.8), rule);

    // A little month chart: day lines in the chart's grid blue, the zero line, and the
    // curves in the default curve colours.
    const QRectF panel(12, 84, kWidth - 24, 92);
    p.setPen(QPen(QColor(160, 172, 196), 0.8));
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawRoundedRect(panel, 3, 3);
    // With the panel at x 12 to 125 and y 84 to 176, this gives middle 130, left 16, right 121 and
    // perDay = 105 / 28 = 3.75.
    const double middle = panel.center().y();
    const double left = panel.left() + 4;
    const double right = panel.right() - 4;
    const double perDay = (right - left) / 28;
    p.setPen(QPen(QColor(0, 0, 255, 40), 0.6));
    // Lines are drawn on even days 2 to 26, thirteen in all. Days 0 and 28 coincide with the
    // curves' ends and are left to the panel border.
    for (int day = 2; day < 28; day += 2) {
        const double x = left + day * perDay;
        p.drawLine(QPointF(x, panel.top() + 4), QPointF(x, panel.bottom() - 4));
    }
    p.setPen(QPen(QColor(90, 96, 120), 0.7));
    p.drawLine(QPointF(left, middle), QPointF(right, middle));

    struct Rhythm {
        double days;
        double phase;
        QColor colour;
    };
    // Each period in days becomes `days` × perDay units, so the 23-day curve repeats every 86.25
    // units. The curves are drawn in this order, so the last one lies on top.
    const Rhythm rhythms[] = {
        {38, 2.4, QColor(128, 0, 128)},
        {33, 4.1, QColor(0, 128, 0)},
        {28, 0.9, QColor(128, 0, 0)},
        {23, 0.0, QColor(0, 0, 0)},
    };
    p.setBrush(Qt::NoBrush);
    for (const Rhythm& rhythm : rhythms) {
        QPen pen(rhythm.colour, 1.6);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        // The amplitude of 36 swings each curve between y 94 and 166, inside the panel's 84 to
        // 176.
        p.drawPath(Curve(left, right, middle, 36, rhythm.days * perDay, rhythm.phase));
    }

    CentredText(p,
                QCoreApplication::translate("cyc::SplashWindow", "Version %1")
                    .arg(QStringLiteral(CYCLARIUM_VERSION)),
                SplashFont(sans, 8.5, false, false), 199, 117, QColor(84, 94, 118));
    p.restore();
}

}  // namespace cyc
