// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>
#include <string_view>

namespace cyc {

// The birth date book holds one byte per character in Windows-1252, the code page of the
// files people bring from Windows. These turn its bytes into the UTF-8 text the screen and
// the chart header use, and back.
//
// The five bytes the code page leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as the
// control characters of the same number, so any file comes back byte for byte.

// The text of Windows-1252 bytes, as UTF-8. Never fails.
std::string Windows1252ToUtf8(std::string_view bytes);

// The outcome of turning typed text into the file's bytes.
struct Windows1252Encoding {
    std::string bytes;  // one byte per character; '?' in the place of a refused one
    // Each character that Windows-1252 cannot hold, as UTF-8, in order of appearance and
    // without repeats. Text that is not valid UTF-8 counts as U+FFFD, which is refused too.
    std::string refused;
    bool Complete() const { return refused.empty(); }
};

Windows1252Encoding Utf8ToWindows1252(std::string_view utf8);

// A Windows-1252 letter in lower case ('A' -> 'a', 0xC4 'Ä' -> 0xE4 'ä', 0x8A 'Š' -> 0x9A
// 'š'); any other byte unchanged.
char Windows1252Lower(char byte);

// Where a byte files alphabetically: a letter as its lower-case base letters without accents
// ('Ä' and 'ä' -> "a", 'ß' -> "ss", 'Æ' -> "ae"), any other byte as itself.
std::string_view Windows1252AlphabetKey(const char& byte);

}  // namespace cyc
