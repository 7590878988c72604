// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <gtest/gtest.h>

#include <fstream>

#include "model/core/cycle_math.h"
#include "model/files/day_values_csv.h"
#include "model/files/export_folder.h"
#include "model/files/ics_calendar.h"
#include "support/chart_fixture.h"
#include "support/scratch_folder.h"

namespace cyc {
namespace {

// Splits text at each CR LF. Text that does not end in CR LF fails the check and its tail is left
// out; empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "the last line ends in CR LF";
    return lines;
}

TEST(DayValuesCsv, OneRowADayWithTheCurvesValuesAtTheDaysStart) {
    AppState state = test::ChartFor(2024, 2);
    // With AllCurvesShown off, CurveShown decides for each slot (index 0 is unused), so slot 4
    // gets no column.
    state.AllCurvesShown = false;
    state.CurveShown = {false, true, true, true, false};
    ASSERT_FALSE(state.SlotShown(4));
    const std::vector<std::string> lines = Lines(DayValuesCsv(state));
    ASSERT_EQ(lines.size(), 30u);  // a header and the 29 days of a leap February
    EXPECT_EQ(lines[0], "Date,Physical,Emotional,Intellectual");
    EXPECT_EQ(lines[29].substr(0, 11), "2024-02-29,");
    // Row 10 is 2024-02-10, since row 0 is the header. Its values are the plotted ones at t = 9,
    // the start of the tenth day, written with four decimals.
    char expected[96];
    std::snprintf(expected, sizeof expected, "2024-02-10,%.4f,%.4f,%.4f",
                  PlottedValue(state, 1, Person::First, 9),
                  PlottedValue(state, 2, Person::First, 9),
                  PlottedValue(state, 3, Person::First, 9));
    EXPECT_EQ(lines[10], expected);
}

TEST(DayValuesCsv, TwoPersonsGetAColumnEachAndNamesAreQuotedWhereNeeded) {
    AppState state = test::ChartFor(2024, 5, 2);
    test::SetSecondPerson(state, {1971, 4, 2, 20});
    state.FirstName = "Lovelace, Ada";
    // A comma forces quoting and an embedded quote is doubled, as the header checked below
    // expects.
    state.SecondName = "Grace \"Amazing\" Hopper";
    const std::vector<std::string> lines = Lines(DayValuesCsv(state));
    // A header plus the 31 days of May.
    ASSERT_EQ(lines.size(), 32u);
    const std::string start =
        "Date,\"Physical (Lovelace, Ada)\",\"Physical (Grace \"\"Amazing\"\" Hopper)\",";
    EXPECT_EQ(lines[0].substr(0, start.size()), start);
    char second[32];
    // The second person's physical value at t = 0 must appear as its own column in the first day's
    // row.
    std::snprintf(second, sizeof second, ",%.4f,", PlottedValue(state, 1, Person::Second, 0));
    EXPECT_NE(lines[1].find(second), std::string::npos) << lines[1];
}

TEST(CriticalDaysOfMonths, AreTheMonthsCriticalDaysInOrderAcrossTheYearsEnd) {
    const AppState state = test::ChartFor(2024, 5);
    std::vector<CriticalDay> byMonth;
    // Three single months from November 2026 to January 2027, joined in order, must match one
    // three-month call across the year's end, field by field.
    for (const auto& [year, month] : {std::pair{2026, 11}, {2026, 12}, {2027, 1}}) {
        AppState shown = state;
        SetChartMonth(shown, year, month);
        const std::vector<CriticalDay> days = CriticalDaysOfMonth(shown);
        byMonth.insert(byMonth.end(), days.begin(), days.end());
    }
    const std::vector<CriticalDay> days = CriticalDaysOfMonths(state, 2026, 11, 3);
    ASSERT_EQ(days.size(), byMonth.size());
    ASSERT_FALSE(days.empty());
    for (std::size_t i = 0; i < days.size(); ++i) {
        EXPECT_EQ(days[i].date, byMonth[i].date);
        EXPECT_EQ(days[i].cycle, byMonth[i].cycle);
        EXPECT_EQ(days[i].rising, byMonth[i].rising);
    }
    EXPECT_GE(days.front().date, MakeDate(2026, 11, 1));
    EXPECT_LT(days.back().date, MakeDate(2027, 2, 1));
}

TEST(CriticalDaysOfMonths, ListedEvenWhenTheChartHidesThemButNeverForTwoPersons) {
    AppState state = test::ChartFor(2024, 5);
    state.RiskyDaysChecked = false;
    EXPECT_FALSE(CriticalDaysOfMonths(state, 2024, 5, 1).empty());
    // A month that begins before the birth, as the chart cannot show it, has none.
    const std::vector<CriticalDay> early = CriticalDaysOfMonths(state, 1964, 10, 3);
    ASSERT_FALSE(early.empty());
    EXPECT_GE(early.front().date, MakeDate(1964, 12, 1));
    // Nothing past the last year a chart can show.
    EXPECT_TRUE(CriticalDaysOfMonths(state, kLatestYear, 1, 2).empty());

    AppState two = test::ChartFor(2024, 5, 2);
    test::SetSecondPerson(two, {1971, 4, 2, 20});
    // With two persons, the list is empty.
    EXPECT_TRUE(CriticalDaysOfMonths(two, 2024, 5, 3).empty());
}

TEST(ExportFolder, IsKeptInItsOwnFileAndReadBack) {
    const test::ScratchFolder scratch;
    // The data folder is made when it does not exist yet.
    const std::filesystem::path data = scratch.Path() / "data";
    // A missing folder reads as an empty path, and the first write makes the folder.
    EXPECT_EQ(ReadExportFolder(data), "");
    ASSERT_TRUE(WriteExportFolder(data, "/home/ana/Bilder und Fotos"));
    EXPECT_EQ(ReadExportFolder(data), "/home/ana/Bilder und Fotos");
    // A path that would not fit on one line is not kept; the old one stays.
    EXPECT_FALSE(WriteExportFolder(data, "/tmp/two\nlines"));
    EXPECT_EQ(ReadExportFolder(data), "/home/ana/Bilder und Fotos");
    // A file written elsewhere with Windows line ends reads the same.
    { std::ofstream(data / kExportFolderFileName, std::ios::binary) << "C:\\Users\\ana\r\n"; }
    EXPECT_EQ(ReadExportFolder(data), "C:\\Users\\ana");
}

}  // namespace
}  // namespace cyc
