// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "cli/next_command.h"

#include <algorithm>
#include <charconv>

#include "cli/cli_session.h"
#include "cli/month_report.h"
#include "model/ahead/days_ahead.h"
#include "model/ahead/days_ahead_text.h"

namespace cyc::cli {
namespace {

// Runs the `next` command. It parses --days, prepares the state's birth dates, and asks
// RiskyDaysAhead for the risky days of the span starting at the date the given clock reports as
// now. The result is written as JSON or as text lines. Because "today" comes only from the clock
// passed in, a fixed clock reproduces the same list. kDefaultDays is the span used when --days is
// absent.
constexpr int kDefaultDays = 30;

// The whole text must parse as an int. "10x" leaves characters unparsed, "+5" fails in
// std::from_chars, and a number too large for int reports an error. "-5" parses but falls below 1,
// so the accepted range is 1..kLongestDaysAhead.
int ParseDays(const std::optional<std::string>& text) {
    if (!text) return kDefaultDays;
    int days = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), days);
    if (text->empty() || error != std::errc() || end != text->data() + text->size() || days < 1 ||
        days > kLongestDaysAhead) {
        throw UsageError("--days " + *text + ": expected a number of days from 1 to " +
                         std::to_string(kLongestDaysAhead));
    }
    return days;
}

void WriteJson(std::ostream& out, const AppState& state, const std::vector<RiskyDayAhead>& days,
               Date from, int span, const CalendarNames& names) {
    out << "{\"from\":" << JsonString(IsoDate(from)) << ",\"days\":" << span << ",\"riskyDays\":[";
    for (std::size_t i = 0; i < days.size(); ++i) {
        const RiskyDayAhead& day = days[i];
        // person is written as the enum's integer value, next to its readable label.
        out << (i ? "," : "") << "{\"date\":" << JsonString(IsoDate(day.date))
            << ",\"weekday\":" << JsonString(names.WeekdayName(WeekdayOf(day.date)))
            << ",\"person\":" << static_cast<int>(day.person)
            << ",\"personLabel\":" << JsonString(PersonLabel(state, day.person))
            << ",\"crossings\":[";
        for (std::size_t k = 0; k < day.crossings.size(); ++k) {
            const CycleCrossing& crossing = day.crossings[k];
            out << (k ? "," : "") << "{\"cycle\":" << JsonString(crossing.cycle)
                << ",\"direction\":" << JsonString(crossing.rising ? "rising" : "falling") << "}";
        }
        out << "],\"several\":";
        // "several" is null unless the day has several crossings.
        if (day.Several()) {
            out << JsonString(SeveralName(day.crossings.size()));
        } else {
            out << "null";
        }
        out << "}";
    }
    out << "]}\n";
}

void WriteText(std::ostream& out, const AppState& state, const std::vector<RiskyDayAhead>& days,
               Date from, int span, const CalendarNames& names) {
    // The span includes `from`, so the last date is from + span - 1. With span 1, the list starts
    // and ends on the same day.
    out << "Risky days from " << IsoDate(from) << " to " << IsoDate(from + span - 1) << ":\n";
    for (const RiskyDayAhead& day : days) {
        std::string weekday = names.WeekdayName(WeekdayOf(day.date));
        // Pads the weekday to at least 9 characters, for example "Monday" becomes "Monday" plus
        // three spaces, so the crossings line up. Longer names stay as they are.
        weekday.resize(std::max<std::size_t>(weekday.size(), 9), ' ');
        out << IsoDate(day.date) << " " << weekday << "  ";
        // The person label is written only when two persons are set.
        if (state.TwoPersons()) out << PersonLabel(state, day.person) << ": ";
        out << CrossingsText(day);
        if (day.Several()) out << " (" << SeveralName(day.crossings.size()) << " critical day)";
        out << "\n";
    }
    if (days.empty()) out << "none\n";
}

}  // namespace

std::string NextCommandHelp() {
    return "Usage: cyclarium-cli next [--days N] [--today YYYY-MM-DD] [--json] PERSONS\n"
           "Lists the risky days from today on for N days (default 30, at most 3660),\n"
           "in date order, with the cycles crossing and their direction.\n"
           "--today takes that day as today, for the same list on any day.\n";
}

// SetBirthDates runs on the state before RiskyDaysAhead reads it. The return value is always 0; a
// bad --days instead surfaces as the UsageError thrown by ParseDays before any output is written.
int RunNext(Session& session, const Request& request, std::ostream& out, const Clock& clock) {
    const int span = ParseDays(request.days);
    AppState& state = session.State();
    SetBirthDates(state);
    const Date from = DateOf(clock.Now());
    const std::vector<RiskyDayAhead> days = RiskyDaysAhead(state, from, span);
    if (request.json) {
        WriteJson(out, state, days, from, span, session.Names());
    } else {
        WriteText(out, state, days, from, span, session.Names());
    }
    return 0;
}

}  // namespace cyc::cli
