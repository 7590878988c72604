// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QIcon>
#include <QPixmap>

class QPainter;
class QRectF;

namespace cyc {

// The twelve moon pictures of the calendar (0 new moon, 3 first quarter, 6 full moon,
// 9 last quarter): a disc with a black outline, its lit part yellow and its dark part grey,
// on a transparent background. The shadow line is half an ellipse, so crescents and
// gibbous moons look as they do in the sky. Vector drawn, so crisp at any size; an index
// outside 0..11 paints the new moon.
void PaintMoonPicture(QPainter& painter, const QRectF& rect, int index);

// A picture of logicalSize x logicalSize device-independent pixels at devicePixelRatio.
// A size below 1 gives a null pixmap.
QPixmap MoonPixmap(int index, int logicalSize, qreal devicePixelRatio = 1.0);

// The picture as an icon that renders itself at any size it is asked for.
QIcon MoonIcon(int index);

// The calendar window's own icon, shown while the lunar phase is off: a calendar page
// with a cycle wave across its days.
void PaintCalendarWindowPicture(QPainter& painter, const QRectF& rect);
QIcon CalendarWindowIcon();

}  // namespace cyc
