// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QObject>
#include <QString>
#include <Qt>
#include <functional>

#include "draw/look.h"

class QDialog;
class QWidget;

namespace cyc {

// The way out that the chart's modeless input dialogs share: the dialog closes without
// change as soon as another window is activated, and Escape (without modifiers) is its
// Cancel. Install once; the helper belongs to the dialog. `cancel` defaults to closing.
// Help is the exception: a dialog that loses activation to the help window (F1) stays
// open, and closes only when some other window of the program takes activation.
void CloseOnDeactivateOrEscape(QDialog* dialog, std::function<void()> cancel = {});

// The frame of the program's small windows (date dialogs, lists, the book, Print Months): a
// title and a close button, nothing to minimise or maximise them. Naming the close button
// matters: a window that names no button at all leaves an X11 window manager free to give
// it every button there is. Some window managers (Openbox) keep their minimise button
// whatever a window asks, which is why the windows the chart rests for also refuse to stay
// minimised.
Qt::WindowFlags SmallWindowFlags();

// For a window that holds the chart at rest while it is open: minimised by any means, it
// comes straight back, since the chart alone would give the user no way to reach it.
void KeepFromMinimising(QWidget* window);

// The look the program's small windows share: a light grey surface and bold 8.25 pt text in
// `fontFamily` (Arial unless the window is designed with another).
void ApplyClassicDialogLook(QWidget* window,
                            const QString& fontFamily = QString::fromLatin1(look::kSansFace));

// For a window that closes when another window takes activation, called when the help
// window has taken it: what the user typed stays while they read the help, and the window
// closes as usual as soon as a window other than itself or the help is activated.
void StayWhileHelpIsActive(QWidget* window);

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
