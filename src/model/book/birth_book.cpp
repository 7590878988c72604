// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/book/birth_book.h"

#include <system_error>

#include "model/core/file_replace.h"
#include "model/core/translate.h"

namespace cyc {

// read_ keeps the file's order for Add and for the rewrite, while listed_ is a sorted copy whose
// rows Delete and Replace index.
void BirthBook::Read() {
    read_ = ReadBirthList(file_);
    listed_ = read_.records;
    SortBirthRecords(listed_);
}

// Starts from file order, unlike Delete and Replace, which start from the sorted list and so leave
// the file in list order.
BookWrite BirthBook::Add(const BirthRecord& entry) {
    std::vector<BirthRecord> records = read_.records;
    records.push_back(entry);
    return Rewrite(records);
}

BookWrite BirthBook::Delete(std::size_t row) {
    std::vector<BirthRecord> records = listed_;
    // A row past the end removes nothing, but the file is still rewritten.
    if (row < records.size()) records.erase(records.begin() + static_cast<std::ptrdiff_t>(row));
    return Rewrite(records);
}

BookWrite BirthBook::Replace(std::size_t row, const BirthRecord& entry) {
    std::vector<BirthRecord> records = listed_;
    if (row < records.size()) records[row] = entry;
    return Rewrite(records);
}

BookWrite BirthBook::Rewrite(const std::vector<BirthRecord>& records) {
    if (read_.status == BirthListStatus::Unreadable) {
        // Writing over a file that could not be read whole would lose what was not read.
        return {false,
                Translate("Message",
                          "The file that is there could not be read, so it is not replaced.")};
    }
    std::error_code error;
    if (!RewriteBirthList(file_, records, read_, error)) return {false, FailureReason(error)};
    // Reads again, so read_, its unread tail and listed_ all describe the file as it now is.
    Read();
    return {true, {}};
}

}  // namespace cyc
