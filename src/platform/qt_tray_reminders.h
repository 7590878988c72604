// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QObject>
#include <QTimer>
#include <filesystem>
#include <string>

#include "model/ahead/reminder_settings.h"
#include "model/core/app_state.h"
#include "model/core/calendar_names.h"
#include "model/core/clock.h"
#include "platform/qt_desktop_notifier.h"

class QSystemTrayIcon;
class QMenu;

namespace cyc {

// The program's place in the system tray and its reminders of risky days. Once a minute
// (and whenever asked) it renews the tray's tool tip and sends the reminders that are due,
// noting the day in the reminder settings so that a day's reminders come once.
class TrayReminders final : public QObject {
    Q_OBJECT
  public:
    TrayReminders(AppState& state, const Clock& clock, const CalendarNames& names,
                  std::filesystem::path settingsFile, QObject* parent = nullptr);
    ~TrayReminders() override;

    const ReminderSettings& Settings() const { return settings_; }
    // Takes new settings, keeps them in their file and shows or hides the tray icon.
    // False with `problem` set when the file could not be written.
    bool Apply(const ReminderSettings& settings, std::string& problem);
    // The tray icon for this run only, as a start in the tray asks; false without a tray.
    bool ShowInTrayNow();

    // Whether closing the chart window leaves the program running in the tray.
    bool KeepsRunningOnClose() const;
    bool TrayShown() const;
    QSystemTrayIcon* Tray() const { return tray_; }
    static bool TrayAvailable();
    bool NotificationsAvailable() const { return notifier_.Available(); }

    // Renews the tool tip and sends the reminders due now.
    void CheckNow();

  signals:
    void showChartRequested();
    void daysAheadRequested();
    void quitRequested();

  private:
    void UpdateTray();
    void Save();

    AppState& state_;
    const Clock& clock_;
    const CalendarNames& names_;
    std::filesystem::path file_;
    ReminderSettings settings_;
    DesktopNotifier notifier_;
    QSystemTrayIcon* tray_ = nullptr;
    QMenu* menu_ = nullptr;
    QTimer timer_;
    bool trayThisRun_ = false;
};

}  // namespace cyc
