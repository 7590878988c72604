// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>

namespace cyc {

// Month and weekday names. The program takes them from the system's language;
// tests use the English ones so that no result depends on the machine.
class CalendarNames {
  public:
    virtual ~CalendarNames() = default;
    virtual std::string MonthName(int month) const = 0;          // "December"
    virtual std::string MonthAbbreviation(int month) const = 0;  // "Dec"
    virtual std::string WeekdayName(int weekday) const = 0;      // 1 = Sunday: "Sunday"
};

class EnglishCalendarNames final : public CalendarNames {
  public:
    std::string MonthName(int month) const override;
    std::string MonthAbbreviation(int month) const override;
    std::string WeekdayName(int weekday) const override;
};

}  // namespace cyc
