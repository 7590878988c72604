// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "app/qt_days_ahead.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <cstdlib>

#include "mainwindow/chart_window.h"
#include "model/ahead/autostart_entry.h"
#include "platform/qt_tray_reminders.h"
#include "ui/days_ahead_window.h"
#include "ui/reminder_dialog.h"

namespace cyc {
namespace {

// An empty data folder gives an empty path, which TrayReminders receives as its file; any other
// folder gets kReminderFileName appended, so the reminder file sits beside the settings file.
std::filesystem::path ReminderFile(const std::filesystem::path& dataFolder) {
    return dataFolder.empty() ? std::filesystem::path() : dataFolder / kReminderFileName;
}

}  // namespace

// The chart window is the QObject parent, so it deletes this feature. The tray reminders are built
// at once, while the days-ahead window and the reminder dialog wait for their first opening.
DaysAheadFeature::DaysAheadFeature(ChartWindow& chart, AppState& state, const Clock& clock,
                                   const CalendarNames& names,
                                   const std::filesystem::path& dataFolder)
    : QObject(&chart),
      chart_(chart),
      state_(state),
      clock_(clock),
      names_(names),
      reminders_(std::make_unique<TrayReminders>(state, clock, names, ReminderFile(dataFolder))) {
    // The chart window holds only these callbacks: it reaches both windows through them and asks
    // the tray whether closing it should keep the program running.
    chart.SetWindowOpener(ChartWindowId::DaysAhead, [this] { OpenDaysAhead(); });
    chart.SetWindowOpener(ChartWindowId::Reminders, [this] { OpenReminders(); });
    chart.SetKeepRunningOnClose([this] { return reminders_->KeepsRunningOnClose(); });
    connect(reminders_.get(), &TrayReminders::showChartRequested, this,
            &DaysAheadFeature::ShowChart);
    connect(reminders_.get(), &TrayReminders::daysAheadRequested, this,
            &DaysAheadFeature::OpenDaysAhead);
    // The tray's quit is handed to the chart window's CloseProgram.
    connect(reminders_.get(), &TrayReminders::quitRequested, this,
            [this] { chart_.CloseProgram(); });
}

DaysAheadFeature::~DaysAheadFeature() = default;

void DaysAheadFeature::OpenDaysAhead() {
    // The window is made once and kept, so later calls reopen the same object with whatever it
    // still holds.
    if (!window_)
        window_ = std::make_unique<DaysAheadWindow>(state_, clock_, names_, chart_, &chart_);
    window_->Open();
}

void DaysAheadFeature::OpenReminders() {
    if (!dialog_) {
        // The dialog gets the program's own path in the file system's encoding and the autostart
        // folder worked out from XDG_CONFIG_HOME and HOME. getenv yields null for an unset
        // variable, and that null is passed on as it is.
        const std::string program =
            QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
        dialog_ = std::make_unique<ReminderDialog>(
            state_, *reminders_, chart_, program,
            AutostartFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")), &chart_);
    }
    dialog_->Open();
}

bool DaysAheadFeature::StartInTray() {
    return reminders_->ShowInTrayNow();
}

void DaysAheadFeature::ShowChart() {
    // showNormal brings back a minimised or hidden window, and raise with activateWindow put it in
    // front with focus.
    chart_.showNormal();
    chart_.raise();
    chart_.activateWindow();
}

}  // namespace cyc
