// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <memory>

#include "app/qt_days_ahead.h"
#include "mainwindow/chart_window.h"
#include "model/ahead/days_ahead.h"
#include "model/core/calendar_names.h"
#include "model/files/settings_file.h"
#include "support/menu_items.h"
#include "support/recorded_messages.h"
#include "support/scratch_folder.h"

namespace cyc::test {

// A chart window with the days ahead, the tray and the reminders joined to it, its data
// folder a scratch folder, its clock fixed, and the ending of the program counted.
class AheadTest : public ::testing::Test {
  protected:
    AheadTest() : clock(Moment{2026, 12, 13, 15}) {}

    ChartWindow& Open() {
        chart = std::make_unique<ChartWindow>(state, clock, names, SettingsFilePath(scratch.Path()),
                                              messages);
        chart->SetQuitHandler([this] { ++quits; });
        feature = new DaysAheadFeature(*chart, state, clock, names, scratch.Path());
        chart->RefreshChartWindow();
        chart->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(chart.get()));
        return *chart;
    }

    // The default first person, as the date dialog leaves a chart of `year`-`month`.
    void EnterFirstPerson(int year, int month) {
        state.FirstBirth = {1964, 11, 18, 9};
        SetBirthDates(state);
        SetChartMonth(state, year, month);
    }

    void Trigger(MenuItem item) {
        QAction* action = chart->Action(item);
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }

    AppState state;
    FixedClock clock;
    EnglishCalendarNames names;
    RecordedMessages messages;
    ScratchFolder scratch{"cyclarium-ahead-"};
    std::unique_ptr<ChartWindow> chart;
    DaysAheadFeature* feature = nullptr;  // owned by the chart window
    int quits = 0;
};

}  // namespace cyc::test
