// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "draw/bevel_frame.h"

namespace cyc {

void DrawBevelLines(Canvas& canvas, const FrameBox& box, Colour topLeft, Colour bottomRight) {
    canvas.Line({box.left, box.top}, {box.right, box.top}, topLeft);
    canvas.Line({box.left, box.top}, {box.left, box.bottom}, topLeft);
    // The bottom edge starts where this right edge ends, so the canvas passes it on as continuing
    // the same run of lines.
    canvas.Line({box.right, box.top}, {box.right, box.bottom}, bottomRight);
    canvas.Line({box.right, box.bottom}, {box.left, box.bottom}, bottomRight);
}

void DrawBevelFrame(Canvas& canvas, const FrameBox& controls, std::string_view style,
                    double width) {
    // Each side moves out by `width`, so controls at left 100 with width 40 give an outer left of
    // 60.
    const FrameBox outer{controls.left - width, controls.top - width, controls.right + width,
                         controls.bottom + width};
    // The band is filled before the bevel lines so that it does not cover them.
    canvas.Box({outer.left, outer.top}, {outer.right, outer.bottom}, Palette(7), true);
    const bool sunken = !style.empty() && (style.front() == 'i' || style.front() == 'I');
    DrawBevelLines(canvas, outer, sunken ? Palette(8) : Palette(15),
                   sunken ? Palette(15) : Palette(8));
    // The outline reaches 25 units past the top and left edges but only 10 past the right and
    // bottom.
    if (!sunken) {
        canvas.Box({outer.left - 25, outer.top - 25}, {outer.right + 10, outer.bottom + 10},
                   Palette(0), false);
    }
}

}  // namespace cyc
