// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string_view>

#include "draw/canvas.h"

namespace cyc {

struct FrameBox {
    double left, top, right, bottom;
};

// Four bevel lines around a box, in this order: top and left edges in `topLeft`, right
// and bottom edges in `bottomRight`.
void DrawBevelLines(Canvas& canvas, const FrameBox& box, Colour topLeft, Colour bottomRight);

// A frame of width `width` around the controls that span `controls`: a filled light-grey
// band, bevel lines (sunken when `style` begins with "i" or "I", raised otherwise) and, for
// the raised look, a black outline a little further out.
void DrawBevelFrame(Canvas& canvas, const FrameBox& controls, std::string_view style, double width);

}  // namespace cyc
