// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QWidget>
#include <functional>

namespace cyc {

// The splash window: a framed picture shown while the program starts.
class SplashWindow final : public QWidget {
    Q_OBJECT
  public:
    explicit SplashWindow(QWidget* parent = nullptr);
    void ShowCentred();
    // Called once, after the first paint.
    void SetFirstPaintHandler(std::function<void()> handler) { firstPaint_ = std::move(handler); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::function<void()> firstPaint_;
};

}  // namespace cyc
