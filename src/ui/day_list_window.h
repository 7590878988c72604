// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QDialog>
#include <QPointer>
#include <vector>

#include "model/commands/chart_port.h"
#include "model/core/app_state.h"
#include "model/core/calendar_names.h"
#include "model/search/day_search.h"

class QListWidget;
class QPushButton;

namespace cyc {

// The list of good, bad or similar days. It runs the search that the day analysis names
// when it opens and lists up to ten days; Show moves the chart to the month of the chosen
// day, and closing the list, whichever way, puts the chart back where it was. The chart
// window stays disabled while the list is open.
class DayListWindow final : public QDialog {
    Q_OBJECT

  public:
    // `chartWindow` is the window the list sits on and disables through `port`.
    DayListWindow(AppState& state, ChartPort& port, const CalendarNames& names,
                  QWidget* chartWindow);

    // Shows the list titled "Calculating...", runs the search and lists what it found.
    void Open();
    // From Open until it closes.
    bool IsOpen() const { return open_; }
    // Brings the open list back to the front with the focus, out of the task bar too.
    void TakeFocus();
    // The listed days, entry k standing for found day k.
    const std::vector<FoundDay>& Found() const { return found_; }

    QListWidget* DaysList() const { return list_; }
    QPushButton* ShowButton() const { return show_; }
    QPushButton* CloseButton() const { return close_; }

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void BuildControls();
    void PlaceOnChart();
    void ShowSelectedDay();
    void Finish();
    QRect TwipsRect(int x, int y, int width, int height) const;

    AppState& state_;
    ChartPort& port_;
    const CalendarNames& names_;
    QPointer<QWidget> chart_;
    std::vector<FoundDay> found_;
    QListWidget* list_ = nullptr;
    QPushButton* show_ = nullptr;
    QPushButton* close_ = nullptr;
    bool open_ = false;
};

}  // namespace cyc
