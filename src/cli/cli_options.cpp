// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "cli/cli_options.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "cli/next_command.h"

namespace cyc::cli {
namespace {

// Maps each command word to its Command; the lookup is exact and case-sensitive.
const std::map<std::string, Command> kCommands = {
    {"chart", Command::Chart},   {"calendar", Command::Calendar}, {"year", Command::Year},
    {"report", Command::Report}, {"find", Command::Find},         {"ics", Command::Ics},
    {"next", Command::Next},
};

// The commands an option belongs to, one bit each.
using CommandSet = unsigned;
// Each command's enum value is used as a bit position, so every value must be below the bit width
// of unsigned.
constexpr CommandSet Bit(Command command) {
    return 1u << static_cast<unsigned>(command);
}
// kPictures are the commands that write a picture, kMonthly those that take --month, and kEvery
// all seven commands.
constexpr CommandSet kPictures = Bit(Command::Chart) | Bit(Command::Calendar) | Bit(Command::Year);
constexpr CommandSet kMonthly =
    Bit(Command::Chart) | Bit(Command::Calendar) | Bit(Command::Report) | Bit(Command::Find);
constexpr CommandSet kEvery = kPictures | kMonthly | Bit(Command::Ics) | Bit(Command::Next);

// The set field is a plain function pointer, which the captureless lambdas below convert to. For
// options that take no value it is called with an empty string.
struct OptionRule {
    const char* name;
    bool takesValue;
    CommandSet commands;
    void (*set)(Request&, const std::string&);
};

// Every option of the tool, with the commands that take it. The help texts list the same.
const OptionRule kOptions[] = {
    {"--birth", true, kEvery, [](Request& r, const std::string& v) { r.first.moment = v; }},
    {"--second", true, kEvery, [](Request& r, const std::string& v) { r.second.moment = v; }},
    {"--book", true, kEvery, [](Request& r, const std::string& v) { r.first.bookName = v; }},
    {"--second-book", true, kEvery,
     [](Request& r, const std::string& v) { r.second.bookName = v; }},
    {"--settings", true, kEvery, [](Request& r, const std::string& v) { r.settingsFile = v; }},
    {"--family", true, kEvery,
     [](Request& r, const std::string& v) {
         // An unknown family throws while the arguments are parsed, quoting the value that was
         // given.
         if (v == "primary")
             r.family = Family::Primary;
         else if (v == "iching")
             r.family = Family::IChing;
         else if (v == "secondary")
             r.family = Family::Secondary;
         else
             throw UsageError("--family takes primary, iching or secondary, not '" + v + "'");
     }},
    {"--curves", true, kEvery, [](Request& r, const std::string& v) { r.curves = v; }},
    {"--month", true, kMonthly, [](Request& r, const std::string& v) { r.month = v; }},
    {"--year", true, Bit(Command::Year), [](Request& r, const std::string& v) { r.year = v; }},
    {"-o", true, kPictures | Bit(Command::Ics),
     [](Request& r, const std::string& v) { r.output = v; }},
    {"--output", true, kPictures | Bit(Command::Ics),
     [](Request& r, const std::string& v) { r.output = v; }},
    {"--format", true, kPictures, [](Request& r, const std::string& v) { r.format = v; }},
    {"--size", true, kPictures, [](Request& r, const std::string& v) { r.size = v; }},
    {"--at", true, Bit(Command::Find), [](Request& r, const std::string& v) { r.at = v; }},
    {"--from", true, Bit(Command::Ics), [](Request& r, const std::string& v) { r.from = v; }},
    {"--months", true, Bit(Command::Ics), [](Request& r, const std::string& v) { r.months = v; }},
    {"--days", true, Bit(Command::Next), [](Request& r, const std::string& v) { r.days = v; }},
    {"--today", true, Bit(Command::Calendar) | Bit(Command::Ics) | Bit(Command::Next),
     [](Request& r, const std::string& v) { r.today = v; }},
    {"--compat", false, Bit(Command::Chart),
     [](Request& r, const std::string&) { r.compat = true; }},
    {"--zodiac", false, Bit(Command::Chart),
     [](Request& r, const std::string&) { r.zodiac = true; }},
    {"--calendars", false, Bit(Command::Year),
     [](Request& r, const std::string&) { r.calendars = true; }},
    {"--json", false, Bit(Command::Report) | Bit(Command::Find) | Bit(Command::Next),
     [](Request& r, const std::string&) { r.json = true; }},
    {"--help", false, kEvery, [](Request& r, const std::string&) { r.help = true; }},
    {"-h", false, kEvery, [](Request& r, const std::string&) { r.help = true; }},
    {"--version", false, kEvery, [](Request& r, const std::string&) { r.version = true; }},
};

// Exact linear match on the option name; returns nullptr when no option has that name.
const OptionRule* FindOption(const std::string& name) {
    const auto rule = std::find_if(std::begin(kOptions), std::end(kOptions),
                                   [&name](const OptionRule& r) { return name == r.name; });
    return rule == std::end(kOptions) ? nullptr : &*rule;
}

// HelpText appends this to every command's own help.
const char* kPersonHelp =
    "Persons:\n"
    "  --birth YYYY-MM-DD[THH]     first person's birth moment (hour 0 to 24, default 0)\n"
    "  --second YYYY-MM-DD[THH]    second person's birth moment\n"
    "  --book NAME                 first person from the birth date book, birthdat.lst\n"
    "  --second-book NAME          second person from the birth date book\n"
    "Display:\n"
    "  --settings FILE             colours, styles, grid and periods from a settings file\n"
    "                              (default: the saved wavedays.ini, if there is one;\n"
    "                              cyclarium-cli --help says where it is)\n"
    "  --family primary|iching|secondary\n"
    "  --curves all|main|LIST      LIST of P,E,I,Iu (or P,W,M for secondary)\n";

// Shared by the chart, calendar and year help texts.
const char* kPictureHelp =
    "FILE's ending (.png, .pdf or .svg) gives the picture format; --format png|pdf|svg\n"
    "gives it where the name does not, as with -o - for standard output. --size sets the\n"
    "pixels of a .png or .svg; a .pdf is one landscape A4 page.\n";

// Shared by the calendar and ics help texts.
const char* kTodayHelp =
    "--today YYYY-MM-DD sets the day taken as today, so that a run gives the same file on\n"
    "any day (default: the computer's date).\n";

// std::string(...) starts each concatenation because two character arrays cannot be joined with +.
// The return after the switch covers values outside the listed cases.
std::string CommandHelp(Command command) {
    switch (command) {
        case Command::Chart:
            return std::string(
                       "Usage: cyclarium-cli chart --month YYYY-MM [--compat] [--zodiac] -o FILE "
                       "[--format F] [--size WxH] PERSONS\n"
                       "Draws the month chart into FILE (default size 1280x800).\n") +
                   kPictureHelp;
        case Command::Calendar:
            return std::string(
                       "Usage: cyclarium-cli calendar --month YYYY-MM [--today YYYY-MM-DD] "
                       "-o FILE [--format F] [--size WxH] PERSONS\n"
                       "Draws the month calendar with its rising and falling marks "
                       "(default size 800x560);\n"
                       "today's day is marked.\n") +
                   kPictureHelp + kTodayHelp;
        case Command::Year:
            return std::string(
                       "Usage: cyclarium-cli year --year YYYY [--calendars] -o FILE "
                       "[--format F] [--size WxH] PERSONS\n"
                       "Draws the twelve months of a year as charts, or as calendars "
                       "(default size 1600x1000).\n") +
                   kPictureHelp;
        case Command::Report:
            return "Usage: cyclarium-cli report --month YYYY-MM [--json] PERSONS\n"
                   "Prints, per day, the cycle values, the calendar label and the moon picture,\n"
                   "the risky days, the compatibility and the zodiac signs. --json prints one\n"
                   "JSON object instead, described in the manual page (man cyclarium-cli).\n";
        case Command::Find:
            return "Usage: cyclarium-cli find good|bad|similar --month YYYY-MM [--at T] [--json] "
                   "PERSONS\n"
                   "Lists the closest good, bad or similar days after the month's first day.\n"
                   "For similar days, T is the picked chart position (0 to the days of the "
                   "month).\n";
        case Command::Ics:
            return std::string(
                       "Usage: cyclarium-cli ics --from YYYY-MM --months N "
                       "[--today YYYY-MM-DD] -o FILE PERSONS\n"
                       "Writes the critical days of the shown cycles as an iCalendar "
                       "file; -o - writes it\n"
                       "to standard output. The file's time stamps are today's.\n") +
                   kTodayHelp;
        case Command::Next:
            return NextCommandHelp();
    }
    return {};
}

// Splits "--name=value" and "-oVALUE" into the option's name and its value.
std::pair<std::string, std::optional<std::string>> SplitWord(const std::string& word) {
    // Long options split at the first '=': "--size=640x480" gives {"--size", "640x480"}, and
    // "--size=" gives an empty value that is present rather than missing.
    if (word.rfind("--", 0) == 0) {
        const auto eq = word.find('=');
        if (eq == std::string::npos) return {word, std::nullopt};
        return {word.substr(0, eq), word.substr(eq + 1)};
    }
    // Short options with the value attached: "-oout.png" gives {"-o", "out.png"}. "-hx" does not
    // split because -h takes no value, so the whole word comes back and is later refused as
    // unknown.
    if (word.size() > 2 && word[0] == '-') {
        const std::string shortName = word.substr(0, 2);
        const OptionRule* rule = FindOption(shortName);
        if (rule && rule->takesValue) return {shortName, word.substr(2)};
    }
    // Any other word is returned whole with no value, and the option loop judges it.
    return {word, std::nullopt};
}

}  // namespace

// With a command, its own help is followed by the person options. Otherwise the general usage is
// returned, with filesHelp added after a blank line only when it is not empty.
std::string HelpText(std::optional<Command> command, const std::string& filesHelp) {
    if (command) return CommandHelp(*command) + kPersonHelp;
    return "Usage: cyclarium-cli COMMAND [OPTIONS]\n"
           "Biorhythm charts and critical days without the window.\n\n"
           "Commands:\n"
           "  chart      the month chart as a picture\n"
           "  calendar   the month calendar as a picture\n"
           "  year       the entire year as a picture\n"
           "  report     the month's values, labels and critical days as text or JSON\n"
           "  find       good, bad or similar days\n"
           "  ics        critical days as an iCalendar file\n"
           "  next       the risky days ahead, from today\n\n"
           "Run cyclarium-cli COMMAND --help for its options. -h is short for --help,\n"
           "and -o FILE may also be written -oFILE or --output FILE; -o - is standard output.\n"
           "A read-only FILE is refused; a named pipe is written to as it is,\n"
           "so with no reader the tool waits for one. --version shows the version.\n\n"
           "Exit status:\n"
           "  0  everything was written\n"
           "  1  an output could not be written (full disk, no permission, closed stream)\n"
           "  2  bad usage or bad input; nothing is written\n" +
           (filesHelp.empty() ? std::string() : "\n" + filesHelp);
}

// args starts with the command word, not the program name. A leading --help, -h or --version must
// stand alone. The conditional expression picks which member of request gets set.
Request ParseArguments(const std::vector<std::string>& args) {
    Request request;
    if (args.empty()) throw UsageError("no command given; try cyclarium-cli --help");
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "--version") {
        if (args.size() > 1)
            throw UsageError(args[0] + " takes nothing after it; try cyclarium-cli --help");
        (args[0] == "--version" ? request.version : request.help) = true;
        return request;
    }
    const auto command = kCommands.find(args[0]);
    if (command == kCommands.end()) throw UsageError("unknown command '" + args[0] + "'");
    request.command = command->second;
    const std::string commandName = args[0];

    std::size_t i = 1;
    // For find, a next word that does not start with '-' is taken as the kind, and only then does
    // i move past it. With no kind, the call is refused unless some word asks for help or the
    // version, so "find --help" still works.
    if (request.command == Command::Find && i < args.size() && args[i].rfind("-", 0) != 0) {
        const std::string& kind = args[i++];
        if (kind == "good")
            request.findKind = FindKind::Good;
        else if (kind == "bad")
            request.findKind = FindKind::Bad;
        else if (kind == "similar")
            request.findKind = FindKind::Similar;
        else
            throw UsageError("find takes good, bad or similar, not '" + kind + "'");
    } else if (request.command == Command::Find) {
        const bool answerOnly = std::any_of(args.begin(), args.end(), [](const std::string& arg) {
            return arg == "--help" || arg == "-h" || arg == "--version";
        });
        if (!answerOnly) throw UsageError("find needs good, bad or similar");
    }

    // Each word is checked in turn: an unknown name, an option that does not belong to this
    // command, or a value given to a flag is refused. Because the setters assign, a repeated
    // option keeps its last value.
    for (; i < args.size(); ++i) {
        auto [name, value] = SplitWord(args[i]);
        const OptionRule* rule = FindOption(name);
        if (!rule) throw UsageError("unknown option '" + args[i] + "'");
        if (!(rule->commands & Bit(request.command))) {
            throw UsageError(name + " is not an option of " + commandName + "; try cyclarium-cli " +
                             commandName + " --help");
        }
        if (!rule->takesValue) {
            if (value) throw UsageError(name + " takes no value");
            rule->set(request, {});
            continue;
        }
        // With no inline value the next word is taken whatever it looks like, so "-o -" reads "-"
        // as the file; an option at the very end has no value and is refused.
        if (!value) {
            if (i + 1 >= args.size()) throw UsageError(name + " needs a value");
            value = args[++i];
        }
        rule->set(request, *value);
    }
    // Checked after the loop, so the place of --at among the options does not matter; a request
    // for help skips the check.
    if (request.at && request.findKind != FindKind::Similar && !request.help) {
        throw UsageError("--at is an option of find similar only");
    }
    return request;
}

}  // namespace cyc::cli
