// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "app/qt_program.h"

#include <QApplication>
#include <QTimer>
#include <iostream>
#include <memory>

#include "app/qt_days_ahead.h"
#include "mainwindow/chart_window.h"
#include "model/commands/message_presenter.h"
#include "model/core/app_state.h"
#include "model/core/clock.h"
#include "model/core/data_files.h"
#include "model/core/program_help.h"
#include "platform/qt_calendar_names.h"
#include "platform/qt_data_folder.h"
#include "platform/qt_fonts.h"
#include "platform/qt_translation.h"
#include "platform/qt_week_start.h"
#include "ui/splash_window.h"

namespace cyc {

int RunProgram(QApplication& app, const ProgramHooks& hooks) {
    NameProgram();
    // The windows speak the user's language; the command-line tool never gets here.
    InstallChosenLanguage();
    QApplication::setApplicationVersion(CYCLARIUM_VERSION);
    QApplication::setQuitOnLastWindowClosed(false);
    SubstituteClassicFonts();

    SystemClock clock;
    SystemCalendarNames names;
    QtMessagePresenter messages;
    AppState state;
    state.ChartMonth.Year = kNoChartYear;
    LoadWeekStart(state);
    // A start folder that was removed (or may not be looked into) is no reason to stop:
    // the data folder serves, and the user is told where the settings will go.
    const CurrentFolder startFolder = CurrentFolderOfProcess();
    const DataFiles files = ChooseDataFiles(startFolder, ProgramDataFolder());
    if (!startFolder.readable) std::cerr << UnreadableStartFolderNote(startFolder.problem, files);

    std::unique_ptr<ChartWindow> chart;
    const auto makeChart = [&] {
        chart = std::make_unique<ChartWindow>(state, clock, names, files.settings, messages);
        // Owned by the chart window.
        auto* ahead =
            new DaysAheadFeature(*chart, state, clock, names, files.settings.parent_path());
        chart->RefreshChartWindow();
        return ahead;
    };
    if (hooks.startInTray) {
        if (!makeChart()->StartInTray()) chart->show();
        return app.exec();
    }

    auto splash = std::make_unique<SplashWindow>();
    if (hooks.splashPainted) splash->SetFirstPaintHandler(hooks.splashPainted);

    QTimer splashTimer;
    splashTimer.setSingleShot(true);
    splashTimer.setInterval(2000);
    QObject::connect(&splashTimer, &QTimer::timeout, [&] {
        makeChart();
        splash->close();
        splash.reset();
        chart->show();
    });
    splash->ShowCentred();
    splashTimer.start();
    return app.exec();
}

}  // namespace cyc
