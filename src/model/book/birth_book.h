// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "model/book/birth_list.h"
#include "model/book/birth_record.h"

namespace cyc {

// The outcome of a rewrite of the book's file.
struct BookWrite {
    bool saved = false;
    std::string reason;  // why not, in the system's words
};

// The book's entries as one opening of the window holds them: read from the file, listed
// in alphabetical order, and written back after Add, Delete or Edit. Entries are the file's
// bytes; what the screen shows of them is book_modes' business.
class BirthBook {
  public:
    explicit BirthBook(std::filesystem::path file) : file_(std::move(file)) {}

    const std::filesystem::path& File() const { return file_; }

    // Reads the file anew, as every opening of the window does.
    void Read();

    // Reading failed: the file is not there, or something is there that could not be read
    // (the entries read before the failure are listed all the same).
    bool FileMissing() const { return read_.FileMissing(); }
    // What the last reading found: whether the file is there, readable, read whole.
    const BirthListRead& LastRead() const { return read_; }
    bool Full() const { return BirthListFull(listed_.size()); }
    // The entries in the list's order.
    const std::vector<BirthRecord>& Listed() const { return listed_; }

    // Add: the entry goes after the entries read, so the file keeps its order and the new
    // one is its last line.
    BookWrite Add(const BirthRecord& entry);
    // Delete and Edit: the file is rewritten in the list's order without the entry in `row`,
    // or with `entry` in its place.
    BookWrite Delete(std::size_t row);
    BookWrite Replace(std::size_t row, const BirthRecord& entry);

  private:
    // Writes `records` in place of the entries read; on success the book is read again.
    BookWrite Rewrite(const std::vector<BirthRecord>& records);

    std::filesystem::path file_;
    BirthListRead read_;
    std::vector<BirthRecord> listed_;
};

}  // namespace cyc
