// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "app/qt_program.h"

#include <QApplication>
#include <QTimer>
#include <iostream>
#include <memory>

#include "app/splash_window.h"
#include "chart/chart_window.h"
#include "chart/message_presenter.h"
#include "core/app_state.h"
#include "core/clock.h"
#include "core/data_files.h"
#include "core/program_help.h"
#include "core/qt_calendar_names.h"
#include "core/qt_data_folder.h"
#include "core/qt_fonts.h"

namespace cyc {

int RunProgram(QApplication& app, const ProgramHooks& hooks) {
    NameProgram();
    QApplication::setApplicationVersion(CYCLARIUM_VERSION);
    QApplication::setQuitOnLastWindowClosed(false);
    SubstituteClassicFonts();

    SystemClock clock;
    SystemCalendarNames names;
    QtMessagePresenter messages;
    AppState state;
    state.ChartMonth.Year = kNoChartYear;
    // A start folder that was removed (or may not be looked into) is no reason to stop:
    // the data folder serves, and the user is told where the settings will go.
    const CurrentFolder startFolder = CurrentFolderOfProcess();
    const DataFiles files = ChooseDataFiles(startFolder, ProgramDataFolder());
    if (!startFolder.readable) std::cerr << UnreadableStartFolderNote(startFolder.problem, files);

    auto splash = std::make_unique<SplashWindow>();
    if (hooks.splashPainted) splash->SetFirstPaintHandler(hooks.splashPainted);
    std::unique_ptr<ChartWindow> chart;

    QTimer splashTimer;
    splashTimer.setSingleShot(true);
    splashTimer.setInterval(2000);
    QObject::connect(&splashTimer, &QTimer::timeout, [&] {
        chart = std::make_unique<ChartWindow>(state, clock, names, files.settings, messages);
        chart->RefreshChartWindow();
        splash->close();
        splash.reset();
        chart->show();
    });
    splash->ShowCentred();
    splashTimer.start();
    return app.exec();
}

}  // namespace cyc
