#include <QApplication>
#include <QMessageBox>

#include "chart/message_presenter.h"

namespace cyc {
namespace {

// Messages join their parts with a carriage return, or a line feed and a carriage return,
// as they always have; a Qt label breaks lines at line feeds only.
QString DisplayText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

}  // namespace

void QtMessagePresenter::Beep() { QApplication::beep(); }

void QtMessagePresenter::ShowMessage(QWidget* parent, const std::string& title, const std::string& text) {
    QMessageBox::warning(parent, QString::fromStdString(title), DisplayText(text),
                         QMessageBox::Ok);
}

bool QtMessagePresenter::AskYesNo(QWidget* parent, const std::string& title, const std::string& text) {
    return QMessageBox::question(parent, QString::fromStdString(title), DisplayText(text),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace cyc
