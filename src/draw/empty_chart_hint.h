// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include "draw/canvas.h"
#include "model/core/app_state.h"
#include "model/core/translate.h"

namespace cyc {

// What a first start shows in the empty grid, so that a new user knows where to begin.
inline constexpr const char* kEmptyChartHint =
    CYC_TRANSLATABLE("Chart", "Dates \u2192 Dates to enter a birth date");

// Writes the hint centred in the upper half of the plot, on a patch of the background so
// the grid lines do not cross it, in the canvas's current font. Only for a window with no
// chart yet; the canvas must carry the chart's scale.
void DrawEmptyChartHint(Canvas& canvas, const AppState& state, int chartScaleWidth);

}  // namespace cyc
