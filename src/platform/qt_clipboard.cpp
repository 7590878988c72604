// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "platform/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace cyc {

void CopyPictureToClipboard(const QImage& picture) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return;
    clipboard->clear();
    if (picture.isNull()) return;
    // Opaque, without the screen's pixel ratio, so a pasted picture has the window's size in
    // pixels wherever it lands.
    QImage copy = picture.convertToFormat(QImage::Format_RGB32);
    copy.setDevicePixelRatio(1);
    clipboard->setImage(copy);
}

}  // namespace cyc
