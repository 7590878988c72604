// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <QGuiApplication>
#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "cli/standard_streams.h"
#include "model/core/clock.h"
#include "platform/qt_data_folder.h"
#include "platform/qt_fonts.h"

namespace {

// Qt's own notes (a missing runtime folder and the like) are no business of a script
// reading our error line; only its real failures are passed on.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << "\n";
}

}  // namespace

// cyclarium-cli: the program's charts, calendars and critical days without a window.
// It draws with the program's own code on Qt's offscreen platform, so it needs no display.
int main(int argc, char** argv) {
    cyc::cli::GuardClosedStandardStreams();
    // The tool never shows a window, so it never asks for a display: whatever platform the
    // environment names (xcb without a DISPLAY would abort), it draws offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qInstallMessageHandler(QuietQtMessages);
    // The words are the tool's own: Qt is given none of them, so that -platform, -reverse
    // and the like are not quietly taken away as Qt's options.
    const std::vector<std::string> args(argv + 1, argv + argc);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    // Qt takes the user's locale for the C library. The tool writes for scripts: numbers
    // keep their point and the system's reasons for a failure stay English, whatever the
    // language.
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_MESSAGES, "C");
    // The same name as the window program, so that both find the same data folder.
    cyc::NameProgram();
    cyc::SubstituteClassicFonts();
    const cyc::SystemClock clock;
    return cyc::cli::RunCli(args, std::cout, std::cerr, clock, cyc::ProgramDataFiles());
}
