// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "draw/closing_wipe.h"

#include "model/core/colour.h"

namespace cyc {
namespace {
constexpr double kFirstY = -2;
constexpr double kLastY = 12;
constexpr double kStep = 0.04;
}  // namespace

int ClosingWipeLineCount() {
    // (12 - (-2)) / 0.04 is 350; the added 0.5 keeps floating error from dropping a line, and +1
    // counts both ends, giving 351 lines.
    return static_cast<int>((kLastY - kFirstY) / kStep + 0.5) + 1;
}

void DrawClosingWipeLines(Canvas& canvas, int first, int last) {
    canvas.SetPenWidth(8);
    canvas.SetLineStyle(0);
    canvas.SetDrawColour(Palette(5));
    const double right = canvas.ScaleLeft() + canvas.ScaleWidth();
    // Indices past the last line are skipped; line i lies at y = -2 + 0.04 i.
    for (int i = first; i <= last && i < ClosingWipeLineCount(); ++i) {
        const double y = kFirstY + i * kStep;
        canvas.Line({canvas.ScaleLeft(), y}, {right, y});
    }
    canvas.Finish();
}

}  // namespace cyc
