#include "views/calendar_view_widget.h"

#include <QMouseEvent>
#include <QPainter>

namespace cyc {

CalendarViewWidget::CalendarViewWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CalendarView"));
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

QImage CalendarViewWidget::NewPicture() const {
    const qreal ratio = devicePixelRatioF();
    QImage picture(qMax(1, qRound(width() * ratio)), qMax(1, qRound(height() * ratio)),
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    // Fonts on the picture must come out the size they have in the window.
    picture.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    picture.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    return picture;
}

void CalendarViewWidget::SetPicture(QImage picture) {
    picture_ = std::move(picture);
    update();
}

void CalendarViewWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (picture_.isNull()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    painter.drawImage(QPointF(0, 0), picture_);
}

void CalendarViewWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized();
}

void CalendarViewWidget::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->position());
}

void CalendarViewWidget::mouseReleaseEvent(QMouseEvent* event) {
    emit released(event->position());
}

}  // namespace cyc
