// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "platform/qt_tray_reminders.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <iostream>

#include "model/ahead/days_ahead.h"
#include "model/ahead/reminders.h"
#include "platform/app_icon_pictures.h"

namespace cyc {
namespace {

// Keeps the tray icon, its menu and the reminders in step with the reminder settings. The
// constructor reads the settings file and starts a one-minute timer that drives CheckNow, while
// Apply and ShowInTrayNow change what UpdateTray shows. CheckNow sends the due reminders through
// the desktop notifier and writes the settings back only when the chart's persons or the last
// reminded day changed.
constexpr int kCheckEveryMs = 60 * 1000;

}  // namespace

TrayReminders::TrayReminders(AppState& state, const Clock& clock, const CalendarNames& names,
                             std::filesystem::path settingsFile, QObject* parent)
    : QObject(parent),
      state_(state),
      clock_(clock),
      names_(names),
      file_(std::move(settingsFile)),
      settings_(ReadReminderSettings(file_)) {
    timer_.setInterval(kCheckEveryMs);
    connect(&timer_, &QTimer::timeout, this, &TrayReminders::CheckNow);
    timer_.start();
    // Shows the icon at once when the stored settings already keep the program in the tray.
    UpdateTray();
}

TrayReminders::~TrayReminders() {
    // The menu is made without a parent, so it is deleted here; the tray icon is a child of this
    // object and goes with it.
    delete menu_;
}

bool TrayReminders::TrayAvailable() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool TrayReminders::Apply(const ReminderSettings& settings, std::string& problem) {
    settings_ = settings;
    UpdateTray();
    std::error_code error;
    // The new settings are taken and shown even when writing fails, while `problem` names the file
    // and the error.
    if (!WriteReminderSettings(file_, settings_, error)) {
        problem = file_.string() + ": " + error.message();
        return false;
    }
    CheckNow();
    return true;
}

bool TrayReminders::ShowInTrayNow() {
    trayThisRun_ = true;
    UpdateTray();
    return TrayShown();
}

bool TrayReminders::TrayShown() const {
    return tray_ && tray_->isVisible();
}

bool TrayReminders::KeepsRunningOnClose() const {
    return (settings_.keepInTray || trayThisRun_) && TrayShown();
}

void TrayReminders::UpdateTray() {
    // The tray is wanted for the saved keepInTray option or for this run's ShowInTrayNow, and only
    // where the desktop has a tray; otherwise an existing icon is hidden, not deleted, so it can
    // be shown again.
    const bool wanted = (settings_.keepInTray || trayThisRun_) && TrayAvailable();
    if (!wanted) {
        if (tray_) tray_->hide();
        return;
    }
    // The menu and icon are built once, the first time the tray is wanted.
    if (!tray_) {
        menu_ = new QMenu;
        menu_->addAction(tr("&Show Cyclarium"), this, &TrayReminders::showChartRequested);
        menu_->addAction(tr("&Days Ahead"), this, &TrayReminders::daysAheadRequested);
        menu_->addSeparator();
        menu_->addAction(tr("&Quit"), this, &TrayReminders::quitRequested);
        tray_ = new QSystemTrayIcon(AppIcon(), this);
        tray_->setContextMenu(menu_);
        connect(
            tray_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) {
                    emit showChartRequested();
                }
            });
    }
    tray_->show();
    CheckNow();
}

void TrayReminders::Save() {
    std::error_code error;
    if (!WriteReminderSettings(file_, settings_, error)) {
        std::cerr << "cyclarium: cannot keep the reminder settings in " << file_.string() << ": "
                  << error.message() << "\n";
    }
}

void TrayReminders::CheckNow() {
    const Moment now = clock_.Now();
    const std::optional<AppState> persons = ReminderPersons(state_, settings_);
    if (tray_) tray_->setToolTip(QString::fromStdString(TodayStateText(persons, now, names_)));
    bool changed = false;
    // The chart's persons are the ones to remind of after the next start at login too.
    if (state_.FirstBirthEntered && settings_.persons != ChartPersons(state_) &&
        (settings_.notify || settings_.keepInTray)) {
        // The persons are recorded only once a first birth date is entered and notifications or
        // the tray are on.
        settings_.persons = ChartPersons(state_);
        changed = true;
    }
    if (persons) {
        const std::vector<Reminder> due = DueReminders(*persons, settings_, now, names_);
        bool sent = !due.empty();
        // Send is evaluated before `sent`, so every due reminder is offered even after one fails;
        // any failure leaves lastReminded unchanged. With nothing due, `sent` starts false and the
        // day is not marked.
        for (const Reminder& reminder : due)
            sent = notifier_.Send(reminder.summary, reminder.body) && sent;
        // A reminder the desktop did not take is tried again at the next check.
        if (sent) {
            settings_.lastReminded = DateOf(now);
            changed = true;
        }
    }
    if (changed) Save();
}

}  // namespace cyc
