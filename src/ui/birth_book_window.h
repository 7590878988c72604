// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QDialog>
#include <array>
#include <filesystem>

#include "model/book/birth_book.h"
#include "model/book/book_modes.h"
#include "model/commands/chart_port.h"
#include "model/commands/date_steps.h"
#include "model/core/app_state.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace cyc {

class MessagePresenter;

// "Birth Dates": the birth date book in one of its five modes. It lists the named
// birth moments of the book's file; Take hands one or two of them to the chart (and then
// the date dialog asks for the month), Add, Delete and Edit rewrite the file. The chart
// window is disabled while the book is open.
class BirthBookWindow final : public QDialog {
    Q_OBJECT

  public:
    // `file` is the book's file; `chartWindow` the window it centres on and disables.
    BirthBookWindow(AppState& state, ChartPort& port, MessagePresenter& messages,
                    std::filesystem::path file, QWidget* chartWindow);

    // Reads the file and shows the book for `mode`.
    void Open(BookMode mode);

    BookMode Mode() const { return mode_; }
    // From Open until OK, Cancel or a close ends it.
    bool IsOpen() const { return !finished_; }

    QLineEdit* NameBox() const { return boxes_[0]; }
    // The box showing a number of the birth moment, and the bar that sets it.
    QLineEdit* Box(DateRow row) const { return boxes_[static_cast<std::size_t>(row) + 1]; }
    QScrollBar* Bar(DateRow row) const { return bars_[static_cast<std::size_t>(row)]; }
    QListWidget* List() const { return list_; }
    QPushButton* OkButton() const { return confirm_; }
    QPushButton* CancelButton() const { return cancel_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void SetUpMode();
    void FillList();
    void OnSelectionChanged();
    void OnBarChanged(QScrollBar* bar);
    void UpdateDayRange();
    void ShowBarValues();
    void UpdateConfirm();
    bool Selected() const;
    BirthRecord ScreenBoxes() const;
    void Confirm();
    void Cancel();
    void ConfirmTake();
    void ConfirmWrite();
    // Closes the book and gives the chart window back; `askChartMonth` then opens the date
    // dialog with the persons taken.
    void Finish(bool askChartMonth);
    QRect TwipsRect(int x, int y, int width, int height) const;

    AppState& state_;
    ChartPort& port_;
    MessagePresenter& messages_;
    BirthBook book_;
    BookMode mode_ = BookMode::View;
    // The persons taken so far, handed to the date dialog when the book closes.
    DateRun run_{};
    bool filling_ = false;  // the bars are being set from the list: they write no boxes
    bool finished_ = true;
    std::array<QLabel*, 5> labels_{};
    std::array<QLineEdit*, 5> boxes_{};  // name, year, month, day, hour
    std::array<QScrollBar*, 4> bars_{};  // year, month, day, hour
    QListWidget* list_ = nullptr;
    QPushButton* confirm_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace cyc
