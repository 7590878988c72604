// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "mainwindow/chart_window.h"
#include "model/core/calendar_names.h"
#include "model/core/clock.h"
#include "model/core/cycle_math.h"
#include "model/files/settings_file.h"
#include "support/recorded_messages.h"
#include "support/scratch_folder.h"

namespace cyc::test {

// A real chart window with a fixed clock (2026-12-13, 15 h), a scratch data folder and
// recorded messages, opened on November 2024 for the default person.
class ChartWindowTest : public ::testing::Test {
  protected:
    explicit ChartWindowTest(const std::string& scratchPrefix)
        : clock(Moment{2026, 12, 13, 15}), scratch(scratchPrefix) {}

    // Opens the window; `prepare` then changes the state, and `beforeShow` the window, before
    // it is shown and drawn again.
    ChartWindow& OpenChart(const std::function<void(AppState&)>& prepare,
                           const std::function<void(ChartWindow&)>& beforeShow) {
        window = std::make_unique<ChartWindow>(state, clock, names,
                                               SettingsFilePath(scratch.Path()), messages);
        window->SetQuitHandler([] {});
        window->RefreshChartWindow();
        state.FirstBirthEntered = true;
        SetChartMonth(state, 2024, 11);
        if (prepare) prepare(state);
        if (beforeShow) beforeShow(*window);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->RefreshChartWindow();
        return *window;
    }

    // The child widget of `parent` with the object name `name`; a test fails without it.
    template <typename T>
    T* Child(QWidget& parent, const char* name) {
        T* child = parent.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    AppState state;
    FixedClock clock;
    EnglishCalendarNames names;
    RecordedMessages messages;
    ScratchFolder scratch;
    std::unique_ptr<ChartWindow> window;
};

}  // namespace cyc::test
