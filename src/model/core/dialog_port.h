// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>

namespace cyc {

// What a dialog needs from the window that opened it: a redraw of the chart once the
// dialog has stored its result, and the beep and message box for a warning.
class DialogPort {
  public:
    virtual ~DialogPort() = default;
    // Redraws the chart and reapplies the menu rules.
    virtual void RefreshChart() = 0;
    virtual void Beep() = 0;
    // A message box with an OK button only.
    virtual void ShowMessage(const std::string& title, const std::string& text) = 0;
};

}  // namespace cyc
