// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/core/app_state.h"
#include "model/core/date_format.h"

namespace cyc::cli {

// The version of the JSON report's layout. Fields may be added within a version; one that
// changes its meaning or goes away raises it.
inline constexpr int kReportJsonVersion = 1;

// One cycle of the set shown.
struct ReportCycle {
    std::string letter;           // the legend letters, as the values are keyed
    std::string name;             // as the legend names it
    std::vector<double> periods;  // in days; a secondary cycle averages two
    bool shown = false;           // drawn on the chart
};

struct ReportPerson {
    BirthMoment birth;
    std::string name;  // from the birth date book, or empty
};

// What the chart, the calendar and the moon say about the month shown.
struct MonthReport {
    std::string month;  // "YYYY-MM"
    int days = 0;
    std::string family;               // "primary", "iching" or "secondary"
    std::vector<ReportCycle> cycles;  // in slot order
    std::vector<ReportPerson> persons;
    // Per cycle letter, at 00:00 of each day of the month and of the next month's first day
    // (chart positions 0 .. days): days + 1 values.
    std::map<std::string, std::vector<double>> values;
    std::optional<std::map<std::string, std::vector<double>>> secondValues;
    std::vector<std::string> labels;                          // calendar label of each day
    std::vector<int> moon;                                    // moon picture of each day
    std::map<std::string, std::vector<int>> risky;            // as the chart lists them
    std::optional<std::map<std::string, int>> compatibility;  // as the chart writes them
    std::vector<std::string> zodiac;                          // sign of each person
};

// The report of the month the state shows.
MonthReport MakeMonthReport(const AppState& state);

std::string ReportText(const MonthReport& report);
std::string ReportJson(const MonthReport& report);

// JSON string literal with escapes.
std::string JsonString(const std::string& text);

}  // namespace cyc::cli
