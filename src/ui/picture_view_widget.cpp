// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "ui/picture_view_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qt_canvas.h"
#include "ui/widget_picture.h"

namespace cyc {

// The widget promises to cover every pixel itself, so Qt skips clearing its background before each
// paint; paintEvent fills whatever the picture leaves uncovered.
PictureViewWidget::PictureViewWidget(const QString& objectName, QWidget* parent) : QWidget(parent) {
    setObjectName(objectName);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

QImage PictureViewWidget::NewPicture() const {
    return NewPictureFor(*this);
}

void PictureViewWidget::SetPicture(QImage picture) {
    // No painter may be open on either image, because the assignment below would drop the data it
    // draws on.
    Q_ASSERT_X(!screen_.paintingActive() && !picture_.paintingActive(),
               "PictureViewWidget::SetPicture",
               "a picture was replaced while it was being drawn on");
    picture_ = std::move(picture);
    // Both images share one copy of the pixels until marks are drawn on Screen(); that first write
    // detaches the screen copy and leaves picture_ untouched.
    screen_ = picture_;
    update();
}

void PictureViewWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A picture kept from before a resize may not cover the whole widget.
    const QSizeF shown = screen_.isNull() ? QSizeF() : screen_.deviceIndependentSize();
    if (shown.width() < width() || shown.height() < height()) {
        painter.fillRect(rect(), background_ ? QBrush(*background_) : palette().window());
    }
    if (!screen_.isNull()) painter.drawImage(QPointF(0, 0), screen_);
}

void PictureViewWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized();
}

void PictureViewWidget::mousePressEvent(QMouseEvent* event) {
    // Positions are logical widget coordinates, the same units the picture's device-independent
    // size uses.
    emit pressed(event->button(), event->position());
}

void PictureViewWidget::mouseReleaseEvent(QMouseEvent* event) {
    emit released(event->button(), event->position());
}

void PictureViewWidget::mouseMoveEvent(QMouseEvent* event) {
    emit moved(event->position());
}

}  // namespace cyc
