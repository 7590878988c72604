// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QImage>

class QWidget;

namespace cyc {

// A fresh picture the size of `widget`, at its screen's pixel ratio and logical DPI, so
// that text drawn on it comes out the size it has in the window.
QImage NewPictureFor(const QWidget& widget);

}  // namespace cyc
