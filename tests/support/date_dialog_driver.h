// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <vector>

#include "model/core/app_state.h"
#include "ui/date_dialog.h"

namespace cyc::test {

// Enters dates as a user does in the open date dialog: each birth moment on the bars and
// OK, then the chart month and OK.
inline void EnterDatesInDialog(DateDialog& dialog, const std::vector<BirthMoment>& births, int year,
                               int month) {
    auto* ok = dialog.findChild<QPushButton*>("Command1");
    auto bar = [&](const char* name) { return dialog.findChild<QScrollBar*>(name); };
    for (const BirthMoment& birth : births) {
        bar("HScroll1")->setValue(birth.Year);
        bar("HScroll2")->setValue(birth.Month);
        bar("HScroll3")->setValue(birth.Day);
        bar("HScroll4")->setValue(birth.Hour);
        QTest::mouseClick(ok, Qt::LeftButton);
    }
    bar("HScroll1")->setValue(year);
    bar("HScroll2")->setValue(month);
    QTest::mouseClick(ok, Qt::LeftButton);
}

}  // namespace cyc::test
