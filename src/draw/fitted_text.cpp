// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "draw/fitted_text.h"

#include <algorithm>

namespace cyc {

TextBox TextBoxAt(const Canvas& canvas, UserPoint topLeft, std::string_view text) {
    return {topLeft.x, topLeft.y, topLeft.x + canvas.TextWidth(text),
            topLeft.y + canvas.TextHeight()};
}

bool BoxesOverlap(const TextBox& a, const TextBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

double WindowTextScale(const Canvas& canvas, double designWidth, double designHeight) {
    const double perDesignPixel = canvas.DotsPerInch() / 96.0;
    const double width = canvas.DeviceWidth() / perDesignPixel / designWidth;
    const double height = canvas.DeviceHeight() / perDesignPixel / designHeight;
    return std::max(1.0, std::min(width, height));
}

void PrintFitting(Canvas& canvas, std::string_view text, double width, LineEnd end) {
    const FontSpec font = canvas.Font();
    const double natural = canvas.TextWidth(text);
    if (natural > width && natural > 0 && width > 0) {
        // Font widths do not scale exactly with the size (hinting), so measure again
        // until the text fits; a few steps always get there.
        FontSpec smaller = font;
        smaller.pointSize = font.pointSize * width / natural;
        for (int attempt = 0; attempt < 8; ++attempt) {
            canvas.SetFont(smaller);
            if (canvas.TextWidth(text) <= width) break;
            smaller.pointSize *= 0.93;
        }
    }
    canvas.PrintText(text, end);
    canvas.SetFont(font);
}

}  // namespace cyc
