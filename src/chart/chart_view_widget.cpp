#include "chart/chart_view_widget.h"

#include <QMouseEvent>
#include <QPainter>

namespace cyc {

ChartViewWidget::ChartViewWidget(QWidget* parent) : QWidget(parent) {
    setObjectName("ChartView");
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    setMouseTracking(true);
}

QImage ChartViewWidget::NewPicture() const {
    const qreal ratio = devicePixelRatioF();
    QImage picture(qMax(1, qRound(width() * ratio)), qMax(1, qRound(height() * ratio)),
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    // Fonts on the picture must come out the size they have in the window.
    picture.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    picture.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    return picture;
}

void ChartViewWidget::SetPicture(QImage picture) {
    picture_ = std::move(picture);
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
