// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "platform/qt_calendar_names.h"

#include <QLocale>

namespace cyc {
namespace {
int Wrap(int value, int count) {
    return ((value - 1) % count + count) % count + 1;
}
}  // namespace

std::string SystemCalendarNames::MonthName(int month) const {
    return QLocale::system().monthName(Wrap(month, 12), QLocale::LongFormat).toStdString();
}

std::string SystemCalendarNames::MonthAbbreviation(int month) const {
    return QLocale::system().monthName(Wrap(month, 12), QLocale::ShortFormat).toStdString();
}

std::string SystemCalendarNames::WeekdayName(int weekday) const {
    // The program counts 1 = Sunday; Qt counts 1 = Monday.
    const int qtDay = Wrap(weekday - 1, 7);
    return QLocale::system().dayName(qtDay == 0 ? 7 : qtDay, QLocale::LongFormat).toStdString();
}

}  // namespace cyc
