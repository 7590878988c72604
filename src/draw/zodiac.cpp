// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "draw/zodiac.h"

#include "draw/look.h"

namespace cyc {
namespace {

struct SignPlace {
    UserPoint topLeft;
    std::string symbol;
};

// Measured in the chart's font, which the canvas holds when this is called.
std::vector<SignPlace> SignPlaces(const Canvas& canvas, const AppState& state,
                                  const ZodiacGlyphs& glyphs) {
    std::vector<SignPlace> places{{{state.DaysShown() - 2.0, -1.2}, ZodiacSymbol(glyphs[1])}};
    if (state.SecondPersonEntered()) {
        // The second sign stands below the day labels of the axis, not on them.
        places.push_back(
            {{state.DaysShown() - 2.0, 5 + canvas.TextHeight()}, ZodiacSymbol(glyphs[2])});
    }
    return places;
}

}  // namespace

FontSpec ZodiacFont() {
    return FontSpec{look::kSymbolFace, look::kSymbolPoints};
}

void DrawZodiacSigns(Canvas& canvas, const AppState& state, const ZodiacGlyphs& glyphs,
                     double firstGlyphY) {
    const FontSpec remembered = canvas.Font();
    const std::vector<SignPlace> places = SignPlaces(canvas, state, glyphs);
    canvas.SetFont(ZodiacFont());
    for (std::size_t i = 0; i < places.size(); ++i) {
        // On paper the first sign stands where the page puts it.
        canvas.MoveTo(i == 0 ? UserPoint{places[i].topLeft.x, firstGlyphY} : places[i].topLeft);
        canvas.PrintText(places[i].symbol);
    }
    canvas.SetFont(remembered);
}

std::vector<TextBox> ZodiacSignBoxes(Canvas& canvas, const AppState& state,
                                     const ZodiacGlyphs& glyphs) {
    std::vector<TextBox> boxes;
    if (!state.HasChart() || !state.ZodiacOn) return boxes;
    const FontSpec remembered = canvas.Font();
    const std::vector<SignPlace> places = SignPlaces(canvas, state, glyphs);
    canvas.SetFont(ZodiacFont());
    for (const SignPlace& place : places)
        boxes.push_back(TextBoxAt(canvas, place.topLeft, place.symbol));
    canvas.SetFont(remembered);
    return boxes;
}

}  // namespace cyc
