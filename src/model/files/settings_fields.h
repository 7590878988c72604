// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <cstddef>
#include <streambuf>
#include <string_view>
#include <vector>

namespace cyc {

// Number of the settings file's records (line 38 is an empty line nobody reads).
constexpr std::size_t kSettingsRecordCount = 37;

// A real settings file is under 400 bytes. Only this much of a file is looked at, so a
// huge or endless file costs a bounded read and is treated as if it ended there.
constexpr std::size_t kSettingsReadLimit = std::size_t{1} << 20;

// The value of one field's text, the way the settings reader converts it: leading blanks
// are skipped, then the leading numeric part is taken and the rest ignored.
//
// The numeric part is: an optional sign, digits with an optional decimal point (at least
// one digit in all), then optionally "e" or "E", an optional sign and at least one
// exponent digit. Anything that breaks this pattern ends the number, so
// "12abc" is 12, "+.5e" is 0.5 (an exponent without digits is not part of the number),
// and a field without a digit before its first other character ("", "-", ".", "abc")
// is 0. Blanks inside the number end it, as does any other byte, NUL included.
//
// The result is rounded to single precision. A value too large for it becomes plus or
// minus infinity (the caller decides what that means), one too small becomes 0. Digit
// strings of any length are accepted; only the first 40 significant digits count.
float SettingsFieldValue(std::string_view text);

// Reads up to `count` fields from `input`, at most `byteLimit` bytes, and stops reading
// as soon as it has them. A field ends at a comma or at a line break (CR LF, LF or a lone
// CR count as one break each). A field counts only when something other than blanks is
// left before the input ends; the result is shorter than `count` when the input ran out.
std::vector<float> ReadSettingsFields(std::streambuf& input, std::size_t count,
                                      std::size_t byteLimit = kSettingsReadLimit);

}  // namespace cyc
