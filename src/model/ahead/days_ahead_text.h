// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>

#include "model/ahead/days_ahead.h"
#include "model/core/calendar_names.h"
#include "model/core/date_format.h"

namespace cyc {

// "Physical falling, Emotional rising".
std::string CrossingsText(const RiskyDayAhead& day);

// "Double critical day" and the like; empty for a single crossing.
// "double critical day" and so on, for two crossings or more; empty for one.
std::string SeveralCriticalDay(std::size_t crossings);

std::string SeveralText(const RiskyDayAhead& day);

// How the list names a person: the name from the birth date book, else the birth date.
std::string PersonLabel(const AppState& state, Person person);

// One line for a person's day: "Saturday 2026 Dec 05: Physical falling (double critical day)",
// the person's label in front when the chart has two.
std::string RiskyDayLine(const AppState& state, const RiskyDayAhead& day,
                         const CalendarNames& names);

}  // namespace cyc
