// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QIcon>
#include <QImage>

class QPainter;

namespace cyc {

// The program's icon: three cycle waves on a round face, drawn into the square from
// (0, 0) to (size, size). Only filled and stroked paths, no clipping, so that the same
// drawing makes a clean SVG for the desktop's icon theme.
void PaintAppIcon(QPainter& painter, double size);

// The icon as a picture of size × size pixels on a transparent ground.
QImage AppIconImage(int size);

// The program's window icon, in the sizes a desktop asks for.
QIcon AppIcon();

}  // namespace cyc
