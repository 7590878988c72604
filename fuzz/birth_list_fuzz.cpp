// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

// Feeds arbitrary bytes to the birth date book as its file, then checks what the book
// promises whatever the file holds: at most 998 entries of 50 columns each, a rewrite that
// writes those entries and keeps every byte it did not read, and a file that reads back as
// the same entries. The record helpers get the entries' texts as boxes on top.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>

#include "fuzz_support.h"
#include "model/book/birth_list.h"

namespace {

using namespace cyc;
namespace fs = std::filesystem;

const fs::path& Folder() {
    return fuzz::ScratchFolder("cyclarium_book_fuzz_");
}

void Require(bool ok, const char* promise) {
    fuzz::Require(ok, "birth date book", promise);
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void CheckRecordHelpers(const BirthRecord& record) {
    const std::string line = RecordLine(record);
    Require(line.size() == kBirthLineLength, "an entry is 50 characters");
    Require(RecordFromLine(line) == record, "an entry read from its line is itself");
    Require(RecordLine(EntryFromBoxes(record)).size() == kBirthLineLength,
            "an entry built from boxes is 50 characters");
    BirthMoment birth{};
    TakeBirthMoment(record, birth);
    Require(birth.Month >= 1 && birth.Month <= 12 && birth.Day >= 1 && birth.Day <= 31 &&
                birth.Hour >= 0 && birth.Hour <= 24 && birth.Year > 101 && birth.Year < 3001,
            "a take keeps the birth moment in range");
    (void)EntryConfirmable(record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // From memory with a read limit taken from the input, so cut-short reads get their share.
    {
        std::istringstream in(bytes);
        const std::size_t limit = size == 0 ? 0 : data[0] * size / 255;
        const BirthListRead read = ParseBirthList(in, limit);
        Require(read.status == BirthListStatus::Read, "memory always reads");
        Require(read.records.size() <= kBirthListCapacity, "at most 998 entries");
        if (read.unread) Require(read.unread->offset <= size, "the unread part is in the input");
    }

    const fs::path file = BirthListPath(Folder());
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const BirthListRead read = ReadBirthList(file);
    Require(read.status == BirthListStatus::Read, "a plain file reads");
    Require(read.records.size() <= kBirthListCapacity, "at most 998 entries");
    for (const BirthRecord& record : read.records) CheckRecordHelpers(record);
    if (!read.records.empty()) {
        const auto found = FindByName(read.records, read.records.back().name);
        Require(found.has_value(), "an entry is found by its own name");
    }

    Require(RewriteBirthList(file, read.records, read), "the book can be rewritten");
    std::string expected = BirthListText(read.records);
    if (read.unread) expected += bytes.substr(static_cast<std::size_t>(read.unread->offset));
    Require(ReadBytes(file) == expected, "the rewrite keeps what was not read");
    Require(ReadBirthList(file).records == read.records, "the rewrite reads back the same");
    return 0;
}
