// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/toolbar_picture_kit.h"

namespace cyc::toolbar_kit {

// The header supplies the defaults: width 1, mitred joins and square caps.
QPen Stroke(const QColor& colour, double width, Qt::PenJoinStyle join, Qt::PenCapStyle cap) {
    QPen pen(colour, width);
    pen.setJoinStyle(join);
    pen.setCapStyle(cap);
    return pen;
}

QPen RoundStroke(const QColor& colour, double width) {
    return Stroke(colour, width, Qt::RoundJoin, Qt::RoundCap);
}

// The gradient runs along y only. With Qt's default pad spread it colours every x alike, and
// beyond `top` and `bottom` it keeps the end colours.
QLinearGradient Vertical(double top, double bottom, const QColor& upper, const QColor& lower) {
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, upper);
    gradient.setColorAt(1, lower);
    return gradient;
}

// A sine wave from x0 to x1, rising first like a curve that starts at its zero crossing.
QPainterPath Wave(double x0, double x1, double middle, double amplitude, double period,
                  double phase) {
    QPainterPath path;
    // There are about three steps per unit, and never fewer than eight. For example, Wave(8, 17,
    // …) takes 27 steps. Counting whole steps makes the last point land exactly on x1.
    const int steps = std::max(8, static_cast<int>((x1 - x0) * 3));
    for (int i = 0; i <= steps; ++i) {
        const double x = x0 + (x1 - x0) * i / steps;
        const double y =
            middle - amplitude * std::sin(2 * std::numbers::pi * (x - x0) / period + phase);
        if (i == 0) {
            path.moveTo(x, y);
        } else {
            path.lineTo(x, y);
        }
    }
    return path;
}

// The button face with a two-pixel bevel, light from the top left like the other controls.
void PaintTile(QPainter& p, bool sunken) {
    // Each band is a whole-unit fill, so at 1x it covers exact pixels.
    auto band = [&p](double x, double y, double w, double h, const QColor& c) {
        p.fillRect(QRectF(x, y, w, h), c);
    };
    if (sunken) {
        // A pressed-in toggle: paler, slightly blue face and the shadow on the top left.
        p.fillRect(QRectF(0, 0, kGrid, kGrid),
                   Vertical(0, kGrid, QColor(208, 216, 232), QColor(232, 238, 250)));
        // When sunken, the outer row and column (0) on the top and left are the shadow, with the
        // dark shadow one unit inside. Row and column 24 carry the highlight. The raised branch
        // reverses this: highlight at 0, shadow at 23, dark shadow at 24.
        band(0, 0, 25, 1, kShadow);
        band(0, 0, 1, 25, kShadow);
        band(1, 1, 23, 1, kDarkShadow);
        band(1, 1, 1, 23, kDarkShadow);
        band(0, 24, 25, 1, kHighlight);
        band(24, 0, 1, 25, kHighlight);
    } else {
        p.fillRect(QRectF(0, 0, kGrid, kGrid),
                   Vertical(0, kGrid, QColor(222, 222, 222), QColor(188, 188, 188)));
        band(0, 0, 24, 1, kHighlight);
        band(0, 0, 1, 24, kHighlight);
        band(1, 23, 23, 1, kShadow);
        band(23, 1, 1, 23, kShadow);
        band(0, 24, 25, 1, kDarkShadow);
        band(24, 0, 1, 25, kDarkShadow);
    }
}

void PaintCalendar(QPainter& p, const CalendarPage& page) {
    // The outline is filled with paper first. The header gradient is then laid over its top part,
    // from page.top down to headerBottom.
    const QRectF outline(page.left, page.top, page.right - page.left, page.bottom - page.top);
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    p.drawRect(outline);
    p.fillRect(QRectF(page.left, page.top, outline.width(), page.headerBottom - page.top),
               Vertical(page.top, page.headerBottom, kMaroonLight, kMaroon));

    // Day cells between the header and the bottom outline, on whole-unit lines.
    const double bodyLeft = page.left + 0.5;
    const double bodyTop = page.headerBottom;
    // The body starts half a unit inside the half-unit outline, so it begins on a whole unit. Its
    // width is one unit less than the outline's.
    const double bodyWidth = page.right - page.left - 1;
    const double bodyHeight = page.bottom - 0.5 - bodyTop;
    // Cells are floored to whole units, and the spare units are split with the smaller half before
    // the first cell. For example, the month-step page has bodyLeft 9 and width 13 with 3 columns,
    // giving cellW 4, spare 1 and columns at 9, 13 and 17. Its rows have height 11, giving cellH
    // 3, spare 2 and rows at 11, 14 and 17.
    const double cellW = std::floor(bodyWidth / page.columns);
    const double cellH = std::floor(bodyHeight / page.rows);
    const double spareX = bodyWidth - cellW * page.columns;
    const double spareY = bodyHeight - cellH * page.rows;
    auto columnX = [&](int c) { return bodyLeft + std::floor(spareX / 2) + c * cellW; };
    auto rowY = [&](int r) { return bodyTop + std::floor(spareY / 2) + r * cellH; };
    // Only markedColumn is tested for -1, so a page with a marked column must also give a valid
    // markedRow.
    if (page.markedColumn >= 0) {
        p.fillRect(QRectF(columnX(page.markedColumn), rowY(page.markedRow), cellW, cellH),
                   page.markColour);
    }
    p.setPen(Stroke(kGridLine, 1.0, Qt::MiterJoin, Qt::FlatCap));
    for (int c = 1; c < page.columns; ++c) {
        // A one-unit line centred half a unit before the cell's start covers the last whole unit
        // of the previous cell. The lines run to the page edges, where the outline drawn
        // afterwards covers their ends.
        const double x = columnX(c) - 0.5;
        p.drawLine(QPointF(x, bodyTop), QPointF(x, page.bottom));
    }
    for (int r = 1; r < page.rows; ++r) {
        const double y = rowY(r) - 0.5;
        p.drawLine(QPointF(page.left, y), QPointF(page.right, y));
    }

    p.setBrush(Qt::NoBrush);
    // The outline is drawn last so it lies over the header edge and the ends of the grid lines.
    p.setPen(Stroke(kInk));
    p.drawRect(outline);

    // Two binding rings over the top edge.
    const double ringTop = page.top - 2.5;
    const double width = page.right - page.left;
    for (const double x :
         {page.left + std::round(width * 0.28), page.right - std::round(width * 0.28) - 1}) {
        p.fillRect(QRectF(x - 0.5, ringTop, 2, 4.5), kInk);
        p.fillRect(QRectF(x - 0.5, ringTop + 0.5, 1, 2), QColor(150, 150, 150));
    }
}

// A bold arrow pointing left, tip at (tipX, midY); mirrored by the caller for "next".
QPainterPath LeftArrow(double tipX, double midY, double length, double headLength, double headHalf,
                       double shaftHalf) {
    // The outline goes from the tip up to the head's outer corner, in to the shaft, and along the
    // shaft to its end at tipX + length. It then comes back the same way on the lower side, so
    // `length` includes the head.
    QPainterPath path;
    path.moveTo(tipX, midY);
    path.lineTo(tipX + headLength, midY - headHalf);
    path.lineTo(tipX + headLength, midY - shaftHalf);
    path.lineTo(tipX + length, midY - shaftHalf);
    path.lineTo(tipX + length, midY + shaftHalf);
    path.lineTo(tipX + headLength, midY + shaftHalf);
    path.lineTo(tipX + headLength, midY + headHalf);
    path.closeSubpath();
    return path;
}

void PaintArrow(QPainter& p, const QPainterPath& arrow, const QColor& light, const QColor& dark) {
    const QRectF box = arrow.boundingRect();
    // A white rim keeps the arrow apart from whatever it sits on.
    p.setBrush(Qt::NoBrush);
    // The 3-wide white stroke reaches 1.5 units outside the outline. The filled arrow and its
    // 1-wide ink stroke then cover all but a one-unit white band outside the ink.
    p.setPen(Stroke(kPaper, 3.0, Qt::MiterJoin));
    p.drawPath(arrow);
    // The gradient spans the arrow's bounding box, so the arrow is light at its top and dark at
    // its bottom wherever it is placed.
    p.setBrush(Vertical(box.top(), box.bottom(), light, dark));
    p.setPen(Stroke(kInk, 1.0, Qt::MiterJoin));
    p.drawPath(arrow);
}

}  // namespace cyc::toolbar_kit
