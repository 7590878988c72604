// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/book/windows1252.h"

#include <array>
#include <cstdint>

namespace cyc {
namespace {

// Bytes 0x80 to 0x9F; the rest of the code page is the same as the first 256 code points.
// An unassigned byte stands for the control character of its own number.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Stands for any input that NextCodePoint cannot read; ByteOf has no byte for it, so malformed
// text always ends up among the refused characters.
constexpr char32_t kReplacement = 0xFFFD;

// Windows1252AlphabetKey returns its plain letters as views into this constant, so those keys stay
// valid for the whole run.
constexpr std::string_view kLowerLetters = "abcdefghijklmnopqrstuvwxyz";

// Only 0x80 to 0x9F need the table; every other byte is its own code point, so 0xE9 reads as
// U+00E9.
char32_t CodePointOf(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : char32_t{byte};
}

// The byte for a code point, or -1 when the code page has none.
int ByteOf(char32_t point) {
    // ASCII and 0xA0 to 0xFF map to themselves; a point from 0x80 to 0x9F or above 0xFF has a byte
    // only when the table lists it, found by a linear search of its 32 entries at 0x80 plus its
    // index.
    if (point < 0x80 || (point >= 0xA0 && point <= 0xFF)) return static_cast<int>(point);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == point) return static_cast<int>(0x80 + i);
    }
    return -1;
}

// Plain UTF-8 encoding. For U+00E9 the two-byte branch gives 0xC0 | (0xE9 >> 6) = 0xC3 and 0x80 |
// (0xE9 & 0x3F) = 0xA9. CodePointOf never yields a point above 0xFFFF, so only refused characters
// reach the four-byte branch.
void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (point >> 6)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (point >> 12)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (point >> 18)));
        out.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
}

// The next code point of `text` from `at`, which moves past it. A malformed sequence
// (stray continuation byte, overlong form, surrogate, cut short) is one U+FFFD per byte.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    // The lead byte is consumed at once, so a malformed sequence skips only that byte; its
    // continuation bytes then come back one at a time as stray bytes, each its own U+FFFD.
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    std::size_t extra = 0;
    char32_t point = 0;
    char32_t least = 0;
    // 0xC0 and 0xC1 could only start overlong forms and leads from 0xF5 up would pass U+10FFFF, so
    // those and bare continuation bytes fall to the else branch. Example: C3 A9 starts with point
    // 3, then (3 << 6) | 0x29 = 0xE9.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        point = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        point = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        point = lead & 0x07;
        least = 0x10000;
    } else {
        return kReplacement;
    }
    // `at` is at most the size here, so the subtraction cannot wrap.
    if (text.size() - at < extra) return kReplacement;
    for (std::size_t i = 0; i < extra; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return kReplacement;
        point = (point << 6) | (next & 0x3F);
    }
    // An overlong form shows as a point below the least its length may carry, e.g. E0 80 80 yields
    // 0, under 0x800.
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return kReplacement;
    }
    // Only a valid sequence moves past its continuation bytes.
    at += extra;
    return point;
}

}  // namespace

char Windows1252Lower(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    // The capitals of 0xC0 to 0xDE lie 0x20 below their lower forms; 0xD7 inside that span is
    // skipped and stays as it is.
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) {
        return static_cast<char>(b + 0x20);
    }
    switch (b) {
        case 0x8A:
            return static_cast<char>(0x9A);  // Š
        case 0x8C:
            return static_cast<char>(0x9C);  // Œ
        case 0x8E:
            return static_cast<char>(0x9E);  // Ž
        case 0x9F:
            return static_cast<char>(0xFF);  // Ÿ
        default:
            return byte;
    }
}

// The parameter is a reference because the key of a byte that is not a letter is a view of that
// very byte: it stays valid only while the caller's byte does.
std::string_view Windows1252AlphabetKey(const char& byte) {
    // Lower-case letters 0xE0 to 0xFF by their base letters; 0xF7 is the division sign.
    static constexpr std::array<std::string_view, 32> kAccented = {
        "a", "a", "a", "a", "a", "a", "ae", "c",    "e", "e", "e", "e", "i", "i", "i",  "i",
        "d", "n", "o", "o", "o", "o", "o",  "\xF7", "o", "u", "u", "u", "u", "y", "th", "y",
    };
    const auto lower = static_cast<unsigned char>(Windows1252Lower(byte));
    // Folding case first lets 'A' and 'a' share the same key.
    if (lower >= 'a' && lower <= 'z') return kLowerLetters.substr(lower - 'a', 1);
    // 0xE0 to 0xFF index the 32-entry table directly, 0xE4 giving entry 4, "a"; 0xF7 goes on to
    // the switch and keys as itself.
    if (lower >= 0xE0 && lower != 0xF7) return kAccented[lower - 0xE0];
    switch (lower) {
        case 0x9A:
            return "s";
        case 0x9C:
            return "oe";
        case 0x9E:
            return "z";
        case 0xDF:
            return "ss";
        default:
            return {&byte, 1};
    }
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    // Bytes from 0x80 up take two or three UTF-8 bytes each; the reserve only guesses at that
    // growth, and the string grows past it when needed.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (const char byte : bytes) AppendUtf8(out, CodePointOf(static_cast<unsigned char>(byte)));
    return out;
}

Windows1252Encoding Utf8ToWindows1252(std::string_view utf8) {
    Windows1252Encoding result;
    result.bytes.reserve(utf8.size());
    std::u32string refused;
    std::size_t at = 0;
    while (at < utf8.size()) {
        const char32_t point = NextCodePoint(utf8, at);
        const int byte = ByteOf(point);
        if (byte >= 0) {
            result.bytes.push_back(static_cast<char>(byte));
            continue;
        }
        // The '?' keeps one byte per character, so the bytes still line up with the characters
        // typed and their count stays right.
        result.bytes.push_back('?');
        // The search keeps each refused character once, in the order of its first appearance.
        if (refused.find(point) == std::u32string::npos) {
            refused.push_back(point);
            AppendUtf8(result.refused, point);
        }
    }
    return result;
}

}  // namespace cyc
