/*
 * Holds the calendar's last picture and paints it unscaled at the top-left corner, so a repaint
 * needs no redraw. Resizes, presses and releases are passed on as signals, with positions in
 * widget coordinates.
 */
#include "views/calendar_view_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "canvas/qt_canvas.h"

namespace cyc {

CalendarViewWidget::CalendarViewWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CalendarView"));
    // The widget paints its whole area itself, so Qt skips erasing first; that is why a null
    // picture still gets a filled background.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

QImage CalendarViewWidget::NewPicture() const { return NewPictureFor(*this); }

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
