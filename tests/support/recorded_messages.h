// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>
#include <vector>

#include "model/commands/message_presenter.h"

namespace cyc::test {

// Stands in for the message boxes and the beep: records what the windows say and asks, and
// answers every question with `answerYes`.
class RecordedMessages final : public MessagePresenter {
  public:
    void Beep() override { ++beeps; }
    void ShowMessage(QWidget*, const std::string& title, const std::string& text) override {
        shown.push_back(title + "|" + text);
    }
    bool AskYesNo(QWidget*, const std::string& title, const std::string& text) override {
        asked.push_back(title + "|" + text);
        return answerYes;
    }
    // Everything shown, one message a line, for failure output.
    std::string AllShown() const {
        std::string all;
        for (const std::string& message : shown) all += message + "\n";
        return all;
    }

    int beeps = 0;
    bool answerYes = false;
    std::vector<std::string> shown;
    std::vector<std::string> asked;
};

}  // namespace cyc::test
