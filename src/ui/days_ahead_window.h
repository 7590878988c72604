// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QWidget>
#include <vector>

#include "model/ahead/days_ahead.h"
#include "model/commands/chart_port.h"
#include "model/core/app_state.h"
#include "model/core/calendar_names.h"
#include "model/core/clock.h"

class QComboBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace cyc {

// "Days Ahead": the risky days of the chart's persons from today for 30, 90 or 365 days,
// in date order. Double-clicking a day (or Enter on it) shows its month in the chart.
class DaysAheadWindow final : public QWidget {
    Q_OBJECT
  public:
    DaysAheadWindow(AppState& state, const Clock& clock, const CalendarNames& names,
                    ChartPort& port, QWidget* chartWindow);

    // Lists afresh and brings the window to the front.
    void Open();
    // Lists the days again for the chart's persons and the chosen span.
    void Relist();
    const std::vector<RiskyDayAhead>& Listed() const { return listed_; }
    QTreeWidget* List() const { return list_; }
    QComboBox* Span() const { return span_; }
    QLabel* Note() const { return note_; }

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void ShowMonthOf(QTreeWidgetItem* item);

    AppState& state_;
    const Clock& clock_;
    const CalendarNames& names_;
    ChartPort& port_;
    std::vector<RiskyDayAhead> listed_;
    QComboBox* span_ = nullptr;
    QLabel* note_ = nullptr;
    QTreeWidget* list_ = nullptr;
};

}  // namespace cyc
