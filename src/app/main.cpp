// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <QApplication>
#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "app/qt_program.h"
#include "model/core/program_help.h"
#include "platform/qt_data_folder.h"

int main(int argc, char** argv) {
    // Help and version need no display, so they are answered before Qt looks for one.
    const std::vector<std::string> words(argv + 1, argv + argc);
    switch (cyc::ReadProgramRequest(words)) {
        case cyc::ProgramRequest::Help:
            cyc::NameProgram();
            std::cout << cyc::ProgramHelpText(cyc::ProgramDataFiles());
            return 0;
        case cyc::ProgramRequest::Version:
            std::cout << "cyclarium " << CYCLARIUM_VERSION << "\n";
            return 0;
        case cyc::ProgramRequest::Run:
            break;
    }
    QApplication app(argc, argv);
    // Qt takes the user's locale for the C library; the numbers the program writes (the
    // exported values, the cycle lengths it reads back) keep their point whatever the
    // language.
    std::setlocale(LC_NUMERIC, "C");
    // Qt has taken its own options out by now; what is left is nobody's.
    QStringList rest = QApplication::arguments().mid(1);
    cyc::ProgramHooks hooks;
    hooks.startInTray = rest.removeAll(QStringLiteral("--tray")) > 0;
    if (!rest.isEmpty()) {
        std::cerr << "cyclarium: unknown option '" << rest.first().toStdString()
                  << "'; try cyclarium --help\n";
        return 2;
    }
    return cyc::RunProgram(app, hooks);
}
