// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "model/book/birth_record.h"
#include "model/core/data_files.h"
#include "model/core/translate.h"

namespace cyc {

// The book holds at most this many entries; reading stops after as many lines.
constexpr std::size_t kBirthListCapacity = 998;

// A full book is under 52 kB. Only this much of a file is looked at, so a huge or endless
// file costs a bounded read; a line that does not end before it is left unread whole.
constexpr std::size_t kBirthListReadLimit = std::size_t{1} << 22;

// Says the capacity the book really has.
inline const std::string kBirthListFullMessage = CYC_TRANSLATABLE(
    "Message", "You can not store more than 998 dates! Delete some entries and try again.");

enum class BirthListStatus {
    Read,        // the file was read (it may have been empty)
    Missing,     // there is no such file
    Unreadable,  // something is there, but it could not be opened or reading it failed
};

// Where the part of the file that was not read begins: after the last line read.
struct UnreadTail {
    std::uint64_t offset = 0;
    friend bool operator==(const UnreadTail&, const UnreadTail&) = default;
};

struct BirthListRead {
    std::vector<BirthRecord> records;  // in file order, those read before any failure
    BirthListStatus status = BirthListStatus::Read;
    // Set when the file goes on past the last entry read (more than 998 lines, or past the
    // read limit). A rewrite keeps that part, so entries nobody was shown are not lost.
    std::optional<UnreadTail> unread;
    // Why the file is unreadable, for the user ("it is a folder", "Permission denied").
    std::string problem;

    // The book's file-missing flag: Take, View, Delete and Edit cannot be confirmed.
    bool FileMissing() const { return status != BirthListStatus::Read; }
};

// The book in `directory`.
std::filesystem::path BirthListPath(const std::filesystem::path& directory);

// The message shown when there is no book yet.
std::string BirthListMissingMessage(const std::filesystem::path& file);

// The message shown when something is where the book belongs but cannot be read.
std::string BirthListUnreadableMessage(const std::filesystem::path& file,
                                       const std::string& problem);

// The message for the status a read ended with: missing, unreadable, or nothing.
std::string BirthListReadMessage(const std::filesystem::path& file, const BirthListRead& read);

// How far a book read only in part was read, for a note: "entry 998" when the entry limit
// stopped reading, "byte 4194304" when the read limit did; empty for a book read whole.
std::string BirthListReadUpTo(const BirthListRead& read);

// The note for a book read only in part; empty for a book read whole.
std::string BirthListPartNote(const BirthListRead& read);

// Whether Add must be refused: the book already holds as many entries as it can.
bool BirthListFull(std::size_t entries);

// Reads entries until the end of the input, the 998th entry or the read limit. A line
// ends at CR LF, LF or a lone CR; each line is one entry, padded or cut to 50 characters,
// and keeps its own bytes for a rewrite.
// A read error keeps the entries read so far and reports the input as unreadable.
BirthListRead ParseBirthList(std::istream& input, std::size_t readLimit = kBirthListReadLimit);

// Reads the book's file. Only a plain file is read: a device or a pipe in its place could
// block or never end.
BirthListRead ReadBirthList(const std::filesystem::path& file);

// The file's bytes for these entries: an entry still as read is its line as the file held
// it (a CR LF added where it had no break); any other entry is its 50 characters and CR LF.
std::string BirthListText(const std::vector<BirthRecord>& records);

// Makes the file hold exactly these entries. Goes through a temporary file and a rename,
// so a failed write leaves the old file whole. False when the file could not be written.
bool WriteBirthList(const std::filesystem::path& file, const std::vector<BirthRecord>& records);

// The book's rewrite after Add, Delete or Edit: `records` take the place of the entries
// `before` read from `file`. The part of the file that `before` did not read is kept after
// them. A file that is there but could not be read is not replaced: the entries not read
// would be lost. A missing folder is made, as for the first entry of a new data folder.
// False when nothing was written.
bool RewriteBirthList(const std::filesystem::path& file, const std::vector<BirthRecord>& records,
                      const BirthListRead& before);

// The same, telling in `error` why nothing was written, as the system reported it.
bool RewriteBirthList(const std::filesystem::path& file, const std::vector<BirthRecord>& records,
                      const BirthListRead& before, std::error_code& error);

}  // namespace cyc
