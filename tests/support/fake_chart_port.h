#pragma once

#include <string>
#include <vector>

#include "chart/chart_port.h"

namespace cyc::test {

// Records what the commands ask of the window.
class FakeChartPort final : public ChartPort {
public:
    void RefreshChart() override { ++refreshes; }
    void OpenDateDialog() override { ++dateDialogs; }
    void Beep() override { ++beeps; }
    void ShowMessage(const std::string& title, const std::string& text) override {
        messages.push_back(title + "|" + text);
    }
    bool AskYesNo(const std::string& title, const std::string& text) override {
        questions.push_back(title + "|" + text);
        return answerYes;
    }
    void CloseProgram() override { ++closes; }

    int refreshes = 0;
    int dateDialogs = 0;
    int beeps = 0;
    int closes = 0;
    bool answerYes = false;
    std::vector<std::string> messages;
    std::vector<std::string> questions;
};

}  // namespace cyc::test
