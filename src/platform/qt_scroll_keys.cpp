// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <QKeyEvent>
#include <QScrollBar>

#include "model/commands/scroll_keys.h"

namespace cyc {

// Filters events for scroll bars. It returns true when a key press was used up, and false lets the
// event go on as usual. Objects that are not QScrollBar, and events other than key presses, are
// left alone.
bool MoveScrollBarByKey(QObject* watched, QEvent* event) {
    auto* bar = qobject_cast<QScrollBar*>(watched);
    if (bar == nullptr || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Any modifier except the keypad one, such as Shift or Ctrl, leaves the key to others. The
    // keypad's arrows, Page and Home keys still work.
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            action = QAbstractSlider::SliderSingleStepSub;
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            action = QAbstractSlider::SliderSingleStepAdd;
            break;
        case Qt::Key_PageUp:
            action = QAbstractSlider::SliderPageStepSub;
            break;
        case Qt::Key_PageDown:
            action = QAbstractSlider::SliderPageStepAdd;
            break;
        case Qt::Key_Home:
            action = QAbstractSlider::SliderToMinimum;
            break;
        case Qt::Key_End:
            action = QAbstractSlider::SliderToMaximum;
            break;
        // Every other key returns false, so the scroll bar's own handling still gets it.
        default:
            return false;
    }
    bar->triggerAction(action);
    return true;
}

}  // namespace cyc
