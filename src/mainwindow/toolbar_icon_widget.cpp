// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "mainwindow/toolbar_icon_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/toolbar_pictures.h"

namespace cyc {
namespace {

constexpr double kRestingOpacity = 0.35;

}  // namespace

ToolbarIconWidget::ToolbarIconWidget(int index, QWidget* parent)
    : QAbstractButton(parent), index_(index) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
}

void ToolbarIconWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // An icon whose menu item rests is drawn faded; one that rests only because the whole
    // window does (while a day list is open) keeps its look.
    if (testAttribute(Qt::WA_ForceDisabled)) painter.setOpacity(kRestingOpacity);
    PaintToolbarPicture(painter, QRectF(rect()), index_);
}

QRect ToolbarIconWidget::PlaceOnScreen() const {
    return {mapToGlobal(QPoint(0, 0)), size()};
}

bool ToolbarIconWidget::hitButton(const QPoint& position) const {
    const QPoint onScreen = mapToGlobal(position);
    return PlaceOnScreen().contains(onScreen) || pressedAt_.contains(onScreen);
}

void ToolbarIconWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressedAt_ = PlaceOnScreen();
    emit pressedDown(index_, true);
    QAbstractButton::mousePressEvent(event);
}

void ToolbarIconWidget::mouseReleaseEvent(QMouseEvent* event) {
    // Judged while the icon still stands where the release found it, then put back.
    QAbstractButton::mouseReleaseEvent(event);
    pressedAt_ = QRect();
    emit pressedDown(index_, false);
}

void ToolbarIconWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    pressedAt_ = QRect();
    emit pressedDown(index_, false);
    QAbstractButton::mouseDoubleClickEvent(event);
}

}  // namespace cyc
