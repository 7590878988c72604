// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "model/core/app_state.h"

namespace cyc {

// The reminder settings' own file, beside wavedays.ini in the data folder.
inline constexpr const char* kReminderFileName = "reminders.ini";

struct ReminderSettings {
    bool keepInTray = false;    // closing the chart window leaves the program in the tray
    bool notify = false;        // desktop notifications of risky days
    int hour = 8;               // the hour of the day they come at, 0 to 23
    bool startAtLogin = false;  // an autostart entry starts the program in the tray
    Date lastReminded = 0;      // the day whose reminders were given; 0 for none yet
    // Whom to remind of while the chart shows nobody yet (after a start at login): the
    // chart's persons when the settings were last confirmed. One or two.
    std::vector<BirthMoment> persons;
    friend bool operator==(const ReminderSettings&, const ReminderSettings&) = default;
};

// "Key=value" lines. Reading takes what it understands and keeps the defaults for the rest,
// so a damaged or older file never stops the program.
std::string ReminderSettingsText(const ReminderSettings& settings);
ReminderSettings ParseReminderSettings(std::string_view text);

// A missing or unreadable file reads as the defaults.
ReminderSettings ReadReminderSettings(const std::filesystem::path& file);
// Makes the folder when needed and replaces the file whole. False with `error` set when
// it could not be written.
bool WriteReminderSettings(const std::filesystem::path& file, const ReminderSettings& settings,
                           std::error_code& error);

// "1964-11-18T09" and back; nullopt for anything else.
std::string BirthMomentText(const BirthMoment& birth);
std::optional<BirthMoment> ParseBirthMomentText(std::string_view text);

}  // namespace cyc
