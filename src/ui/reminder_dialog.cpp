// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "ui/reminder_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "model/ahead/autostart_entry.h"
#include "model/ahead/reminders.h"
#include "platform/qt_tray_reminders.h"
#include "platform/qt_window_behaviour.h"

namespace cyc {
namespace {

// Builds an italic, word-wrapped note that starts empty. Open gives it its text and shows it only
// when a desktop service is missing.
QLabel* NoteLabel(const char* name, QWidget* parent) {
    auto* note = new QLabel(parent);
    note->setObjectName(QString::fromLatin1(name));
    note->setWordWrap(true);
    QFont small = note->font();
    small.setItalic(true);
    note->setFont(small);
    return note;
}

}  // namespace

// Only the widgets are built here. Their values come from the stored settings each time Open runs.
ReminderDialog::ReminderDialog(AppState& state, TrayReminders& reminders, ChartPort& port,
                               std::string program, std::filesystem::path autostartFolder,
                               QWidget* parent)
    : QDialog(parent),
      state_(state),
      reminders_(reminders),
      port_(port),
      program_(std::move(program)),
      autostartFolder_(std::move(autostartFolder)) {
    setObjectName(QStringLiteral("ReminderDialog"));
    SetHelpTopic(this, QStringLiteral("days_ahead.html#reminders"));
    setWindowTitle(tr("Reminders"));
    auto* layout = new QVBoxLayout(this);

    tray_ = new QCheckBox(tr("Keep Cyclarium in the system &tray"), this);
    tray_->setObjectName(QStringLiteral("KeepInTray"));
    layout->addWidget(tray_);
    trayNote_ = NoteLabel("TrayNote", this);
    layout->addWidget(trayNote_);

    auto* notifyRow = new QHBoxLayout;
    notify_ =
        new QCheckBox(tr("&Remind me of risky days, the day before and on the day, at"), this);
    notify_->setObjectName(QStringLiteral("Notify"));
    hour_ = new QSpinBox(this);
    hour_->setObjectName(QStringLiteral("Hour"));
    // Whole hours only, from 0 to 23. The ":00" suffix makes a value of 7 read as "7:00".
    hour_->setRange(0, 23);
    hour_->setSuffix(QStringLiteral(":00"));
    hour_->setAccessibleName(tr("Hour of the reminders"));
    notifyRow->addWidget(notify_);
    notifyRow->addWidget(hour_);
    notifyRow->addStretch();
    layout->addLayout(notifyRow);
    notifyNote_ = NoteLabel("NotifyNote", this);
    layout->addWidget(notifyNote_);

    login_ = new QCheckBox(tr("&Start when I log in (in the tray)"), this);
    login_->setObjectName(QStringLiteral("StartAtLogin"));
    layout->addWidget(login_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // toggled fires only when the check changes, so Open also sets the hour box's enabled state
    // itself.
    connect(notify_, &QCheckBox::toggled, hour_, &QWidget::setEnabled);
}

void ReminderDialog::Open() {
    const ReminderSettings& settings = reminders_.Settings();
    // The tray is looked for on each opening. Without one, the box is disabled and unchecked, but
    // the stored keepInTray is left as it is, because accept skips disabled boxes.
    const bool trayThere = TrayReminders::TrayAvailable();
    tray_->setEnabled(trayThere);
    tray_->setChecked(trayThere && settings.keepInTray);
    trayNote_->setText(trayThere ? QString()
                                 : tr("No system tray was found on this desktop: "
                                      "closing the chart window ends the program."));
    trayNote_->setVisible(!trayThere);

    const bool notifierThere = reminders_.NotificationsAvailable();
    notify_->setEnabled(notifierThere);
    notify_->setChecked(notifierThere && settings.notify);
    // The stored hour is shown even when notifications are unavailable, so it survives an OK.
    hour_->setValue(settings.hour);
    hour_->setEnabled(notify_->isChecked());
    notifyNote_->setText(notifierThere ? QString()
                                       : tr("No desktop notification service was "
                                            "found: reminders cannot be shown."));
    notifyNote_->setVisible(!notifierThere);

    // With no autostart folder the box cannot be changed, yet it still shows the stored choice.
    login_->setEnabled(!autostartFolder_.empty());
    login_->setChecked(settings.startAtLogin);
    show();
    raise();
    activateWindow();
}

void ReminderDialog::accept() {
    // Starts from the stored settings, so any field this dialog does not show keeps its value.
    ReminderSettings settings = reminders_.Settings();
    // An option the desktop cannot serve keeps the choice made where it could.
    if (tray_->isEnabled()) settings.keepInTray = tray_->isChecked();
    if (notify_->isEnabled()) settings.notify = notify_->isChecked();
    settings.hour = hour_->value();
    // The persons are taken from the chart only once a first birth has been entered; otherwise the
    // stored ones stay.
    if (state_.FirstBirthEntered) settings.persons = ChartPersons(state_);
    std::string problem;
    // The entry is written or removed only when the box differs from the stored value. On failure,
    // startAtLogin keeps its old value and the problem reads "path: reason".
    if (login_->isEnabled() && login_->isChecked() != settings.startAtLogin) {
        std::error_code error;
        const bool done = login_->isChecked()
                              ? WriteAutostartEntry(autostartFolder_, program_, error)
                              : RemoveAutostartEntry(autostartFolder_, error);
        if (done) {
            settings.startAtLogin = login_->isChecked();
        } else {
            problem = AutostartEntryPath(autostartFolder_).string() + ": " + error.message();
        }
    }
    std::string fileProblem;
    // Apply still runs after an autostart failure, so the other settings are kept. Both messages
    // are joined by a newline, for example "path: reason\nfile problem".
    if (!reminders_.Apply(settings, fileProblem)) {
        problem += (problem.empty() ? "" : "\n") + fileProblem;
    }
    if (!problem.empty()) {
        port_.ShowMessage(tr("Reminders").toStdString(), tr("Some settings could not be kept:\n%1")
                                                             .arg(QString::fromStdString(problem))
                                                             .toStdString());
        // Returning without QDialog::accept keeps the dialog open. Whatever Apply managed to store
        // stays stored, and the user can retry or cancel.
        return;
    }
    QDialog::accept();
}

}  // namespace cyc
