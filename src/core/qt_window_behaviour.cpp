/*
 * Two event-filter helpers, each parented to the window it watches. DialogWayOut closes a visible
 * dialog when it loses activation, and turns an unmodified Escape into the caller's cancel action
 * or a plain close. MinimumSizeSnap watches resize events and defers the snap through a zero-delay
 * timer, so it runs after the resize event has finished. Its snapping_ flag keeps the resize
 * caused by the snap itself from scheduling another one.
 */
#include "core/qt_window_behaviour.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include "core/qt_window_placement.h"

namespace cyc {
namespace {

class DialogWayOut final : public QObject {
  public:
    DialogWayOut(QDialog* dialog, std::function<void()> cancel)
        : QObject(dialog), dialog_(dialog), cancel_(std::move(cancel)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != dialog_) return false;
        // Returning true consumes the event; a dialog that is already hidden is left alone.
        if (event->type() == QEvent::WindowDeactivate && dialog_->isVisible()) {
            dialog_->close();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Escape follows the dialog's Cancel rules instead of the plain rejection
            // QDialog gives it.
            if (key->key() == Qt::Key_Escape && (key->modifiers() & ~Qt::KeypadModifier) == 0) {
                if (cancel_) {
                    cancel_();
                } else {
                    dialog_->close();
                }
                return true;
            }
        }
        return false;
    }

  private:
    QDialog* dialog_;
    std::function<void()> cancel_;
};

}  // namespace

void CloseOnDeactivateOrEscape(QDialog* dialog, std::function<void()> cancel) {
    // The filter's parent is the dialog, so Qt deletes it together with the dialog.
    dialog->installEventFilter(new DialogWayOut(dialog, std::move(cancel)));
}

MinimumSizeSnap::MinimumSizeSnap(QWidget* window, Twips minimum, Twips snap, bool leaveMaximized)
    : QObject(window),
      window_(window),
      minimum_(minimum),
      snap_(snap),
      leaveMaximized_(leaveMaximized) {
    window->installEventFilter(this);
}

void MinimumSizeSnap::SnapNow() {
    // The snapping_ check guards against re-entry while SnapUndersizedWindow is itself resizing
    // the window.
    if (window_->isMinimized() || (leaveMaximized_ && window_->isMaximized()) || snapping_) return;
    snapping_ = true;
    SnapUndersizedWindow(window_, minimum_.width, minimum_.height, snap_.width, snap_.height);
    snapping_ = false;
}

bool MinimumSizeSnap::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Resize && !window_->isMinimized() &&
        !snapping_) {
        // The timer is parented to this helper, so a snap still pending when the window is
        // destroyed is dropped.
        QTimer::singleShot(0, this, [this] { SnapNow(); });
    }
    return false;
}

}  // namespace cyc
