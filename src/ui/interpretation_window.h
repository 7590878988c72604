// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QDialog>
#include <QImage>
#include <QPointer>

#include "draw/canvas.h"
#include "model/commands/chart_port.h"
#include "model/core/app_state.h"
#include "model/core/calendar_names.h"

class QPlainTextEdit;
class QPushButton;

namespace cyc {

// The interpretation of a picked day: the days passed since the birthday and the
// rising (+) or falling (-) Physical, Emotional and Intellectual cycles, written on the
// window's surface, and the advice for that combination in a text box. The chart window
// stays disabled while it is open.
class InterpretationWindow final : public QDialog {
    Q_OBJECT

  public:
    // `chartWindow` is the window it sits on and disables through `port`.
    InterpretationWindow(AppState& state, ChartPort& port, const CalendarNames& names,
                         QWidget* chartWindow);

    // Shows the interpretation of the pick held in the state.
    void Open();
    bool IsOpen() const { return open_; }

    // What the window writes on its own surface; its kept picture is drawn with it.
    void DrawSurface(Canvas& canvas) const;
    const QImage& Surface() const { return surface_; }

    QPlainTextEdit* AdviceText() const { return text_; }
    QPushButton* CloseButton() const { return close_; }

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void BuildControls();
    void RedrawSurface();
    void CloseByButton();
    QRect TwipsRect(int x, int y, int width, int height) const;

    AppState& state_;
    ChartPort& port_;
    const CalendarNames& names_;
    QPointer<QWidget> chart_;
    DayPickRecord pick_{};  // the pick shown, kept for redrawing the surface
    QImage surface_;
    QPlainTextEdit* text_ = nullptr;
    QPushButton* close_ = nullptr;
    bool open_ = false;
    bool closingByButton_ = false;
};

}  // namespace cyc
