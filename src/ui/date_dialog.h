// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QDialog>
#include <array>

#include "model/commands/date_steps.h"
#include "model/core/app_state.h"
#include "model/core/clock.h"
#include "model/core/dialog_port.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace cyc {

// The date dialog, for one person or two: asks for the birth moments and the chart
// month one question at a time. The caller hands it the run to start (the persons and the
// first question); the chart takes the persons and month chosen on the last OK. Modeless; it
// closes as soon as it loses activation.
class DateDialog : public QDialog {
    Q_OBJECT

  public:
    DateDialog(AppState& state, const Clock& clock, DialogPort& port, DateDialogMode mode,
               QWidget* parent = nullptr);

    // Starts `run`: puts its question on screen and shows the dialog; an open dialog drops
    // the run it had.
    void Open(const DateRun& run);

    DateDialogMode Mode() const { return mode_; }
    // The four scroll values on screen.
    DateValues Values() const;
    // The persons entered so far and the question on screen.
    const DateRun& Run() const { return run_; }

    // A row's caption, bar and the box showing (and taking) its number.
    QLabel* Label(DateRow row) const { return labels_[static_cast<std::size_t>(row)]; }
    QScrollBar* Bar(DateRow row) const { return bars_[static_cast<std::size_t>(row)]; }
    QLineEdit* Box(DateRow row) const { return boxes_[static_cast<std::size_t>(row)]; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void RunStepSetup();
    void UpdateDayRange();
    void ShowValue(DateRow row);
    // The row whose bar or box `control` is; -1 for other controls.
    int RowOf(const QObject* control) const;
    // Moves the row's bar to the number typed in its box; refuses (with a beep, the bar's
    // value shown again) a number outside the bar's range.
    bool TakeTypedValue(int row);
    void Ok();
    void Cancel();
    QRect TwipsRect(int x, int y, int width, int height) const;

    AppState& state_;
    const Clock& clock_;
    DialogPort& port_;
    DateDialogMode mode_;
    DateRun run_{};
    std::array<QLabel*, kDateRowCount> labels_{};
    std::array<QScrollBar*, kDateRowCount> bars_{};
    std::array<QLineEdit*, kDateRowCount> boxes_{};
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace cyc
