/*
 * Places a window at the centre of its owner's frame, or of its screen's available area when it
 * has no parent, measuring by frame sizes so borders count. Showing re-centres once more if the
 * frame size changed on show.
 */
#include "core/qt_window_placement.h"

#include <QScreen>
#include <QWidget>

namespace cyc {

void CentreOnOwner(QWidget* window) {
    QRect around;
    if (QWidget* owner = window->parentWidget()) {
        around = owner->window()->frameGeometry();
    } else if (QScreen* screen = window->screen()) {
        around = screen->availableGeometry();
    } else {
        return;
    }
    const QSize outer = window->frameGeometry().size();
    window->move(around.left() + around.width() / 2 - outer.width() / 2,
                 around.top() + around.height() / 2 - outer.height() / 2);
}

void ShowCentredOnOwner(QWidget* window) {
    CentreOnOwner(window);
    const QSize outerBefore = window->frameGeometry().size();
    window->show();
    if (window->frameGeometry().size() != outerBefore) CentreOnOwner(window);
}

}  // namespace cyc
