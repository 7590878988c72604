// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/core/calendar_names.h"

#include <array>

namespace cyc {
namespace {

// Indexed from 0, while callers pass 1-based months; Wrap turns the one into the other.
constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};
constexpr std::array<const char*, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

// Maps a 1-based value onto 0 to count - 1 and wraps out-of-range values both ways: month 13 gives
// 0 (January) and month 0 gives 11 (December). Adding count before the second remainder keeps
// C++'s negative remainder from giving a negative index: month -1 gives -2 % 12 = -2, then (-2 +
// 12) % 12 = 10, November.
int Wrap(int value, int count) {
    return ((value - 1) % count + count) % count;
}

}  // namespace

std::string EnglishCalendarNames::MonthName(int month) const {
    return kMonths[static_cast<std::size_t>(Wrap(month, 12))];
}

// The first three letters of the full name, so the wrapping applies here too: 9 gives "Sep".
std::string EnglishCalendarNames::MonthAbbreviation(int month) const {
    return MonthName(month).substr(0, 3);
}

// Weekday 1 is Sunday; 8 wraps to Sunday and 0 to Saturday.
std::string EnglishCalendarNames::WeekdayName(int weekday) const {
    return kWeekdays[static_cast<std::size_t>(Wrap(weekday, 7))];
}

}  // namespace cyc
