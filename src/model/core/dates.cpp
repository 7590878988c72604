// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/core/dates.h"

namespace cyc {
namespace {

// Days from 1970-01-01 to a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the previous year and the
    // leap day falls at the year's end.
    y -= m <= 2;
    // Rounds the era toward negative infinity, so years before 0 land in the right 400-year era.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year counted from 1 March. For m = 3 and d = 1 it is (0 + 2) / 5 + 0 = 0.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Days from 1970-01-01 to 1899-12-30, a negative number. Subtracting it turns Unix day counts into
// this program's dates.
constexpr std::int64_t kEpochOffset = DaysFromCivil(1899, 12, 30);

// Integer division that rounds down, not toward zero. FloorDiv(-1, 12) is -1, while -1 / 12 is 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

Date MakeDate(int year, int month, int day) {
    const std::int64_t monthIndex = static_cast<std::int64_t>(month) - 1;
    // Carries months out of the 1 to 12 range. Month 0 gives index -1, so y is year - 1 and m is
    // -1 + 12 + 1 = 12. Month 13 gives the next year's month 1.
    const std::int64_t y = year + FloorDiv(monthIndex, 12);
    const auto m = static_cast<unsigned>(monthIndex - FloorDiv(monthIndex, 12) * 12 + 1);
    // Day overflow is carried by adding day - 1 to the month's first day. Day 0 is therefore the
    // last day of the month before.
    const std::int64_t days = DaysFromCivil(y, m, 1) + (static_cast<std::int64_t>(day) - 1);
    return static_cast<Date>(days - kEpochOffset);
}

CivilDate CivilFromDate(Date date) {
    // The inverse of DaysFromCivil: it shifts back to the March-based origin and splits the count
    // into era, year of era and day of year.
    std::int64_t z = static_cast<std::int64_t>(date) + kEpochOffset + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

int WeekdayOf(Date date) {
    // 30 December 1899 was a Saturday.
    const std::int64_t shifted = static_cast<std::int64_t>(date) + 6;
    return static_cast<int>(shifted - FloorDiv(shifted, 7) * 7) + 1;
}

int DaysInMonth(int year, int month) {
    // The difference of two firsts of the month. Month 12 compares with January 1 of the next
    // year, and February 2024 gives 29.
    return MakeDate(year, month + 1, 1) - MakeDate(year, month, 1);
}

}  // namespace cyc
