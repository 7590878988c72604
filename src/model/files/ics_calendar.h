// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>
#include <vector>

#include "model/core/app_state.h"
#include "model/core/clock.h"

namespace cyc {

// One critical day of one cycle.
struct CriticalDay {
    Date date = 0;
    std::string cycle;  // "Physical"
    bool rising = false;
};

// The critical days the chart lists for the month the state shows, with the direction the
// calendar marks them with.
std::vector<CriticalDay> CriticalDaysOfMonth(const AppState& state);

// The critical days of `months` months from year-month on, for the person the state shows,
// whether or not the chart lists them just now. A month that begins before the birth has
// none. Empty for two persons and for the secondary cycles, whose risky days are not listed.
std::vector<CriticalDay> CriticalDaysOfMonths(const AppState& state, int year, int month,
                                              int months);

// An iCalendar (RFC 5545) file: one all-day event per critical day and cycle. UIDs
// depend only on the person's birth moment, the cycle and the date, so importing a newer
// file updates the events instead of adding copies.
std::string ICalendarText(const std::vector<CriticalDay>& days, const BirthMoment& birth,
                          const Moment& createdUtc);

}  // namespace cyc
