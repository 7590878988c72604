// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/qt_program.h"

// Starts the program exactly as the real one does and ends the process as soon as the
// splash window has been painted, so that the start-up benchmark can time the whole way.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    cyc::ProgramHooks hooks;
    hooks.splashPainted = [] {
        std::fflush(stdout);
        std::_Exit(0);
    };
    return cyc::RunProgram(app, hooks);
}
