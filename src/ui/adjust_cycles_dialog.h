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
// The boxes of one row, left to right: the period, then the change in days, hours and
// minutes (those three shown only while the dialog is wide).
enum class AdjustColumn { Period, Days, Hours, Minutes };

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

    // The controls of slot `slot` (0 .. kSlotCount - 1).
    QLabel* SlotLabel(int slot) const { return labels_[static_cast<std::size_t>(slot)]; }
    QScrollBar* Bar(int slot) const { return bars_[static_cast<std::size_t>(slot)]; }
    QLineEdit* Box(int slot, AdjustColumn column) const {
        return boxes_[static_cast<std::size_t>(slot)][static_cast<std::size_t>(column)];
    }
    QLabel* ColumnsCaption() const { return columnsCaption_; }
    QPushButton* MoreButton() const { return more_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    QPushButton* ResetButton() const { return reset_; }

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
    // Every row's boxes, in AdjustColumn order.
    std::array<std::array<QLineEdit*, 4>, kSlotCount> boxes_{};
    QLabel* columnsCaption_ = nullptr;
    QPushButton* more_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* reset_ = nullptr;
};

}  // namespace cyc
