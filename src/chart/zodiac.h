#pragma once

#include "canvas/canvas.h"
#include "core/app_state.h"
#include "core/zodiac_signs.h"

namespace cyc {

// Draws the glyphs near the top right of the chart (the second person's at mid height).
void DrawZodiacSigns(Canvas& canvas, const AppState& state, const ZodiacGlyphs& glyphs,
                     double firstGlyphY = -1.2);

// The font the zodiac symbols are drawn in.
FontSpec ZodiacFont();

}  // namespace cyc
