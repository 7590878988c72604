// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "draw/empty_chart_hint.h"

#include "model/core/colour.h"
#include "model/core/colour_sets.h"
#include "model/core/translate.h"

namespace cyc {

void DrawEmptyChartHint(Canvas& canvas, const AppState& state, int chartScaleWidth) {
    if (state.HasChart()) return;
    const std::string hint = Translate("Chart", kEmptyChartHint);
    const double width = canvas.TextWidth(hint);
    const double height = canvas.TextHeight();
    const double left = (chartScaleWidth - width) / 2;
    // Between the second and third grid lines from the top, clear of the header above.
    const double top = 2.5 - height / 2;
    const double marginX = canvas.TextWidth(" ");
    const double marginY = height / 4;
    canvas.Box({left - marginX, top - marginY}, {left + width + marginX, top + height + marginY},
               state.BackColor, true);
    canvas.SetDrawColour(InkOn(state.BackColor, Palette(0)));
    canvas.MoveTo({left, top});
    canvas.PrintText(hint, LineEnd::Continue);
}

}  // namespace cyc
