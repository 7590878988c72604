// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

// Makes the README's pictures from the real chart window, drawn offscreen with a fixed
// date, so that they can be made again on any machine:
//   cyclarium_snapshot OUTPUT_DIR
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <cstdio>
#include <filesystem>

#include "ui/days_ahead_window.h"
#include "app/qt_days_ahead.h"
#include "mainwindow/chart_window.h"
#include "model/commands/message_presenter.h"
#include "model/core/calendar_names.h"
#include "model/files/settings_file.h"
#include "model/commands/date_steps.h"

namespace {

// Enters dates as the date dialog does: birth moment(s), then the chart month.
void EnterDates(cyc::AppState& state, cyc::DateDialogMode mode,
                std::vector<cyc::DateValues> steps) {
    cyc::DateRun run = cyc::StartDateRun(state, false);
    for (const cyc::DateValues& values : steps) {
        if (const auto chosen = cyc::AnswerDateStep(run, mode, values)) {
            cyc::ShowChosenDates(state, mode, *chosen);
        }
    }
}

class SilentMessages final : public cyc::MessagePresenter {
  public:
    void Beep() override {}
    void ShowMessage(QWidget*, const std::string&, const std::string&) override {}
    bool AskYesNo(QWidget*, const std::string&, const std::string&) override { return false; }
};

bool Save(cyc::ChartWindow& window, const QString& path) {
    window.RefreshChartWindow();
    QApplication::processEvents();
    if (window.grab().save(path)) return true;
    std::fprintf(stderr, "cyclarium_snapshot: could not write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    QDir().mkpath(out);

    const cyc::FixedClock clock(cyc::Moment{2026, 12, 13, 15});
    const cyc::EnglishCalendarNames names;
    SilentMessages messages;
    cyc::AppState state;
    // No settings file: the pictures show the program's defaults.
    const auto settings =
        std::filesystem::temp_directory_path() / "cyclarium-snapshot-none" / "wavedays.ini";

    cyc::ChartWindow window(state, clock, names, settings, messages);
    window.SetQuitHandler([] {});
    window.RefreshChartWindow();
    window.show();

    EnterDates(state, cyc::DateDialogMode::Single, {{1964, 11, 18, 9}, {2026, 12, 1, 0}});
    if (!Save(window, out + "/chart-one-person.png")) return 1;

    window.resize(1280, 720);
    window.Commands().TwoPersons();
    EnterDates(state, cyc::DateDialogMode::Pair,
               {{1964, 11, 18, 9}, {1971, 4, 2, 20}, {2026, 12, 1, 0}});
    state.ZodiacOn = true;
    if (!Save(window, out + "/chart-two-persons.png")) return 1;

    // The days ahead of the two persons, from the fixed date, for 90 days.
    auto* ahead = new cyc::DaysAheadFeature(window, state, clock, names, settings.parent_path());
    ahead->OpenDaysAhead();
    ahead->Window()->Span()->setCurrentIndex(1);
    ahead->Window()->resize(760, 460);
    QApplication::processEvents();
    if (!ahead->Window()->grab().save(out + "/days-ahead.png")) {
        std::fprintf(stderr, "cyclarium_snapshot: cannot write %s\n",
                     qPrintable(out + "/days-ahead.png"));
        return 1;
    }
    return 0;
}
