// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace cyc::cli {

// Bad usage: one line for the user, exit code 2.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Good usage, but the output could not be written (full disk, no permission, closed
// stream): one line for the user, exit code 1.
class OutputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class Command { Chart, Calendar, Year, Report, Find, Ics, Next };
enum class FindKind { Good, Bad, Similar };
enum class Family { Primary, IChing, Secondary };

struct PersonArg {
    // Either a moment typed in or a name from the birth date list.
    std::optional<std::string> moment;  // YYYY-MM-DD[THH]
    std::optional<std::string> bookName;
};

struct Request {
    Command command = Command::Chart;
    bool help = false;
    bool version = false;
    PersonArg first;
    PersonArg second;
    std::optional<std::string> settingsFile;
    Family family = Family::Primary;
    std::string curves = "all";
    std::optional<std::string> month;   // YYYY-MM
    std::optional<std::string> year;    // YYYY
    std::optional<std::string> output;  // a file name, or "-" for standard output
    std::optional<std::string> format;  // png, pdf or svg, where the name does not say
    std::optional<std::string> size;    // WxH
    bool compat = false;
    bool zodiac = false;
    bool calendars = false;
    bool json = false;
    FindKind findKind = FindKind::Good;
    std::optional<std::string> at;  // chart position for the similar search
    std::optional<std::string> from;
    std::optional<std::string> months;
    std::optional<std::string> today;  // YYYY-MM-DD, the day the calendar marks as today
    std::optional<std::string> days;   // for next: how many days ahead
};

// The name -o gives for standard output.
inline constexpr const char* kStandardOutput = "-";

// Parses the words after the program name. Each command takes its own options; one that
// belongs to another command is refused. Throws UsageError.
Request ParseArguments(const std::vector<std::string>& args);

// The text of `cyclarium-cli --help` (which ends with `filesHelp`, the paragraph on where
// the files are) or of `cyclarium-cli COMMAND --help`.
std::string HelpText(std::optional<Command> command, const std::string& filesHelp = {});

}  // namespace cyc::cli
