// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <QGuiApplication>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "cli/standard_streams.h"
#include "core/clock.h"
#include "core/qt_data_folder.h"
#include "core/qt_fonts.h"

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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietQtMessages);
    QGuiApplication app(argc, argv);
    // The same name as the window program, so that both find the same data folder.
    cyc::NameProgram();
    cyc::SubstituteClassicFonts();
    std::vector<std::string> args(argv + 1, argv + argc);
    const cyc::SystemClock clock;
    return cyc::cli::RunCli(args, std::cout, std::cerr, clock, cyc::ProgramDataFiles());
}
