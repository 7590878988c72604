// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/core/zodiac_signs.h"

#include <array>

namespace cyc {
namespace {

// Finds the zodiac sign of a birth date and turns its one-character glyph code into an English
// name or a Unicode symbol. ZodiacGlyphOf moves the birth day into a fixed non-leap year and scans
// the table of inclusive day ranges, returning the first range that holds it. The name and the
// symbol both look the code up by its position in kGlyphOrder, which runs from Aries to Pisces.
// ComputeZodiacSigns fills the two person slots only when the zodiac is shown.
struct SignRange {
    int fromMonth, fromDay, toMonth, toDay;
    char glyph;
};

// Inclusive ranges within a non-leap year; Capricorn wraps around the new year.
constexpr std::array<SignRange, 13> kSigns = {{
    {1, 1, 1, 19, '0'},
    {1, 20, 2, 18, '-'},
    {2, 19, 3, 20, '='},
    {3, 21, 4, 20, '1'},
    {4, 21, 5, 21, '2'},
    {5, 22, 6, 20, '3'},
    {6, 21, 7, 22, '4'},
    {7, 23, 8, 22, '5'},
    {8, 23, 9, 22, '6'},
    {9, 23, 10, 22, '7'},
    {10, 23, 11, 21, '8'},
    {11, 22, 12, 21, '9'},
    {12, 22, 12, 31, '0'},
}};

// A code's position here is both its index into kSignNames and its offset from U+2648.
constexpr std::string_view kGlyphOrder = "1234567890-=";
constexpr std::array<const char*, 12> kSignNames = {
    "Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

constexpr int kReferenceYear = 1901;  // not a leap year

}  // namespace

char ZodiacGlyphOf(Date birthDate) {
    const CivilDate birth = CivilFromDate(birthDate);
    const Date date = MakeDate(kReferenceYear, birth.month, birth.day);
    for (const SignRange& sign : kSigns) {
        if (date >= MakeDate(kReferenceYear, sign.fromMonth, sign.fromDay) &&
            date <= MakeDate(kReferenceYear, sign.toMonth, sign.toDay)) {
            return sign.glyph;
        }
    }
    return ' ';
}

std::string ZodiacSignName(char glyph) {
    const auto index = kGlyphOrder.find(glyph);
    return index == std::string_view::npos ? std::string() : kSignNames[index];
}

std::string ZodiacSymbol(char glyph) {
    const auto index = kGlyphOrder.find(glyph);
    // An unknown code is drawn as the character itself.
    if (index == std::string_view::npos) return std::string(1, glyph);
    // U+2648 ARIES onwards, three bytes in UTF-8.
    const unsigned code = 0x2648 + static_cast<unsigned>(index);
    std::string utf8;
    // Example: glyph '1' has index 0 and code 0x2648, which gives the bytes E2 99 88.
    utf8 += static_cast<char>(0xE0 | (code >> 12));
    utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    utf8 += static_cast<char>(0x80 | (code & 0x3F));
    return utf8;
}

ZodiacGlyphs ComputeZodiacSigns(const AppState& state) {
    // Slot 0 always stays blank, and a hidden zodiac leaves all three blank.
    ZodiacGlyphs glyphs{' ', ' ', ' '};
    if (!state.ZodiacOn) return glyphs;
    glyphs[1] = ZodiacGlyphOf(state.FirstBirthDate());
    if (state.TwoPersons()) glyphs[2] = ZodiacGlyphOf(state.SecondBirthDate());
    return glyphs;
}

}  // namespace cyc
