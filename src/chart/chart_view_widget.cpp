#include "chart/chart_view_widget.h"

#include <QPainter>

namespace cyc {

ChartViewWidget::ChartViewWidget(QWidget* parent) : QWidget(parent) {
    setObjectName("ChartView");
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

QImage ChartViewWidget::NewPicture() const {
    const qreal ratio = devicePixelRatioF();
    QImage picture(qMax(1, qRound(width() * ratio)), qMax(1, qRound(height() * ratio)),
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    // Fonts on the picture must come out the size they have in the window.
    const double dotsPerMeter = logicalDpiX() / 0.0254;
    picture.setDotsPerMeterX(qRound(dotsPerMeter));
    picture.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    return picture;
}

void ChartViewWidget::SetPicture(QImage picture) {
    picture_ = std::move(picture);
    update();
}

void ChartViewWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (picture_.isNull()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    painter.drawImage(QPointF(0, 0), picture_);
}

void ChartViewWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized();
}

}  // namespace cyc
