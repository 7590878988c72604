// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>

class QWidget;

namespace cyc {

// Message boxes and the beep, behind a seam so that window tests can answer them.
class MessagePresenter {
  public:
    virtual ~MessagePresenter() = default;
    virtual void Beep() = 0;
    virtual void ShowMessage(QWidget* parent, const std::string& title,
                             const std::string& text) = 0;
    virtual bool AskYesNo(QWidget* parent, const std::string& title, const std::string& text) = 0;
};

// The real thing: QMessageBox and the system beep.
class QtMessagePresenter final : public MessagePresenter {
  public:
    void Beep() override;
    void ShowMessage(QWidget* parent, const std::string& title, const std::string& text) override;
    bool AskYesNo(QWidget* parent, const std::string& title, const std::string& text) override;
};

}  // namespace cyc
