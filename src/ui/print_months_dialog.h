// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "draw/print_months.h"
#include "model/core/app_state.h"
#include "model/core/calendar_names.h"
#include "model/core/clock.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace cyc {

// "Print Months": how many months to print from the one shown, an optional note
// for every page and, for persons from the book, their names. OK hands the request to the
// chart window, which prints it at once; Cancel or a click on another window drops it.
class PrintMonthsDialog final : public QDialog {
    Q_OBJECT
  public:
    PrintMonthsDialog(AppState& state, const Clock& clock, const CalendarNames& names,
                      QWidget* chartWindow);

    // Opens afresh: no month chosen, no note, no names.
    void Open();

    // Who the default note names as the printer of the pages.
    static std::string UserName();

    // What OK would print now.
    const PrintRequest& Request() const { return request_; }

    // The month choices, 0 .. 3 for 1, 3, 6 and 12 months, and their captions.
    QRadioButton* MonthsOption(int index) const {
        return options_.at(static_cast<std::size_t>(index));
    }
    QLabel* MonthsLabel(int index) const {
        return optionLabels_.at(static_cast<std::size_t>(index));
    }
    QCheckBox* NoteCheck() const { return noteCheck_; }
    QCheckBox* NamesCheck() const { return namesCheck_; }
    QPlainTextEdit* NoteText() const { return note_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

  signals:
    // OK was pressed with this request.
    void confirmed(const cyc::PrintRequest& request);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int Px(double twips) const;
    void SetInsideHeight(double twips);
    void NoteChecked(bool checked);
    void NamesChecked(bool checked);
    void LimitNote();
    void Confirm();
    void Cancel();

    AppState& state_;
    const Clock& clock_;
    const CalendarNames& names_;
    QGroupBox* frame_ = nullptr;
    std::vector<QRadioButton*> options_;
    std::vector<QLabel*> optionLabels_;
    QLabel* twelveLabel_ = nullptr;
    QCheckBox* noteCheck_ = nullptr;
    QLabel* noteLabel_ = nullptr;
    QCheckBox* namesCheck_ = nullptr;
    QLabel* namesLabel_ = nullptr;
    QPlainTextEdit* note_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool closingByButton_ = false;
    PrintRequest request_;
};

}  // namespace cyc
