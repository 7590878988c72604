// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string_view>

#include "draw/canvas.h"

namespace cyc {

// The box a text takes on a canvas, in user units.
struct TextBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// The box `text` would take at `topLeft` in the canvas's current font.
TextBox TextBoxAt(const Canvas& canvas, UserPoint topLeft, std::string_view text);
// True when the two boxes share more than an edge.
bool BoxesOverlap(const TextBox& a, const TextBox& b);

// How much larger than designed a window's text is drawn: 1 up to the window's designed
// inside size (in pixels at 96 dots per inch), beyond that the smaller of the width and
// height ratios, so that text grows with the window and still fits where it did.
double WindowTextScale(const Canvas& canvas, double designWidth, double designHeight);

// Writes `text` at the current position, no wider than `width` user units: in the canvas's
// font when it fits, otherwise in a smaller size of it measured to fit. The canvas keeps
// its font. For labels in cells whose width the window, not the text, decides.
void PrintFitting(Canvas& canvas, std::string_view text, double width,
                  LineEnd end = LineEnd::Break);

}  // namespace cyc
