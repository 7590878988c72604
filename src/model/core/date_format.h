// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>

#include "model/core/calendar_names.h"
#include "model/core/dates.h"

namespace cyc {

// "mmmm yyyy": full month name and four-digit year, for example "December 1964".
std::string FormatMonthYear(Date date, const CalendarNames& names);

// "yyyy mmm dd": for example "1964 Nov 18".
std::string FormatYearMonthDay(Date date, const CalendarNames& names);

// "0000": at least four digits, padded with zeros.
std::string FormatPadded(long long value, int digits);

// YYYY-MM-DD, the form machine-readable output uses whatever the system's language.
std::string IsoDate(int year, int month, int day);
std::string IsoDate(Date date);

// "0.00": two decimals, at least one digit before the point, a minus sign when negative.
std::string FormatTwoDecimals(double value);

}  // namespace cyc
