// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/ahead/reminder_settings.h"
#include "model/core/app_state.h"
#include "model/core/calendar_names.h"
#include "model/core/clock.h"

namespace cyc {

// A desktop notification of a risky day, today's or tomorrow's.
struct Reminder {
    Date day = 0;
    bool today = false;
    std::string summary;  // "Risky day tomorrow"
    std::string body;     // one line per person's day
    friend bool operator==(const Reminder&, const Reminder&) = default;
};

// The persons reminders and the tray speak of, with their birth dates set: the chart's once
// a birth date has been entered, else the ones the reminder settings keep. Nullopt when
// there are neither.
std::optional<AppState> ReminderPersons(const AppState& chart, const ReminderSettings& settings);

// The persons of the chart, as the reminder settings keep them.
std::vector<BirthMoment> ChartPersons(const AppState& chart);

// The reminders due at `now`: none before the chosen hour or once today's have been given
// (settings.lastReminded is today); else today's risky day, if it is one, and tomorrow's.
std::vector<Reminder> DueReminders(const AppState& persons, const ReminderSettings& settings,
                                   const Moment& now, const CalendarNames& names);

// The tray's tool tip: today's date, then each cycle of each person today, as a
// percentage of its swing, rising or falling, with the risky ones marked.
std::string TodayStateText(const std::optional<AppState>& persons, const Moment& now,
                           const CalendarNames& names);

}  // namespace cyc
