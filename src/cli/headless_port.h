// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>
#include <vector>

#include "model/commands/chart_port.h"

namespace cyc::cli {

// The chart window's port without a window: the commands run exactly as they do in the
// program, and whatever they would show is kept for the caller.
class HeadlessPort final : public ChartPort {
  public:
    void RefreshChart() override {}
    void Beep() override {}
    void ShowMessage(const std::string&, const std::string& text) override {
        messages.push_back(text);
    }
    void OpenWindow(ChartWindowId window) override { opened.push_back(window); }
    void OpenDateBook(BookMode) override {}
    void OpenDateDialog(const DateRun&) override {}
    void OpenStyleDialog(StyleTarget) override {}
    void CalendarToToday() override {}
    Colour ChooseColour(Colour initial) override { return initial; }
    void SetPointer(PointerShape) override {}
    void SetChartEnabled(bool) override {}
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
    bool SetUpPrinter() override { return false; }
    void UseChartPicture(PictureUse) override {}
    void CloseProgram() override {}

    std::vector<std::string> messages;
    std::vector<ChartWindowId> opened;
};

}  // namespace cyc::cli
