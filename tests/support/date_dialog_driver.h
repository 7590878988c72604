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
    QPushButton* ok = dialog.OkButton();
    for (const BirthMoment& birth : births) {
        dialog.Bar(DateRow::Year)->setValue(birth.Year);
        dialog.Bar(DateRow::Month)->setValue(birth.Month);
        dialog.Bar(DateRow::Day)->setValue(birth.Day);
        dialog.Bar(DateRow::Hour)->setValue(birth.Hour);
        QTest::mouseClick(ok, Qt::LeftButton);
    }
    dialog.Bar(DateRow::Year)->setValue(year);
    dialog.Bar(DateRow::Month)->setValue(month);
    QTest::mouseClick(ok, Qt::LeftButton);
}

}  // namespace cyc::test
