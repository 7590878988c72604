// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <optional>

namespace cyc {

// The inside of every window that shows a drawing (chart, calendar, year, reader page). It
// keeps the drawing's picture, so that covering and uncovering the window costs no redraw,
// and shows a screen copy of it on which passing marks (the chart's readout) may be
// written; the next picture removes them. Presses, releases, moves and resizes are
// reported the same way for every window.
//
// A painter may never be open on the pictures while a new picture arrives: replacing them
// would free the memory it draws on. Whatever a press starts that may redraw runs after its
// drawing is done.
class PictureViewWidget final : public QWidget {
    Q_OBJECT
  public:
    PictureViewWidget(const QString& objectName, QWidget* parent);

    // A fresh picture the size of the widget, at the screen's pixel ratio and logical DPI.
    QImage NewPicture() const;
    void SetPicture(QImage picture);
    const QImage& Picture() const { return picture_; }
    // What is on screen: the picture plus passing marks. Call update() after drawing.
    QImage& Screen() { return screen_; }
    const QImage& Screen() const { return screen_; }

    // What shows where no picture covers the widget; by default the palette's window colour.
    void SetBackground(QColor colour) { background_ = colour; }
    // Whether moves without a pressed button are reported.
    void ReportAllMoves(bool on) { setMouseTracking(on); }

  signals:
    void resized();
    void pressed(Qt::MouseButton button, QPointF position);
    void released(Qt::MouseButton button, QPointF position);
    void moved(QPointF position);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    QImage picture_;
    QImage screen_;
    std::optional<QColor> background_;
};

}  // namespace cyc
