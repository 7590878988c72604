// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "platform/qt_window_behaviour.h"

#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "draw/look.h"
#include "platform/qt_canvas.h"
#include "platform/qt_window_placement.h"

namespace cyc {
namespace {

constexpr const char* kHelpTopicProperty = "cycHelpTopic";
constexpr const char* kHelpWindowProperty = "cycHelpWindow";
constexpr const char* kHelpWaitProperty = "cycWaitsForHelp";

// Waits, for a window that closes when it loses activation, while the help window is the
// active one: the window closes as soon as a window other than itself or the help is
// activated.
// Waits, for a window that closes when it loses activation, while the help window is the
// active one: the window closes as soon as a window other than itself or the help is
// activated. The window is marked while it waits, so that it waits once.
class HelpWait final : public QObject {
  public:
    explicit HelpWait(QWidget* window) : QObject(window), window_(window) {
        window_->setProperty(kHelpWaitProperty, true);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
            QWidget* active = QApplication::activeWindow();
            if (active == nullptr || IsHelpWindow(active)) return;
            disconnect(qApp, nullptr, this, nullptr);
            window_->setProperty(kHelpWaitProperty, false);
            if (active != window_ && window_->isVisible()) window_->close();
            deleteLater();
        });
    }

  private:
    QWidget* window_;
};

class DialogWayOut final : public QObject {
  public:
    DialogWayOut(QDialog* dialog, std::function<void()> cancel)
        : QObject(dialog), dialog_(dialog), cancel_(std::move(cancel)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != dialog_) return false;
        if (event->type() == QEvent::WindowDeactivate && dialog_->isVisible()) {
            // The window taking activation is already the active one here.
            if (IsHelpWindow(QApplication::activeWindow())) {
                StayWhileHelpIsActive(dialog_);
                return false;
            }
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

class MinimiseRefusal final : public QObject {
  public:
    explicit MinimiseRefusal(QWidget* window) : QObject(window), window_(window) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::WindowStateChange &&
            window_->isMinimized()) {
            // Queued: the window system is still busy with the minimising.
            QTimer::singleShot(0, this, [this] {
                if (!window_->isVisible() || !window_->isMinimized()) return;
                window_->showNormal();
                window_->raise();
                window_->activateWindow();
            });
        }
        return false;
    }

  private:
    QWidget* window_;
};

}  // namespace

Qt::WindowFlags SmallWindowFlags() {
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::MSWindowsFixedSizeDialogHint;
}

void KeepFromMinimising(QWidget* window) {
    window->installEventFilter(new MinimiseRefusal(window));
}

void CloseOnDeactivateOrEscape(QDialog* dialog, std::function<void()> cancel) {
    dialog->installEventFilter(new DialogWayOut(dialog, std::move(cancel)));
}

void StayWhileHelpIsActive(QWidget* window) {
    if (window->property(kHelpWaitProperty).toBool()) return;
    new HelpWait(window);
}

void SetHelpTopic(QWidget* window, const QString& page) {
    window->setProperty(kHelpTopicProperty, page);
}

QString HelpTopic(const QWidget* window) {
    for (; window != nullptr; window = window->parentWidget()) {
        const QVariant topic = window->property(kHelpTopicProperty);
        if (topic.isValid()) return topic.toString();
        if (window->isWindow()) break;
    }
    return {};
}

void MarkAsHelpWindow(QWidget* window) {
    window->setProperty(kHelpWindowProperty, true);
}

bool IsHelpWindow(const QWidget* window) {
    return window != nullptr && window->property(kHelpWindowProperty).toBool();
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
    if (window_->isMinimized() || (leaveMaximized_ && window_->isMaximized()) || snapping_) return;
    snapping_ = true;
    SnapUndersizedWindow(window_, minimum_.width, minimum_.height, snap_.width, snap_.height);
    snapping_ = false;
}

bool MinimumSizeSnap::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Resize && !window_->isMinimized() &&
        !snapping_) {
        QTimer::singleShot(0, this, [this] { SnapNow(); });
    }
    return false;
}

void ApplyClassicDialogLook(QWidget* window, const QString& fontFamily) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, ToQColor(look::kDialogGrey));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    QFont font(fontFamily);
    font.setPointSizeF(look::kTextPoints);
    font.setBold(true);
    window->setFont(font);
}

}  // namespace cyc
