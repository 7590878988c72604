// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <functional>

class QApplication;

namespace cyc {

struct ProgramHooks {
    // Runs once the splash window has been painted for the first time.
    std::function<void()> splashPainted;
    // Starts without the splash and with the chart window hidden, in the system tray
    // (the chart window shows where the desktop has no tray).
    bool startInTray = false;
};

// The whole life of the program: splash, chart window, event loop, closing sequence.
int RunProgram(QApplication& app, const ProgramHooks& hooks = {});

}  // namespace cyc
