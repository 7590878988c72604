// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <filesystem>
#include <optional>

#include "cli/cli_options.h"
#include "cli/headless_port.h"
#include "model/commands/chart_commands.h"
#include "model/core/app_state.h"
#include "model/core/calendar_names.h"
#include "model/core/clock.h"
#include "model/core/data_files.h"

namespace cyc::cli {

// The program's state set up from a request the way a user would set it up in the chart
// window: settings file, persons, cycle set, shown curves, then the chart month.
class Session {
  public:
    // `files` says where the saved settings and the birth date book are.
    Session(const Request& request, const Clock& clock, const DataFiles& files);

    // Shows year-month as the date dialog's chart-month step does. Throws UsageError for a
    // month before a birth.
    void ShowMonth(int year, int month);

    AppState& State() { return state_; }
    const AppState& State() const { return state_; }
    ChartCommands& Commands() { return commands_; }
    HeadlessPort& Port() { return port_; }
    const CalendarNames& Names() const { return names_; }
    const Clock& ClockInUse() const { return clock_; }

  private:
    void SetPersons(const Request& request, const std::filesystem::path& birthList);
    void SetCycleSet(const Request& request);
    void SetCurves(const std::string& curves);

    const Clock& clock_;
    EnglishCalendarNames names_;
    AppState state_;
    HeadlessPort port_;
    ChartCommands commands_;
};

// "YYYY-MM" → (year, month); throws UsageError.
// The years a chart month may have: kNoChartYear stands for "no chart", and the month
// navigation stops at the latest year, so a chart lies strictly between the two.
inline constexpr int kFirstChartYear = kNoChartYear + 1;
inline constexpr int kLastChartYear = kLatestYear - 1;
// Throws UsageError naming `what` when a chart month's year lies outside them.
void CheckChartYear(int year, const std::string& what);

std::pair<int, int> ParseYearMonth(const std::string& text, const char* option);
// "YYYY"; throws UsageError.
int ParseYear(const std::string& text);
// "YYYY-MM-DD[THH]"; throws UsageError.
BirthMoment ParseBirthMoment(const std::string& text, const char* option);

}  // namespace cyc::cli
