// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <gmock/gmock.h>

#include "cli/cli_fixture.h"
#include "model/ahead/days_ahead.h"
#include "model/ahead/days_ahead_text.h"

namespace cyc {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Uses the shared CLI fixture under its own name, so these tests report as NextCommand.
class NextCommand : public test::CliTest {};

// Splits on '\n' and drops it; a final newline adds no empty last element.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Without --today the run uses the fixture's date, and the expected list is rebuilt from the model
// with today fixed at 2026-12-13. The default span is 30 days, inclusive: 13 December plus 29 days
// is 11 January 2027.
TEST_F(NextCommand, ListsTheRiskyDaysFromTodayWithIsoDates) {
    ASSERT_EQ(Run({"next", "--birth", "1964-11-18T09"}), 0) << err.str();
    AppState state;
    state.FirstBirth = {1964, 11, 18, 9};
    SetBirthDates(state);
    const Date today = MakeDate(2026, 12, 13);
    const std::vector<RiskyDayAhead> days = RiskyDaysAhead(state, today, 30);
    const std::vector<std::string> lines = Lines(out.str());
    // One heading line, then one line for each risky day in the same order as the model returns
    // them.
    ASSERT_EQ(lines.size(), days.size() + 1);
    EXPECT_EQ(lines[0], "Risky days from 2026-12-13 to 2027-01-11:");
    for (std::size_t i = 0; i < days.size(); ++i) {
        EXPECT_THAT(lines[i + 1], StartsWith(IsoDate(days[i].date) + " "));
        EXPECT_THAT(lines[i + 1], HasSubstr(CrossingsText(days[i])));
    }
}

TEST_F(NextCommand, JsonNamesEachPersonCycleAndDirection) {
    // Both born at the same moment: every day is a day of both, the first person first.
    ASSERT_EQ(Run({"next", "--days", "1", "--json", "--birth", "2026-12-13T09", "--second",
                   "2026-12-13T09", "--curves", "main"}),
              0)
        << err.str();
    // "--days 1" covers only 13 December, the birth day itself, and person 1's entry comes before
    // person 2's.
    EXPECT_EQ(out.str(),
              "{\"from\":\"2026-12-13\",\"days\":1,\"riskyDays\":["
              "{\"date\":\"2026-12-13\",\"weekday\":\"Sunday\",\"person\":1,"
              "\"personLabel\":\"born 2026-12-13\",\"crossings\":["
              "{\"cycle\":\"Physical\",\"direction\":\"rising\"},"
              "{\"cycle\":\"Emotional\",\"direction\":\"rising\"},"
              "{\"cycle\":\"Intellectual\",\"direction\":\"rising\"}],\"several\":\"triple\"},"
              "{\"date\":\"2026-12-13\",\"weekday\":\"Sunday\",\"person\":2,"
              "\"personLabel\":\"born 2026-12-13\",\"crossings\":["
              "{\"cycle\":\"Physical\",\"direction\":\"rising\"},"
              "{\"cycle\":\"Emotional\",\"direction\":\"rising\"},"
              "{\"cycle\":\"Intellectual\",\"direction\":\"rising\"}],\"several\":\"triple\"}]}\n");
}

TEST_F(NextCommand, RefusesABadSpanWithOneLine) {
    // Zero, above 3660, words, empty text and trailing characters are each refused, and the
    // message repeats the value as typed.
    for (const char* days : {"0", "3661", "ten", "", "5x"}) {
        EXPECT_EQ(Run({"next", "--days", days, "--birth", "1964-11-18"}), 2) << days;
        EXPECT_EQ(err.str(), "cyclarium-cli: --days " + std::string(days) +
                                 ": expected a number of days from 1 to 3660\n");
    }
    // 3660 is the largest span accepted.
    EXPECT_EQ(Run({"next", "--days", "3660", "--birth", "1964-11-18"}), 0) << err.str();
    // Without a person the command is refused with exit code 2.
    EXPECT_EQ(Run({"next"}), 2);
    EXPECT_EQ(Run({"next", "--help"}), 0);
    EXPECT_THAT(
        out.str(),
        StartsWith("Usage: cyclarium-cli next [--days N] [--today YYYY-MM-DD] [--json] PERSONS\n"));
}

}  // namespace
}  // namespace cyc
