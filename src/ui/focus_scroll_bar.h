// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QScrollBar>

namespace cyc {

// A scroll bar that shows when it has the keyboard focus, with the style's focus frame
// drawn just inside its edge; the plain bar looks the same with or without it in most
// styles, and the dialogs that use bars are driven by the keyboard.
class FocusScrollBar final : public QScrollBar {
  public:
    explicit FocusScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace cyc
