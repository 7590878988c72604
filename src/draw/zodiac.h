// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <vector>

#include "draw/canvas.h"
#include "draw/fitted_text.h"
#include "model/core/app_state.h"
#include "model/core/zodiac_signs.h"

namespace cyc {

// Draws the glyphs near the top right of the chart (the second person's at mid height).
void DrawZodiacSigns(Canvas& canvas, const AppState& state, const ZodiacGlyphs& glyphs,
                     double firstGlyphY = -1.2);

// Where the glyphs DrawZodiacSigns draws will stand, when it draws them; the canvas holds
// the chart's font and keeps it.
std::vector<TextBox> ZodiacSignBoxes(Canvas& canvas, const AppState& state,
                                     const ZodiacGlyphs& glyphs);

// The font the zodiac symbols are drawn in.
FontSpec ZodiacFont();

}  // namespace cyc
