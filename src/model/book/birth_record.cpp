// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/book/birth_record.h"

#include <algorithm>
#include <climits>
#include <string>

#include "model/book/windows1252.h"
#include "model/core/date_format.h"

namespace cyc {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char FoldCase(char c) {
    return Windows1252Lower(c);
}

std::string Fitted(std::string_view text, std::size_t width) {
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    for (char& c : out) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return out;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return FoldCase(x) == FoldCase(y);
           });
}

// The line as it files alphabetically: letters in lower case and without accents. The name
// ends where its padding begins, before anything else, so that a letter written as two
// ("ß" as "ss") does not move the numbers behind it.
std::string AlphabetKey(const std::string& line) {
    std::string_view name = std::string_view(line).substr(0, kBirthNameWidth);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    std::string key;
    key.reserve(line.size() + 4);
    for (const char& c : name) key += Windows1252AlphabetKey(c);
    key += '\0';
    for (const char& c : std::string_view(line).substr(kBirthNameWidth)) {
        key += Windows1252AlphabetKey(c);
    }
    return key;
}

std::string FoldedLine(const std::string& line) {
    std::string folded = line;
    for (char& c : folded) c = FoldCase(c);
    return folded;
}

struct ListKey {
    std::string alphabet;
    std::string folded;
};

// Alphabetical with accents set aside, so that "Ärger" files among the A names; names equal
// that way go by their accents, never by letter case.
bool ListKeyLess(const ListKey& a, const ListKey& b) {
    const auto byteLess = [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    };
    if (a.alphabet != b.alphabet) {
        return std::lexicographical_compare(a.alphabet.begin(), a.alphabet.end(),
                                            b.alphabet.begin(), b.alphabet.end(), byteLess);
    }
    return std::lexicographical_compare(a.folded.begin(), a.folded.end(), b.folded.begin(),
                                        b.folded.end(), byteLess);
}

// "0000" or "00" applied to a box: a plain whole number (blanks around it allowed) gets
// leading zeros; anything else stays the text it is.
std::string Patterned(std::string_view text, std::size_t width) {
    const std::string_view trimmed = Trimmed(text);
    if (trimmed.empty() || !std::all_of(trimmed.begin(), trimmed.end(), IsDigit)) {
        return std::string(text);
    }
    std::string_view digits = trimmed;
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    std::string out(digits);
    if (out.size() < width) out.insert(0, width - out.size(), '0');
    return out;
}

}  // namespace

BirthRecord RecordFromLine(std::string_view line) {
    const std::string full = Fitted(line, kBirthLineLength);
    const std::string_view view(full);
    return {std::string(view.substr(0, 40)), std::string(view.substr(40, 4)),
            std::string(view.substr(44, 2)), std::string(view.substr(46, 2)),
            std::string(view.substr(48, 2))};
}

std::string RecordLine(const BirthRecord& record) {
    return Fitted(record.name, kBirthNameWidth) + Fitted(record.year, kBirthYearWidth) +
           Fitted(record.month, kBirthPartWidth) + Fitted(record.day, kBirthPartWidth) +
           Fitted(record.hour, kBirthPartWidth);
}

BirthRecord EntryFromBoxes(const BirthRecord& boxes) {
    BirthRecord entry{Fitted(boxes.name, kBirthNameWidth), Patterned(boxes.year, kBirthYearWidth),
                      Patterned(boxes.month, kBirthPartWidth),
                      Patterned(boxes.day, kBirthPartWidth),
                      Patterned(boxes.hour, kBirthPartWidth)};
    // Through the line and back, so the entry equals what reading the file gives.
    return RecordFromLine(RecordLine(entry));
}

BirthRecord MakeBirthRecord(std::string_view name, const BirthMoment& birth) {
    return RecordFromLine(
        RecordLine({std::string(name), FormatPadded(birth.Year, 4), FormatPadded(birth.Month, 2),
                    FormatPadded(birth.Day, 2), FormatPadded(birth.Hour, 2)}));
}

int LeadingNumber(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && IsBlank(text[at])) ++at;
    long long value = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        value = std::min<long long>(value * 10 + (text[at] - '0'), INT_MAX);
    }
    return static_cast<int>(value);
}

void TakeBirthMoment(const BirthRecord& record, BirthMoment& birth) {
    const int year = LeadingNumber(record.year);
    const int month = LeadingNumber(record.month);
    const int day = LeadingNumber(record.day);
    const int hour = LeadingNumber(record.hour);
    if (year > kEarliestYear && year < kLatestYear) birth.Year = static_cast<std::int16_t>(year);
    if (month >= 1 && month <= 12) birth.Month = static_cast<std::int16_t>(month);
    if (day >= 1 && day <= 31) birth.Day = static_cast<std::int16_t>(day);
    if (hour >= 0 && hour <= 24) birth.Hour = static_cast<std::int16_t>(hour);
}

bool EntryConfirmable(const BirthRecord& boxes, bool editWithoutSelection) {
    if (boxes.name.empty() || boxes.year.empty() || boxes.month.empty() || boxes.day.empty()) {
        return false;
    }
    if (boxes.name.size() < 3 || boxes.name.front() == ' ') return false;
    // Only an all-blank year is refused; a year that is no number at all passes, and a
    // take then keeps the year it had.
    const bool blankYear =
        std::all_of(boxes.year.begin(), boxes.year.end(), [](char c) { return c == ' '; });
    return !blankYear && !editWithoutSelection;
}

std::optional<BirthRecord> FindByName(const std::vector<BirthRecord>& records,
                                      std::string_view name) {
    const std::string_view wanted = Trimmed(name);
    for (const BirthRecord& record : records) {
        if (EqualIgnoringCase(Trimmed(record.name), wanted)) return record;
    }
    return std::nullopt;
}

void SortBirthRecords(std::vector<BirthRecord>& records) {
    std::vector<std::pair<ListKey, BirthRecord>> keyed;
    keyed.reserve(records.size());
    for (BirthRecord& record : records) {
        const std::string line = RecordLine(record);
        keyed.emplace_back(ListKey{AlphabetKey(line), FoldedLine(line)}, std::move(record));
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return ListKeyLess(a.first, b.first); });
    for (std::size_t i = 0; i < keyed.size(); ++i) records[i] = std::move(keyed[i].second);
}

}  // namespace cyc
