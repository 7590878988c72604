#pragma once

#include <QImage>
#include <QWidget>

namespace cyc {

// The chart window's client area. It keeps the picture of the chart, so that covering
// and uncovering the window costs no redraw, and shows a copy of it on which passing
// marks (the readout under the chart) are written; the next picture removes them.
class ChartViewWidget final : public QWidget {
    Q_OBJECT
public:
    explicit ChartViewWidget(QWidget* parent);

    // A fresh picture the size of the widget, at the screen's pixel ratio and logical DPI.
    QImage NewPicture() const;
    void SetPicture(QImage picture);
    const QImage& Picture() const { return picture_; }
    // What is on screen: the picture plus passing marks. Call update() after drawing.
    QImage& Screen() { return screen_; }
    const QImage& Screen() const { return screen_; }

signals:
    void resized();
    void pressed(Qt::MouseButton button, QPointF position);
    void moved(QPointF position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    QImage screen_;
};

}  // namespace cyc
