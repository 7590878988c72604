#pragma once

#include <string>

namespace cyc {

// What the chart window's commands need from the outside world. The chart window
// implements it with Qt; tests use a fake that records what was asked.
class ChartPort {
public:
    virtual ~ChartPort() = default;
    // Redraws the chart and reapplies the menu rules.
    virtual void RefreshChart() = 0;
    // Opens the date dialog of the current person mode at the step held in the state.
    virtual void OpenDateDialog() = 0;
    virtual void Beep() = 0;
    // A message box with an OK button only.
    virtual void ShowMessage(const std::string& title, const std::string& text) = 0;
    // A message box with Yes and No buttons; true for Yes.
    virtual bool AskYesNo(const std::string& title, const std::string& text) = 0;
    // Runs the closing sequence and ends the program.
    virtual void CloseProgram() = 0;
};

}  // namespace cyc
