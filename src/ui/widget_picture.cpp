// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "ui/widget_picture.h"

#include <QWidget>

namespace cyc {

QImage NewPictureFor(const QWidget& widget) {
    // The size is rounded from the logical size times the ratio, with at least 1 by 1. For
    // example, 200 by 100 at 1.5 gives 300 by 150.
    const qreal ratio = widget.devicePixelRatioF();
    QImage picture(qMax(1, qRound(widget.width() * ratio)),
                   qMax(1, qRound(widget.height() * ratio)), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    // Dots per metre is DPI divided by 0.0254, so 96 DPI gives 3780.
    picture.setDotsPerMeterX(qRound(widget.logicalDpiX() / 0.0254));
    picture.setDotsPerMeterY(qRound(widget.logicalDpiY() / 0.0254));
    return picture;
}

}  // namespace cyc
