// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "cli/cli_session.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <system_error>

#include "model/book/birth_list.h"
#include "model/book/windows1252.h"
#include "model/commands/date_steps.h"
#include "model/core/date_format.h"
#include "model/core/defaults.h"
#include "model/files/settings_file.h"
#include "model/menus/toolbar_layout.h"

namespace cyc::cli {
namespace {

// The whole view must parse as an int. Empty text, "7a", "+7", " 7" and values overflowing int are
// refused, while "07" gives 7 and "-3" gives -3. Range checks are left to the callers.
int ParseNumber(std::string_view text, const std::string& what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw UsageError("'" + std::string(text) + "' is not a number in " + what);
    }
    return value;
}

// Why a plain file cannot be read, in the system's words; empty when it can.
std::string ReadProblem(const std::filesystem::path& file) {
    // errno is cleared before each step so that only a fresh error is reported, with EACCES or EIO
    // used when errno stays 0. One byte is read so that a file that opens but fails on reading is
    // caught. An empty file only sets eof, not bad, and counts as readable.
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) return std::generic_category().message(errno != 0 ? errno : EACCES);
    errno = 0;
    char first = 0;
    in.read(&first, 1);
    if (in.bad()) return std::generic_category().message(errno != 0 ? errno : EIO);
    return {};
}

// Both bounds are inclusive. `what` names the option and its text in the message.
void CheckYear(int year, int first, int last, const std::string& what) {
    if (year < first || year > last) {
        throw UsageError(what + ": the year must lie between " + std::to_string(first) + " and " +
                         std::to_string(last));
    }
}

}  // namespace

// The chart range kFirstChartYear..kLastChartYear is separate from the birth-year range that
// ParseBirthMoment checks.
void CheckChartYear(int year, const std::string& what) {
    CheckYear(year, kFirstChartYear, kLastChartYear, what);
}

// The text is split at the first dash. "2024-03" gives {2024, 3}; "-2024-03" has an empty year and
// "2024-3-1" a month of "3-1", and both are refused. The year is checked before the month.
std::pair<int, int> ParseYearMonth(const std::string& text, const char* option) {
    const std::string what = std::string(option) + " " + text;
    const auto dash = text.find('-');
    if (dash == std::string::npos) throw UsageError(what + ": expected YYYY-MM");
    const int year = ParseNumber(std::string_view(text).substr(0, dash), what);
    const int month = ParseNumber(std::string_view(text).substr(dash + 1), what);
    CheckChartYear(year, what);
    if (month < 1 || month > 12)
        throw UsageError(what + ": there is no month " + std::to_string(month));
    return {year, month};
}

// The whole text must be a number within the chart year range.
int ParseYear(const std::string& text) {
    const int year = ParseNumber(text, "--year " + text);
    CheckChartYear(year, "--year " + text);
    return year;
}

// An optional 'T' splits off the hour, and the date splits at its first two dashes. The third part
// must be a whole number, so "1980-02-03-04" is refused. "1980-02-29T06" gives {1980, 2, 29, 6},
// while "1981-02-29" fails the day check and "1980-02-29T" fails on its empty hour.
BirthMoment ParseBirthMoment(const std::string& text, const char* option) {
    const std::string what = std::string(option) + " " + text;
    std::string_view date = text;
    int hour = 0;
    if (const auto t = text.find('T'); t != std::string::npos) {
        date = std::string_view(text).substr(0, t);
        hour = ParseNumber(std::string_view(text).substr(t + 1), what);
    }
    const auto first = date.find('-');
    // When there is no first dash the search starts at 0 and also finds nothing, so the check
    // below throws.
    const auto second = date.find('-', first == std::string_view::npos ? 0 : first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos) {
        throw UsageError(what + ": expected YYYY-MM-DD or YYYY-MM-DDTHH");
    }
    const int year = ParseNumber(date.substr(0, first), what);
    const int month = ParseNumber(date.substr(first + 1, second - first - 1), what);
    const int day = ParseNumber(date.substr(second + 1), what);
    CheckYear(year, kEarliestYear, kLatestYear, what);
    if (month < 1 || month > 12)
        throw UsageError(what + ": there is no month " + std::to_string(month));
    if (day < 1 || day > DaysInMonth(year, month))
        throw UsageError(what + ": that day does not exist");
    if (hour < 0 || hour > 24) throw UsageError(what + ": the hour must lie between 0 and 24");
    return {static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
            static_cast<std::int16_t>(day), static_cast<std::int16_t>(hour)};
}

// Settings come from the default path unless --settings names one. A named file must exist, be a
// regular file and be readable. The defaults are applied first and the request then overrides
// them. SetCycleSet runs before SetCurves, which reads SecondaryShown and Family, and
// compatibility is set last, after the persons are known.
Session::Session(const Request& request, const Clock& clock, const DataFiles& files)
    : clock_(clock), commands_(state_, port_, clock, files.settings) {
    std::filesystem::path settings = files.settings;
    if (request.settingsFile) {
        settings = *request.settingsFile;
        std::error_code error;
        // The error_code overload does not throw. A missing path yields a status for which exists
        // is false.
        const std::filesystem::file_status status = std::filesystem::status(settings, error);
        if (!std::filesystem::exists(status))
            throw UsageError("--settings " + settings.string() + ": no such file");
        if (std::filesystem::is_directory(status)) {
            throw UsageError("--settings " + settings.string() +
                             ": is a folder, not a settings file");
        }
        if (!std::filesystem::is_regular_file(status)) {
            throw UsageError("--settings " + settings.string() + ": is not a regular file");
        }
        // A file asked for by name that cannot be read must not quietly become the defaults.
        if (const std::string problem = ReadProblem(settings); !problem.empty())
            throw UsageError("--settings " + settings.string() + ": cannot be read: " + problem);
    }
    ApplyDefaults(state_, clock_, settings);
    SetPersons(request, files.birthList);
    SetCycleSet(request);
    SetCurves(request.curves);
    state_.ZodiacOn = request.zodiac;
    // The secondary cycles have no compatibility to write.
    state_.CompatibilityOn = state_.TwoPersons() && !state_.SecondaryShown() && request.compat;
}

namespace {

// Only spaces are stripped, at both ends. "  Ann  " gives "Ann", and empty or all-space text gives
// "".
std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A person from the birth date book, as Take would set it.
BirthMoment TakeFromBook(const std::filesystem::path& file, const std::string& name,
                         std::string& takenName, const char* option) {
    // The book is read on each call, so two persons from the book read it twice. A missing book
    // and an unreadable one get separate messages. A name whose conversion is not complete is not
    // looked up at all and counts as not found.
    const BirthListRead book = ReadBirthList(file);
    if (book.status == BirthListStatus::Missing)
        throw UsageError(std::string(option) + ": there is no " + file.string());
    if (book.status == BirthListStatus::Unreadable)
        throw UsageError(std::string(option) + ": cannot read " + file.string() + ": " +
                         book.problem);
    // The file holds Windows-1252; the name given here is UTF-8 text.
    const Windows1252Encoding wanted = Utf8ToWindows1252(name);
    const std::optional<BirthRecord> record =
        wanted.Complete() ? FindByName(book.records, wanted.bytes) : std::nullopt;
    if (!record) {
        // A book read only in part may hold the name after the part that was read.
        const std::string upTo = BirthListReadUpTo(book);
        throw UsageError(std::string(option) + ": nobody named '" + name + "' in " + file.string() +
                         (upTo.empty() ? "" : " (the book was read only up to " + upTo + ")"));
    }
    // The record's fields are read as leading numbers and held to the same bounds ParseBirthMoment
    // uses.
    const int year = LeadingNumber(record->year);
    const int month = LeadingNumber(record->month);
    const int day = LeadingNumber(record->day);
    const int hour = LeadingNumber(record->hour);
    if (year < kEarliestYear || year > kLatestYear || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 24) {
        throw UsageError(std::string(option) + ": the entry for '" + name +
                         "' holds no valid birth moment");
    }
    // The name is stored only after the entry has passed the checks above.
    takenName = Windows1252ToUtf8(Trimmed(record->name));
    return {static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
            static_cast<std::int16_t>(day), static_cast<std::int16_t>(hour)};
}

// Giving both a moment and a book name is refused. A book name sets `fromBook`. Otherwise
// `person.moment` is parsed, so the caller must ensure that at least one of the two is set.
BirthMoment PersonFrom(const PersonArg& person, const std::filesystem::path& birthList,
                       std::string& takenName, bool& fromBook, const char* momentOption,
                       const char* bookOption) {
    if (person.moment && person.bookName) {
        throw UsageError(std::string(momentOption) + " and " + bookOption +
                         " name the same person twice");
    }
    if (person.bookName) {
        fromBook = true;
        return TakeFromBook(birthList, *person.bookName, takenName, bookOption);
    }
    return ParseBirthMoment(*person.moment, momentOption);
}

}  // namespace

// The first person is required. A second one makes a two-person chart whenever either of its
// fields is given.
void Session::SetPersons(const Request& request, const std::filesystem::path& birthList) {
    if (!request.first.moment && !request.first.bookName) {
        throw UsageError("give the first person with --birth YYYY-MM-DD[THH] or --book NAME");
    }
    bool firstFromBook = false;
    bool secondFromBook = false;
    state_.FirstBirth =
        PersonFrom(request.first, birthList, state_.FirstName, firstFromBook, "--birth", "--book");
    const bool twoPersons = request.second.moment || request.second.bookName;
    if (twoPersons) {
        state_.SecondBirth = PersonFrom(request.second, birthList, state_.SecondName,
                                        secondFromBook, "--second", "--second-book");
        state_.PersonMode = Persons::Two;
    }
    // Names show in the chart's header only when every person came from the book, as
    // after a Take in the program.
    state_.NamesFromBook = firstFromBook && (!twoPersons || secondFromBook);
}

void Session::SetCycleSet(const Request& request) {
    // The Secondary flag follows --family directly. Only I-Ching changes the cycle family here.
    state_.Secondary = request.family == Family::Secondary;
    if (request.family == Family::IChing) SetCycleFamily(state_, CycleFamily::IChing);
}

// For "all" or "main", the secondary set shows all three curves. The primary set shows all of its
// curves for "all", and slots 1 to 3, {false,true,true,true,false}, for "main". The I-Ching set
// always gets that main three.
void Session::SetCurves(const std::string& curves) {
    // The secondary set shows all of its three curves for "all" and "main"; the I-Ching
    // set has no fourth curve, so "all" is its main three.
    if (curves == "all" || curves == "main") {
        if (state_.SecondaryShown()) {
            state_.AllSecondaryShown = true;
            state_.SecondaryCurveShown = {};
            return;
        }
        const bool mainThree = curves == "main" || state_.Family == CycleFamily::IChing;
        state_.AllCurvesShown = !mainThree;
        state_.CurveShown = {};
        if (mainThree) state_.CurveShown = {false, true, true, true, false};
        return;
    }
    // A list: start from nothing shown, then switch each named curve on.
    std::vector<int> slots;
    std::size_t start = 0;
    while (start <= curves.size()) {
        const auto comma = curves.find(',', start);
        std::string name =
            curves.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        int slot = 0;
        if (state_.SecondaryShown()) {
            slot = name == "P" ? 1 : name == "W" ? 2 : name == "M" ? 3 : 0;
        } else {
            slot = name == "P"                     ? 1
                   : name == "E"                   ? 2
                   : (name == "I" || name == "IN") ? 3
                   : name == "IU"                  ? 4
                                                   : 0;
            // The I-Ching set has no fourth curve, so IU is unknown there.
            if (slot == 4 && state_.Family == CycleFamily::IChing) slot = 0;
        }
        if (slot == 0) throw UsageError("--curves: unknown curve '" + name + "'");
        slots.push_back(slot);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // The curves named show alone; naming every curve of the set shows them all.
    PerSlot<bool> shown{};
    // A name repeated in the list only sets the same slot again.
    for (int slot : slots) shown[slot] = true;
    // Naming every slot of the set switches to the show-all flag with an empty list. In the
    // secondary set, "m,w,p" gives AllSecondaryShown, while "p,w" shows slots 1 and 2 alone.
    const int last = state_.SecondaryShown() ? 3 : kLastSlot;
    bool all = true;
    for (int slot = 1; slot <= last; ++slot) all = all && shown[slot];
    if (state_.SecondaryShown()) {
        state_.AllSecondaryShown = all;
        state_.SecondaryCurveShown = all ? PerSlot<bool>{} : shown;
        return;
    }
    state_.AllCurvesShown = all;
    state_.CurveShown = all ? PerSlot<bool>{} : shown;
}

void Session::ShowMonth(int year, int month) {
    // Refused when the month begins before a birth date; the callers rely on this being a
    // UsageError.
    if (!ShowPersonsInMonth(state_, state_.CurrentPersons(), state_.TwoPersons(), year, month)) {
        throw UsageError("the month " + FormatPadded(year, 4) + "-" + FormatPadded(month, 2) +
                         " begins before a birth date");
    }
}

}  // namespace cyc::cli
