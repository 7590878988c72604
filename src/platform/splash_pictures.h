// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

class QPainter;
class QRectF;

namespace cyc {

// The picture of the start-up window: the program's name, a few biorhythm curves, a
// subtitle and the version. Drawn as vectors on a 137 x 219 design (the picture box at
// 96 dpi) stretched to `rect`, so it is sharp on any screen scale.
void PaintSplashPicture(QPainter& painter, const QRectF& rect);

}  // namespace cyc
