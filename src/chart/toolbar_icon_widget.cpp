/*
 * A toolbar button that paints its picture by index through PaintToolbarPicture and reports its
 * pressed state with pressedDown: true on a press, false on a release or double-click. Each
 * handler emits before passing the event to QAbstractButton, so the usual button signals still
 * follow.
 */
#include "chart/toolbar_icon_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "chart/toolbar_pictures.h"

namespace cyc {

ToolbarIconWidget::ToolbarIconWidget(int index, QWidget* parent) : QAbstractButton(parent), index_(index) {
    // Object names read "Image1(n)", with the icon's index as n; NoFocus keeps a click from taking
    // keyboard focus.
    setObjectName(QStringLiteral("Image1(%1)").arg(index));
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
}

void ToolbarIconWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    PaintToolbarPicture(painter, QRectF(rect()), index_);
}

void ToolbarIconWidget::mousePressEvent(QMouseEvent* event) {
    emit pressedDown(index_, true);
    QAbstractButton::mousePressEvent(event);
}

void ToolbarIconWidget::mouseReleaseEvent(QMouseEvent* event) {
    emit pressedDown(index_, false);
    QAbstractButton::mouseReleaseEvent(event);
}

void ToolbarIconWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    emit pressedDown(index_, false);
    QAbstractButton::mouseDoubleClickEvent(event);
}

}  // namespace cyc
