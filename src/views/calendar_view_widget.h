#pragma once

#include <QImage>
#include <QWidget>

namespace cyc {

// The calendar window's inside: it keeps the calendar's picture, so covering the window
// costs no redraw, and reports presses and releases for the moon pictures. The choosers
// and the moon pictures are its children and lie on top of the picture.
class CalendarViewWidget final : public QWidget {
    Q_OBJECT
  public:
    explicit CalendarViewWidget(QWidget* parent);

    // A fresh picture the size of the widget, at the screen's pixel ratio and logical DPI.
    QImage NewPicture() const;
    void SetPicture(QImage picture);
    const QImage& Picture() const { return picture_; }

  signals:
    void resized();
    void pressed(QPointF position);
    void released(QPointF position);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QImage picture_;
};

}  // namespace cyc
