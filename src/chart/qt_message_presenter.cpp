#include <QApplication>
#include <QMessageBox>

#include "chart/message_presenter.h"

namespace cyc {

void QtMessagePresenter::Beep() { QApplication::beep(); }

void QtMessagePresenter::ShowMessage(QWidget* parent, const std::string& title, const std::string& text) {
    QMessageBox::warning(parent, QString::fromStdString(title), QString::fromStdString(text),
                         QMessageBox::Ok);
}

bool QtMessagePresenter::AskYesNo(QWidget* parent, const std::string& title, const std::string& text) {
    return QMessageBox::question(parent, QString::fromStdString(title), QString::fromStdString(text),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace cyc
