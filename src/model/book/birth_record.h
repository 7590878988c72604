// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/core/app_state.h"

namespace cyc {

// Columns of one line of the birth date book: name 1-40, year 41-44, month 45-46,
// day 47-48, hour 49-50.
constexpr std::size_t kBirthNameWidth = 40;
constexpr std::size_t kBirthYearWidth = 4;
constexpr std::size_t kBirthPartWidth = 2;
constexpr std::size_t kBirthLineLength = 50;

// One entry of the book as texts, the way the book's five boxes hold it. Texts and not
// numbers, because a line of the file may hold anything in its columns (a hand-edited year
// of blanks is shown, and only refused when confirmed), and an entry that is not edited
// must go back into the file exactly as it came. The texts are the file's bytes, one byte
// one character; turning them into the screen's characters is the window's business.
struct BirthRecord {
    std::string name;
    std::string year;
    std::string month;
    std::string day;
    std::string hour;
    // The entry's line as the file held it, line break included, whatever its length; empty
    // for an entry made or edited in the book. A rewrite puts it back byte for byte as long
    // as the five texts above are still the ones read from it.
    std::string original{};
    // Two entries are the same when their five texts are: where they came from is no part
    // of what they say.
    friend bool operator==(const BirthRecord& a, const BirthRecord& b) {
        return a.name == b.name && a.year == b.year && a.month == b.month && a.day == b.day &&
               a.hour == b.hour;
    }
};

// Splits one line of the file into its columns, after padding it with blanks to or
// cutting it at 50 characters. The name keeps its trailing blanks.
BirthRecord RecordFromLine(std::string_view line);

// The record's 50 characters: each text padded with blanks to or cut at its columns.
// A line break inside a text would split the entry into two lines of the file, so any
// CR or LF is written as a blank.
std::string RecordLine(const BirthRecord& record);

// A new or edited entry built from the boxes: the name padded or cut to 40, the numbers in
// the patterns "0000", "00", "00", "00". A box that does not hold a plain whole number is
// kept as its text. A number too wide for its columns cannot be stored; it is cut like
// any text (the scroll bars that set these boxes never go that far).
BirthRecord EntryFromBoxes(const BirthRecord& boxes);

// The entry for a name and a birth moment, exactly as the file stores it.
BirthRecord MakeBirthRecord(std::string_view name, const BirthMoment& birth);

// The number at the start of a box, blanks skipped; digits only, so "07" is 7, " 9x" is 9,
// and a box without a leading digit (blank, "abc") is 0. Very long digit runs saturate.
int LeadingNumber(std::string_view text);

// Take: the record's numbers go into `birth`, each only when inside its range (year 102 to
// 3000, month 1 to 12, day 1 to 31, hour 0 to 24); one outside leaves its field as it was.
void TakeBirthMoment(const BirthRecord& record, BirthMoment& birth);

// Whether the book's confirm button may be pressed for these box texts: name, year, month
// and day all filled in, a name of at least 3 characters that does not begin with a blank,
// a year that is not all blanks, and in Edit mode an entry selected.
bool EntryConfirmable(const BirthRecord& boxes, bool editWithoutSelection = false);

// The first entry whose name, without leading and trailing blanks, equals `name` (also
// trimmed), letter case ignored (the letters of Windows-1252, the file's code page).
std::optional<BirthRecord> FindByName(const std::vector<BirthRecord>& records,
                                      std::string_view name);

// The book's list order, which a rewrite after Delete or Edit keeps: alphabetical by the
// whole line, letter case ignored. Accented letters of Windows-1252 file with their base
// letters ("Ärger" among the A names, "ß" as "ss"); lines equal that way go by their
// accents. Entries that compare equal keep their order.
void SortBirthRecords(std::vector<BirthRecord>& records);

}  // namespace cyc
