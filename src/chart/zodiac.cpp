/*
 * Draws zodiac glyphs two days in from the chart's right end, in a fixed font. The second person's
 * glyph is drawn only when that person is entered, and the caller's font is restored afterwards.
 */
#include "chart/zodiac.h"

namespace cyc {

FontSpec ZodiacFont() {
    return FontSpec{"DejaVu Sans", 20};
}

void DrawZodiacSigns(Canvas& canvas, const AppState& state, const ZodiacGlyphs& glyphs,
                     double firstGlyphY) {
    const FontSpec remembered = canvas.Font();
    canvas.SetFont(ZodiacFont());
    canvas.MoveTo({state.DaysShown - 2.0, firstGlyphY});
    canvas.PrintText(ZodiacSymbol(glyphs[1]));
    if (state.SecondPersonEntered()) {
        canvas.MoveTo({state.DaysShown - 2.0, 5});
        canvas.PrintText(ZodiacSymbol(glyphs[2]));
    }
    canvas.SetFont(remembered);
}

}  // namespace cyc
