// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QDialog>
#include <filesystem>

class QPushButton;

namespace cyc {

// The About box: the program's name, version and purpose, with an OK button, and
// the folder that holds the settings and the birth date book (when it is given).
class AboutDialog : public QDialog {
    Q_OBJECT

  public:
    explicit AboutDialog(QWidget* parent = nullptr, const std::filesystem::path& filesFolder = {});

    // Centres the box on its parent window and shows it.
    void Open();

    // The version shown, as the build gives it.
    static QString Version();

    QPushButton* OkButton() const { return ok_; }

  private:
    QPushButton* ok_ = nullptr;
};

}  // namespace cyc
