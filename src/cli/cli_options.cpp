// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "cli/cli_options.h"

#include <functional>
#include <map>

#include "cli/next_command.h"

namespace cyc::cli {
namespace {

const std::map<std::string, Command> kCommands = {
    {"chart", Command::Chart},   {"calendar", Command::Calendar}, {"year", Command::Year},
    {"report", Command::Report}, {"find", Command::Find},         {"ics", Command::Ics},
    {"next", Command::Next},
};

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

std::string CommandHelp(Command command) {
    switch (command) {
        case Command::Chart:
            return "Usage: cyclarium-cli chart --month YYYY-MM [--compat] [--zodiac] -o FILE "
                   "[--size WxH] PERSONS\n"
                   "Draws the month chart into FILE (.png, .pdf or .svg).\n";
        case Command::Calendar:
            return "Usage: cyclarium-cli calendar --month YYYY-MM -o FILE PERSONS\n"
                   "Draws the month calendar with its rising and falling marks.\n";
        case Command::Year:
            return "Usage: cyclarium-cli year --year YYYY [--calendars] -o FILE PERSONS\n"
                   "Draws the twelve months of a year as charts, or as calendars.\n";
        case Command::Report:
            return "Usage: cyclarium-cli report --month YYYY-MM [--json] PERSONS\n"
                   "Prints, per day, the cycle values, the calendar label and the moon picture,\n"
                   "the risky days, the compatibility and the zodiac signs.\n";
        case Command::Find:
            return "Usage: cyclarium-cli find good|bad|similar --month YYYY-MM [--at T] [--json] "
                   "PERSONS\n"
                   "Lists the closest good, bad or similar days after the month's first day.\n"
                   "For similar days, T is the picked chart position (0 to the days of the "
                   "month).\n";
        case Command::Ics:
            return "Usage: cyclarium-cli ics --from YYYY-MM --months N -o FILE PERSONS\n"
                   "Writes the critical days of the shown cycles as an iCalendar file.\n";
        case Command::Next:
            return NextCommandHelp();
    }
    return {};
}

}  // namespace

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
           "and -o FILE may also be written --output FILE.\n" +
           (filesHelp.empty() ? std::string() : "\n" + filesHelp);
}

Request ParseArguments(const std::vector<std::string>& args) {
    Request request;
    if (args.empty()) throw UsageError("no command given; try cyclarium-cli --help");
    if (args[0] == "--help" || args[0] == "-h") {
        request.help = true;
        return request;
    }
    const auto command = kCommands.find(args[0]);
    if (command == kCommands.end()) throw UsageError("unknown command '" + args[0] + "'");
    request.command = command->second;

    std::size_t i = 1;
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
        bool helpAsked = false;
        for (const std::string& arg : args) helpAsked = helpAsked || arg == "--help" || arg == "-h";
        if (!helpAsked) throw UsageError("find needs good, bad or similar");
    }

    using Setter = std::function<void(Request&, const std::string&)>;
    const std::map<std::string, Setter> valued = {
        {"--birth", [](Request& r, const std::string& v) { r.first.moment = v; }},
        {"--second", [](Request& r, const std::string& v) { r.second.moment = v; }},
        {"--book", [](Request& r, const std::string& v) { r.first.bookName = v; }},
        {"--second-book", [](Request& r, const std::string& v) { r.second.bookName = v; }},
        {"--settings", [](Request& r, const std::string& v) { r.settingsFile = v; }},
        {"--family",
         [](Request& r, const std::string& v) {
             if (v == "primary")
                 r.family = Family::Primary;
             else if (v == "iching")
                 r.family = Family::IChing;
             else if (v == "secondary")
                 r.family = Family::Secondary;
             else
                 throw UsageError("--family takes primary, iching or secondary, not '" + v + "'");
         }},
        {"--curves", [](Request& r, const std::string& v) { r.curves = v; }},
        {"--month", [](Request& r, const std::string& v) { r.month = v; }},
        {"--year", [](Request& r, const std::string& v) { r.year = v; }},
        {"-o", [](Request& r, const std::string& v) { r.output = v; }},
        {"--output", [](Request& r, const std::string& v) { r.output = v; }},
        {"--size", [](Request& r, const std::string& v) { r.size = v; }},
        {"--at", [](Request& r, const std::string& v) { r.at = v; }},
        {"--from", [](Request& r, const std::string& v) { r.from = v; }},
        {"--months", [](Request& r, const std::string& v) { r.months = v; }},
        {"--days", [](Request& r, const std::string& v) { r.days = v; }},
    };
    const std::map<std::string, std::function<void(Request&)>> flags = {
        {"--compat", [](Request& r) { r.compat = true; }},
        {"--zodiac", [](Request& r) { r.zodiac = true; }},
        {"--calendars", [](Request& r) { r.calendars = true; }},
        {"--json", [](Request& r) { r.json = true; }},
        {"--help", [](Request& r) { r.help = true; }},
        {"-h", [](Request& r) { r.help = true; }},
    };

    for (; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        if (const auto flag = flags.find(name); flag != flags.end() && !inlineValue) {
            flag->second(request);
            continue;
        }
        const auto option = valued.find(name);
        if (option == valued.end()) throw UsageError("unknown option '" + args[i] + "'");
        if (!inlineValue) {
            if (i + 1 >= args.size()) throw UsageError(name + " needs a value");
            inlineValue = args[++i];
        }
        option->second(request, *inlineValue);
    }
    return request;
}

}  // namespace cyc::cli
