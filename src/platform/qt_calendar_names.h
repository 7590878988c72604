// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include "model/core/calendar_names.h"

namespace cyc {

// Month and weekday names in the system's language.
class SystemCalendarNames final : public CalendarNames {
  public:
    std::string MonthName(int month) const override;
    std::string MonthAbbreviation(int month) const override;
    std::string WeekdayName(int weekday) const override;
};

}  // namespace cyc
