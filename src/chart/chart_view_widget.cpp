/*
 * Holds the chart's picture and a screen copy that is painted from. Presses, moves and resizes are
 * passed on as signals for others to handle. SetPicture replaces both images and schedules a
 * repaint; before any picture exists, paintEvent fills the area with the window colour.
 */
#include "chart/chart_view_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "canvas/qt_canvas.h"

namespace cyc {

ChartViewWidget::ChartViewWidget(QWidget* parent) : QWidget(parent) {
    setObjectName("ChartView");
    // The opaque attribute tells Qt the widget paints every pixel, so no background is cleared
    // first; mouse tracking delivers moves without a button held.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    setMouseTracking(true);
}

QImage ChartViewWidget::NewPicture() const { return NewPictureFor(*this); }

void ChartViewWidget::SetPicture(QImage picture) {
    // Replacing the pictures under an open painter frees the memory it is drawing on.
    Q_ASSERT_X(!screen_.paintingActive() && !picture_.paintingActive(), "ChartViewWidget::SetPicture",
               "a picture was replaced while it was being drawn on");
    picture_ = std::move(picture);
    // QImage shares its data until one copy is written to, so marks drawn on screen_ later leave
    // picture_ as it was.
    screen_ = picture_;
    update();
}

void ChartViewWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (screen_.isNull()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    painter.drawImage(QPointF(0, 0), screen_);
}

void ChartViewWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized();
}

void ChartViewWidget::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->button(), event->position());
}

void ChartViewWidget::mouseMoveEvent(QMouseEvent* event) { emit moved(event->position()); }

}  // namespace cyc
