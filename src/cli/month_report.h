// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/app_state.h"

namespace cyc::cli {

// What the chart, the calendar and the moon say about the month shown.
struct MonthReport {
    std::string month;  // "YYYY-MM"
    int days = 0;
    std::vector<std::string> cycles;  // legend letters of the cycle set, in slot order
    std::map<std::string, std::vector<double>> values;        // per cycle, t = 0 .. days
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
