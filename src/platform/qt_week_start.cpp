// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "platform/qt_week_start.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QString>

namespace cyc {
namespace {

const QString kKey = QStringLiteral("calendar/firstDayOfWeek");

// The program's own settings store. The program leaves the organisation empty (so that its
// data folder is .../cyclarium); Qt would then file the settings under "Unknown
// Organization", so the program's name stands in for it: ~/.config/cyclarium/cyclarium.conf.
QSettings Store() {
    const QString application = QCoreApplication::applicationName();
    const QString organisation = QCoreApplication::organizationName();
    return QSettings(organisation.isEmpty() ? application : organisation, application);
}

// Stored as words, so that a person reading the file sees what it means.
QString Word(WeekStart start) {
    switch (start) {
        case WeekStart::Monday:
            return QStringLiteral("monday");
        case WeekStart::Locale:
            return QStringLiteral("locale");
        case WeekStart::Sunday:
            break;
    }
    return QStringLiteral("sunday");
}

}  // namespace

WeekStart StoredWeekStart() {
    const QString word = Store().value(kKey).toString();
    if (word == Word(WeekStart::Monday)) return WeekStart::Monday;
    if (word == Word(WeekStart::Locale)) return WeekStart::Locale;
    return WeekStart::Sunday;  // also for nothing stored or a word this version does not know
}

void StoreWeekStart(WeekStart start) {
    QSettings settings = Store();
    settings.setValue(kKey, Word(start));
    settings.sync();
}

int SystemFirstWeekday() {
    // Qt counts Monday = 1 ... Sunday = 7; the program counts Sunday = 1 ... Saturday = 7.
    return static_cast<int>(QLocale::system().firstDayOfWeek()) % 7 + 1;
}

void LoadWeekStart(AppState& state) {
    state.FirstDayOfWeek = StoredWeekStart();
    state.LocaleFirstWeekday = static_cast<std::int8_t>(SystemFirstWeekday());
}

}  // namespace cyc
