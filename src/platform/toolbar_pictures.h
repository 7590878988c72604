// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QIcon>
#include <QPixmap>

class QPainter;
class QRectF;

namespace cyc {

// The pictures of the chart window's toolbar icons, indexed by the icon's place
// on the toolbar (0..14). They are drawn as vector shapes on a 25 x 25 grid stretched to the target
// rectangle, so they stay crisp on any screen scale and on paper.
//
// Every picture is a bevelled tile that fills the rectangle: raised for ordinary buttons,
// sunken for the pressed-in person-mode pictures 6 and 7 (their plain twins are 10 and 11).
// An index outside 0..14 paints a bare raised tile, so a bad index never leaves a hole.
void PaintToolbarPicture(QPainter& painter, const QRectF& rect, int iconIndex);

// The picture as a pixmap of logicalSize x logicalSize device-independent pixels, rendered
// at devicePixelRatio. A size below 1 gives a null pixmap.
QPixmap ToolbarPixmap(int iconIndex, int logicalSize, qreal devicePixelRatio);

// The picture as an icon that renders itself at whatever size and scale it is asked for;
// the disabled look is a faded grey version of the same picture.
// (Not named ToolbarIcon: that is the toolbar table's record type.)
QIcon ToolbarQIcon(int iconIndex);

}  // namespace cyc
