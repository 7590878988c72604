// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace cyc {

// The way out that the chart's modeless input dialogs share: the dialog closes without
// change as soon as another window is activated, and Escape (without modifiers) is its
// Cancel. Install once; the helper belongs to the dialog. `cancel` defaults to closing.
// Help is the exception: a dialog that loses activation to the help window (F1) stays
// open, and closes only when some other window of the program takes activation.
void CloseOnDeactivateOrEscape(QDialog* dialog, std::function<void()> cancel = {});

// The look the program's small windows share: a light grey surface and bold 8.25 pt text in
// `fontFamily` (Arial unless the window is designed with another).
void ApplyClassicDialogLook(QWidget* window, const QString& fontFamily = QStringLiteral("Arial"));

// The help page (such as "dates.html") that F1 opens over `window`.
void SetHelpTopic(QWidget* window, const QString& page);
// The help page of `window`, or of the window it belongs to; empty when none is set.
QString HelpTopic(const QWidget* window);
// Marks the help window, which dialogs stay open for.
void MarkAsHelpWindow(QWidget* window);
bool IsHelpWindow(const QWidget* window);

// Keeps a sizable window at least at its minimum size (in twips): made smaller than that
// in a direction, it grows to its snap size in that direction once the resize has settled,
// so a window manager still dragging the frame is not fought inside its own event. The
// helper belongs to the window.
class MinimumSizeSnap final : public QObject {
  public:
    struct Twips {
        double width;
        double height;
    };
    // `leaveMaximized`: a maximized window keeps the size the screen gives it.
    MinimumSizeSnap(QWidget* window, Twips minimum, Twips snap, bool leaveMaximized = false);

    // Snaps at once (the chart's refresh does so before it draws).
    void SnapNow();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    Twips minimum_;
    Twips snap_;
    bool leaveMaximized_;
    bool snapping_ = false;
};

}  // namespace cyc
