#include "app/qt_program.h"

#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "chart/chart_window.h"
#include "chart/message_presenter.h"
#include "core/app_state.h"
#include "core/clock.h"
#include "core/qt_calendar_names.h"
#include "core/qt_fonts.h"
#include "core/settings_file.h"
#include "app/splash_window.h"

namespace cyc {

int RunProgram(QApplication& app, const ProgramHooks& hooks) {
    QApplication::setApplicationName("Cyclarium");
    QApplication::setApplicationVersion(CYCLARIUM_VERSION);
    QApplication::setQuitOnLastWindowClosed(false);
    SubstituteClassicFonts();

    SystemClock clock;
    SystemCalendarNames names;
    QtMessagePresenter messages;
    AppState state;
    state.ChartMonth.Year = kNoChartYear;
    const std::filesystem::path settingsFile = SettingsFilePath(std::filesystem::current_path());

    auto splash = std::make_unique<SplashWindow>();
    if (hooks.splashPainted) splash->SetFirstPaintHandler(hooks.splashPainted);
    std::unique_ptr<ChartWindow> chart;

    QTimer splashTimer;
    splashTimer.setSingleShot(true);
    splashTimer.setInterval(2000);
    QObject::connect(&splashTimer, &QTimer::timeout, [&] {
        chart = std::make_unique<ChartWindow>(state, clock, names, settingsFile, messages);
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
