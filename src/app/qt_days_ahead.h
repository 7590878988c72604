// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QObject>
#include <filesystem>
#include <memory>

#include "model/core/app_state.h"
#include "model/core/calendar_names.h"
#include "model/core/clock.h"

namespace cyc {

class ChartWindow;
class DaysAheadWindow;
class ReminderDialog;
class TrayReminders;

// The days ahead, the tray and the reminders, joined to the chart window: View > Days Ahead
// (Ctrl+D), Options > Reminders, the tray's menu, and closing the chart window into the
// tray while the tray is on.
class DaysAheadFeature final : public QObject {
    Q_OBJECT
  public:
    // `dataFolder` holds the reminder settings' file, beside the settings file.
    DaysAheadFeature(ChartWindow& chart, AppState& state, const Clock& clock,
                     const CalendarNames& names, const std::filesystem::path& dataFolder);
    ~DaysAheadFeature() override;

    void OpenDaysAhead();
    void OpenReminders();
    // Puts the program in the tray for this run; false when the desktop has no tray, and
    // then the chart window is to be shown instead.
    bool StartInTray();

    DaysAheadWindow* Window() const { return window_.get(); }
    ReminderDialog* Dialog() const { return dialog_.get(); }
    TrayReminders& Reminders() const { return *reminders_; }

  private:
    void ShowChart();

    ChartWindow& chart_;
    AppState& state_;
    const Clock& clock_;
    const CalendarNames& names_;
    std::unique_ptr<TrayReminders> reminders_;
    std::unique_ptr<DaysAheadWindow> window_;
    std::unique_ptr<ReminderDialog> dialog_;
};

}  // namespace cyc
