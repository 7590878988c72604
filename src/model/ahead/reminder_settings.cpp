// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/ahead/reminder_settings.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

#include "model/ahead/days_ahead_text.h"
#include "model/core/data_files.h"
#include "model/core/date_format.h"
#include "model/core/file_replace.h"

namespace cyc {
namespace {

// A file larger than this is not one the program wrote.
constexpr std::streamsize kLargestFile = 64 * 1024;

// The whole text must be a number. "12a" fails the end check, empty text fails, and a value beyond
// int range fails with an error from from_chars.
std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

// Only "1" and "0" are accepted. Anything else, such as "true", gives no value, so the caller
// keeps its default.
std::optional<bool> Flag(std::string_view text) {
    if (text == "1") return true;
    if (text == "0") return false;
    return {};
}

std::optional<Date> IsoDay(std::string_view text) {
    // The exact shape YYYY-MM-DD is required. A month outside 1 to 12, or a day beyond that
    // month's length, is rejected, so the 30th of February gives no date.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return {};
    const auto year = Number(text.substr(0, 4));
    const auto month = Number(text.substr(5, 2));
    const auto day = Number(text.substr(8, 2));
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 ||
        *day > DaysInMonth(*year, *month))
        return {};
    return MakeDate(*year, *month, *day);
}

// Spaces and tabs are stripped from both ends. A trailing carriage return is stripped too, so
// files with CRLF line endings parse the same.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

// The text has the form YYYY-MM-DDTHH, the 13-character form that ParseBirthMomentText reads back.
std::string BirthMomentText(const BirthMoment& birth) {
    return FormatPadded(birth.Year, 4) + "-" + FormatPadded(birth.Month, 2) + "-" +
           FormatPadded(birth.Day, 2) + "T" + FormatPadded(birth.Hour, 2);
}

std::optional<BirthMoment> ParseBirthMomentText(std::string_view text) {
    if (text.size() != 13 || text[10] != 'T') return {};
    const auto day = IsoDay(text.substr(0, 10));
    const auto hour = Number(text.substr(11));
    // Hours 0 to 24 are accepted here, while the reminder Hour setting allows only 0 to 23.
    if (!day || !hour || *hour < 0 || *hour > 24) return {};
    const CivilDate civil = CivilFromDate(*day);
    // Birth years outside the range the charts can show are rejected.
    if (civil.year < kEarliestYear || civil.year > kLatestYear) return {};
    return BirthMoment{static_cast<std::int16_t>(civil.year),
                       static_cast<std::int16_t>(civil.month), static_cast<std::int16_t>(civil.day),
                       static_cast<std::int16_t>(*hour)};
}

std::string ReminderSettingsText(const ReminderSettings& s) {
    std::string text = "# Cyclarium's reminders and tray\n";
    text += "KeepInTray=" + std::string(s.keepInTray ? "1" : "0") + "\n";
    text += "Notify=" + std::string(s.notify ? "1" : "0") + "\n";
    text += "Hour=" + std::to_string(s.hour) + "\n";
    text += "StartAtLogin=" + std::string(s.startAtLogin ? "1" : "0") + "\n";
    // A zero date is not written, so reading the file back keeps the default.
    if (s.lastReminded != 0) text += "LastReminded=" + IsoDate(s.lastReminded) + "\n";
    for (const BirthMoment& person : s.persons) text += "Person=" + BirthMomentText(person) + "\n";
    return text;
}

ReminderSettings ParseReminderSettings(std::string_view text) {
    // A key that is missing or has a bad value keeps the default from ReminderSettings.
    ReminderSettings s;
    std::vector<BirthMoment> persons;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        // A last line with no newline is still read.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const auto eq = line.find('=');
        // Blank lines, lines starting with '#' and lines without '=' are skipped. Unknown keys
        // fall through the chain below and are ignored.
        if (line.empty() || line.front() == '#' || eq == std::string_view::npos) continue;
        const std::string_view key = Trim(line.substr(0, eq));
        const std::string_view value = Trim(line.substr(eq + 1));
        if (key == "KeepInTray") {
            s.keepInTray = Flag(value).value_or(s.keepInTray);
        } else if (key == "Notify") {
            s.notify = Flag(value).value_or(s.notify);
        } else if (key == "StartAtLogin") {
            s.startAtLogin = Flag(value).value_or(s.startAtLogin);
        } else if (key == "Hour") {
            const auto hour = Number(value);
            if (hour && *hour >= 0 && *hour <= 23) s.hour = *hour;
        } else if (key == "LastReminded") {
            s.lastReminded = IsoDay(value).value_or(s.lastReminded);
        } else if (key == "Person") {
            const auto person = ParseBirthMomentText(value);
            // At most two valid persons are kept, and later Person lines are dropped. Since the
            // list replaces s.persons whole, a file with no Person lines ends with no persons.
            if (person && persons.size() < 2) persons.push_back(*person);
        }
    }
    s.persons = std::move(persons);
    return s;
}

ReminderSettings ReadReminderSettings(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A missing or unreadable file gives the default settings.
    if (!in) return {};
    // At most kLargestFile bytes (65536) are read. Anything past that is ignored, and the buffer
    // is cut to the bytes actually read.
    std::string text(static_cast<std::size_t>(kLargestFile), '\0');
    in.read(text.data(), kLargestFile);
    text.resize(static_cast<std::size_t>(in.gcount()));
    return ParseReminderSettings(text);
}

bool WriteReminderSettings(const std::filesystem::path& file, const ReminderSettings& settings,
                           std::error_code& error) {
    // A folder that cannot be made is reported as no_such_file_or_directory, and nothing is
    // written.
    if (!MakeFolderFor(file)) {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
        return false;
    }
    return ReplaceFileWith(file, ReminderSettingsText(settings), error);
}

}  // namespace cyc
