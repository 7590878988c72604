// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QDialog>
#include <array>

#include "draw/adjust_cycles.h"
#include "model/core/app_state.h"
#include "model/core/dialog_port.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace cyc {

// "Adjust Cycles": one scroll bar per primary period, up to a day either way in
// whole minutes. Nothing is stored until OK. Modeless; it closes without change as soon as
// it loses activation.
class AdjustCyclesDialog : public QDialog {
    Q_OBJECT

  public:
    AdjustCyclesDialog(AppState& state, DialogPort& port, QWidget* parent = nullptr);

    // Puts the current periods on the bars, starts narrow and shows the dialog centred on
    // its parent. An open dialog starts over from the stored periods.
    void Open();

    // The four scroll values, bar order (index 0 is slot 1).
    AdjustMinutes Minutes() const;
    // True while the days, hours and minutes columns are shown.
    bool IsWide() const { return wide_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void BuildControls();
    void ShowRow(int index);
    void SetWide(bool wide);
    void ToggleWidth();
    void Ok();
    void Reset();
    QRect TwipsRect(int x, int y, int width, int height) const;

    AppState& state_;
    DialogPort& port_;
    bool wide_ = false;
    std::array<QLabel*, kSlotCount> labels_{};
    std::array<QScrollBar*, kSlotCount> bars_{};
    // Text1 to Text4 of every row: period, days, hours, minutes.
    std::array<std::array<QLineEdit*, 4>, kSlotCount> boxes_{};
    QLabel* columnsCaption_ = nullptr;
    QPushButton* more_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* reset_ = nullptr;
};

}  // namespace cyc
