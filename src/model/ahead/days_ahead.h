// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>
#include <vector>

#include "model/core/app_state.h"
#include "model/core/clock.h"
#include "model/core/cycle_math.h"
#include "model/core/dates.h"

namespace cyc {

// The spans the days-ahead list offers; the command line takes any span up to the longest.
inline constexpr int kDaysAheadSpans[] = {30, 90, 365};
inline constexpr int kLongestDaysAhead = 3660;

// One cycle crossing its axis during a day.
struct CycleCrossing {
    Person person = Person::First;
    int slot = 1;
    std::string cycle;  // the cycle's name in the family shown
    bool rising = false;
    friend bool operator==(const CycleCrossing&, const CycleCrossing&) = default;
};

// A risky day of one person: every cycle of that person that crosses during the day.
struct RiskyDayAhead {
    Date date = 0;
    Person person = Person::First;
    std::vector<CycleCrossing> crossings;
    // Two or more cycles crossing on the same day: a double, triple or quadruple day.
    bool Several() const { return crossings.size() >= 2; }
    friend bool operator==(const RiskyDayAhead&, const RiskyDayAhead&) = default;
};

// Counts the chart's persons as their birth moments say as entered (the second one in
// two-person mode): the state a month chart is computed from, before any month is chosen.
void SetBirthDates(AppState& state);

// The risky days of the chart's persons from `from` for `days` days, in date order (the
// first person before the second on a shared date). A day counts exactly when the month
// chart of that person alone lists it: the same cycles (those the chart shows; in
// secondary mode the three main cycles of its family), the same rule for the crossing, and
// the calendar's rule for its direction. Days before a person's birth and after the last
// month a chart can show are left out. The birth dates must be set.
std::vector<RiskyDayAhead> RiskyDaysAhead(const AppState& state, Date from, int days);

// The slots whose risky days the list gives for this state.
std::vector<int> SlotsAhead(const AppState& state);

// "double", "triple" or "quadruple" for two, three or four crossings; empty otherwise.
std::string SeveralName(std::size_t crossings);

// The date a moment falls on.
Date DateOf(const Moment& moment);

}  // namespace cyc
