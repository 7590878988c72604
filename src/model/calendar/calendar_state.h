// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <array>
#include <cstdint>

#include "model/core/app_state.h"

namespace cyc {

constexpr int kCalendarRows = 6;
constexpr int kCalendarColumns = 7;

// Day number of every cell, 0 for an empty one. Rows 1..6 and columns 1..7 are used as
// they are numbered on screen; row 0 and column 0 stay unused.
using MonthGridTable =
    std::array<std::array<std::int16_t, kCalendarColumns + 1>, kCalendarRows + 1>;

// The month calendar's own fields. They belong to the calendar rather than to one window
// object: closing the window keeps them for the next opening (only CalendarPlaced is
// cleared), and the moon icon animation goes on from where it stopped.
struct CalendarState {
    YearMonth ShownMonth{};
    std::int16_t FirstColumn = 1;  // the column of the month's first day
    std::int16_t MonthLength = 30;
    MonthGridTable MonthGrid{};
    bool CalendarPlaced = false;
    std::int16_t MoonIconIndex = 0;
    // Values of the month and year choosers (the month and year scroll bars); the
    // window copies them onto its scroll bars after every drawing.
    std::int16_t MonthScroll = 1;
    std::int16_t YearScroll = kNoChartYear;
    // The window was opened (or the chart cleared) since it last drew: without a chart, the
    // next drawing starts at the current month instead of what the choosers held.
    bool StartAtToday = true;
};

}  // namespace cyc
