#pragma once

#include <QDialog>

namespace cyc {

// Form6, the About box: the program's name, version and purpose, with an OK button.
class AboutDialog : public QDialog {
    Q_OBJECT

  public:
    explicit AboutDialog(QWidget* parent = nullptr);

    // Centres the box on its parent window and shows it.
    void Open();

    // The version shown, as the build gives it.
    static QString Version();
};

}  // namespace cyc
