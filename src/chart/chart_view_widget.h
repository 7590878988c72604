#pragma once

#include <QImage>
#include <QWidget>

namespace cyc {

// The chart window's client area: shows the kept picture of the chart, so that covering
// and uncovering the window costs no redraw.
class ChartViewWidget final : public QWidget {
    Q_OBJECT
public:
    explicit ChartViewWidget(QWidget* parent);

    // A fresh picture the size of the widget, at the screen's pixel ratio and logical DPI.
    QImage NewPicture() const;
    void SetPicture(QImage picture);
    const QImage& Picture() const { return picture_; }

signals:
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage picture_;
};

}  // namespace cyc
