// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <array>
#include <string>

#include "model/core/app_state.h"

namespace cyc {

// The sign of a birth date as its glyph code: "1" Aries ... "9" Sagittarius, "0" Capricorn,
// "-" Aquarius, "=" Pisces. 29 February counts as 1 March.
char ZodiacGlyphOf(Date birthDate);

// English name of the sign a glyph code stands for ("Scorpio"), empty for an unknown code.
std::string ZodiacSignName(char glyph);

// The symbol drawn for a glyph code: the Unicode zodiac character, UTF-8.
std::string ZodiacSymbol(char glyph);

// Glyph codes of the first and second person (index 1 and 2); a blank when not shown.
using ZodiacGlyphs = std::array<char, 3>;
ZodiacGlyphs ComputeZodiacSigns(const AppState& state);

}  // namespace cyc
