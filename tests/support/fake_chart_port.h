// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>
#include <vector>

#include "model/commands/chart_port.h"

namespace cyc::test {

// Records what the commands ask of the window.
class FakeChartPort final : public ChartPort {
  public:
    void RefreshChart() override { ++refreshes; }
    void OpenWindow(ChartWindowId window) override { opened.push_back(window); }
    void OpenDateBook(BookMode mode) override { bookModes.push_back(mode); }
    void OpenDateDialog(const DateRun& run) override { dateRuns.push_back(run); }
    void OpenStyleDialog(StyleTarget target) override { styleTargets.push_back(target); }
    void CalendarToToday() override { ++calendarsToToday; }
    Colour ChooseColour(Colour initial) override {
        colourDialogs.push_back(initial);
        return chosenColours.empty() ? initial : TakeChosenColour();
    }
    void SetPointer(PointerShape shape) override { pointer = shape; }
    void SetChartEnabled(bool enabled) override { chartEnabled = enabled; }
    void Beep() override { ++beeps; }
    void ShowMessage(const std::string& title, const std::string& text) override {
        messages.push_back(title + "|" + text);
    }
    bool AskYesNo(const std::string& title, const std::string& text) override {
        questions.push_back(title + "|" + text);
        return answerYes;
    }
    bool SetUpPrinter() override {
        ++printerSetUps;
        return setUpLandscape;
    }
    void UseChartPicture(PictureUse use) override { pictureUses.push_back(use); }
    void CloseProgram() override { ++closes; }

    Colour TakeChosenColour() {
        const Colour colour = chosenColours.front();
        chosenColours.erase(chosenColours.begin());
        return colour;
    }

    int refreshes = 0;
    int calendarsToToday = 0;
    // The runs the date dialog was opened with.
    std::vector<DateRun> dateRuns;
    // The targets the style dialog was opened for.
    std::vector<StyleTarget> styleTargets;
    int beeps = 0;
    int closes = 0;
    int printerSetUps = 0;
    // What the printer set-up dialog answers.
    bool setUpLandscape = false;
    std::vector<PictureUse> pictureUses;
    bool answerYes = false;
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::vector<ChartWindowId> opened;
    // The modes the birth date book was opened for.
    std::vector<BookMode> bookModes;
    // Colours the colour dialog answers with, in order; when empty it is cancelled.
    std::vector<Colour> chosenColours;
    std::vector<Colour> colourDialogs;
    PointerShape pointer = PointerShape::Arrow;
    bool chartEnabled = true;
};

}  // namespace cyc::test
