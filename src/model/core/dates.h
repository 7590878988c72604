// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <cstdint>

namespace cyc {

// A date is a whole number of days; 0 is 30 December 1899, which the program also
// uses to mean "not set" for the birth dates.
using Date = std::int32_t;

struct CivilDate {
    int year = 0;
    int month = 0;
    int day = 0;
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Builds a date from parts, carrying month and day overflow into the next unit:
// month 13 is January of the next year, day 0 the last day of the previous month.
Date MakeDate(int year, int month, int day);

CivilDate CivilFromDate(Date date);

// 1 = Sunday ... 7 = Saturday.
int WeekdayOf(Date date);

// Number of days of the month that (year, month) names, after carrying month overflow.
int DaysInMonth(int year, int month);

}  // namespace cyc
