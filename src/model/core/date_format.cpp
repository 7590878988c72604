// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/core/date_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace cyc {

std::string FormatPadded(long long value, int digits) {
    char buffer[32];
    // The absolute value is padded and the sign put in front, so -5 with 4 digits gives "-0005"
    // rather than "-005".
    std::snprintf(buffer, sizeof buffer, "%0*lld", digits, std::llabs(value));
    return (value < 0 ? "-" : "") + std::string(buffer);
}

std::string FormatMonthYear(Date date, const CalendarNames& names) {
    const CivilDate civil = CivilFromDate(date);
    // A year below 1000 keeps four digits, so year 964 shows as "0964".
    return names.MonthName(civil.month) + " " + FormatPadded(civil.year, 4);
}

std::string FormatYearMonthDay(Date date, const CalendarNames& names) {
    const CivilDate civil = CivilFromDate(date);
    return FormatPadded(civil.year, 4) + " " + names.MonthAbbreviation(civil.month) + " " +
           FormatPadded(civil.day, 2);
}

std::string FormatTwoDecimals(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    // A value that rounds to zero is written without a sign.
    if (text == "-0.00") text = "0.00";
    return text;
}

std::string IsoDate(int year, int month, int day) {
    return FormatPadded(year, 4) + "-" + FormatPadded(month, 2) + "-" + FormatPadded(day, 2);
}

// Converts to civil parts first, then uses the same zero padding as the numeric overload.
std::string IsoDate(Date date) {
    const CivilDate civil = CivilFromDate(date);
    return IsoDate(civil.year, civil.month, civil.day);
}

}  // namespace cyc
