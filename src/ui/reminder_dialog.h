// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QDialog>
#include <filesystem>
#include <string>

#include "model/commands/chart_port.h"
#include "model/core/app_state.h"

class QCheckBox;
class QLabel;
class QSpinBox;

namespace cyc {

class TrayReminders;

// Options > Reminders: the tray, the reminders of risky days and their hour, and the start
// at login. Where the desktop has no tray or no notification service, it says so and
// leaves that option off.
class ReminderDialog final : public QDialog {
    Q_OBJECT
  public:
    // `program` is what the autostart entry starts, `autostartFolder` where it goes.
    ReminderDialog(AppState& state, TrayReminders& reminders, ChartPort& port, std::string program,
                   std::filesystem::path autostartFolder, QWidget* parent);

    // Shows the settings in force.
    void Open();

    QCheckBox* KeepInTray() const { return tray_; }
    QCheckBox* Notify() const { return notify_; }
    QSpinBox* Hour() const { return hour_; }
    QCheckBox* StartAtLogin() const { return login_; }
    QLabel* TrayNote() const { return trayNote_; }
    QLabel* NotifyNote() const { return notifyNote_; }

    // OK: keeps the settings, writes or removes the autostart entry; stays open with a
    // message when something could not be written.
    void accept() override;

  private:
    AppState& state_;
    TrayReminders& reminders_;
    ChartPort& port_;
    std::string program_;
    std::filesystem::path autostartFolder_;
    QCheckBox* tray_ = nullptr;
    QCheckBox* notify_ = nullptr;
    QSpinBox* hour_ = nullptr;
    QCheckBox* login_ = nullptr;
    QLabel* trayNote_ = nullptr;
    QLabel* notifyNote_ = nullptr;
};

}  // namespace cyc
