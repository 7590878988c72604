// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "model/commands/message_presenter.h"
#include "platform/qt_translation.h"

namespace cyc {
namespace {

// Messages are translated as a whole (the Qt-free layers mark them under "Message"); a
// message the translation does not know stays as it is.
// Messages join their parts with a carriage return, or a line feed and a carriage return,
// as they always have; a Qt label breaks lines at line feeds only.
QString DisplayText(const std::string& text) {
    QString shown = TranslatedText("Message", text);
    shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

// A short question makes a narrow box, and the window manager then cuts its title
// ("Exit B..."). Room for the title text, the window icon and the title bar's buttons.
void MakeRoomForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) return;
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    const int titleBarExtras = 8 * metrics.height();
    const int wanted = metrics.horizontalAdvance(box.windowTitle()) + titleBarExtras;
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

void QtMessagePresenter::Beep() {
    QApplication::beep();
}

void QtMessagePresenter::ShowMessage(QWidget* parent, const std::string& title,
                                     const std::string& text) {
    QMessageBox box(QMessageBox::Warning, TranslatedText("Message", title), DisplayText(text),
                    QMessageBox::Ok, parent);
    MakeRoomForTitle(box);
    box.exec();
}

bool QtMessagePresenter::AskYesNo(QWidget* parent, const std::string& title,
                                  const std::string& text) {
    QMessageBox box(QMessageBox::Question, TranslatedText("Message", title), DisplayText(text),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    MakeRoomForTitle(box);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace cyc
