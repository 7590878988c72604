// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QAbstractButton>

namespace cyc {

// One picture icon of the chart window's toolbar. Pressing it moves it down a little,
// as a pressed key would; releasing puts it back. Its place is set by the chart window.
// The move grows with the window, so a press counts where the icon stood when it was
// pressed as well as where it stands now: on a maximised window the icon moves further than
// the pointer's distance from its top edge, and the release would otherwise miss it.
class ToolbarIconWidget final : public QAbstractButton {
    Q_OBJECT
  public:
    ToolbarIconWidget(int index, QWidget* parent);
    int Index() const { return index_; }

  signals:
    void pressedDown(int index, bool down);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool hitButton(const QPoint& position) const override;

  private:
    QRect PlaceOnScreen() const;

    int index_;
    // Where the icon stood on the screen when the left button went down on it; empty when
    // no press is under way.
    QRect pressedAt_;
};

}  // namespace cyc
