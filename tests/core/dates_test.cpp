// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/core/dates.h"

#include <gtest/gtest.h>

#include "model/core/app_state.h"

namespace cyc {
namespace {

// Every day a birth moment or a chart month can name: built from its parts, taken apart
// again, one day after the day before, a weekday after the weekday before.
TEST(Dates, EveryDayOfTheProgramsYearsRoundTrips) {
    Date previous = MakeDate(kEarliestYear, 1, 1) - 1;
    int previousWeekday = WeekdayOf(previous);
    int days = 0;
    for (int year = kEarliestYear; year <= kLatestYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const int length = DaysInMonth(year, month);
            ASSERT_GE(length, 28) << year << "-" << month;
            ASSERT_LE(length, 31) << year << "-" << month;
            for (int day = 1; day <= length; ++day) {
                const Date date = MakeDate(year, month, day);
                ASSERT_EQ(CivilFromDate(date), (CivilDate{year, month, day}));
                ASSERT_EQ(date, previous + 1) << year << "-" << month << "-" << day;
                const int weekday = WeekdayOf(date);
                ASSERT_EQ(weekday, previousWeekday % 7 + 1) << year << "-" << month << "-" << day;
                previous = date;
                previousWeekday = weekday;
                ++days;
            }
        }
    }
    // 2901 Gregorian years: 365 days each plus one per leap year.
    int leapYears = 0;
    for (int year = kEarliestYear; year <= kLatestYear; ++year) {
        leapYears += (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    }
    EXPECT_EQ(days, 365 * (kLatestYear - kEarliestYear + 1) + leapYears);
}

}  // namespace
}  // namespace cyc
