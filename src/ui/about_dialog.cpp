// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "ui/about_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/app_icon_pictures.h"

#ifndef CYCLARIUM_VERSION
// Used only when the build does not define a version.
#define CYCLARIUM_VERSION "0.0.0"
#endif

#include "platform/qt_window_placement.h"

namespace cyc {
namespace {

constexpr int kIconSize = 64;

}  // namespace

// Name and version, description, note and the optional folder stack in one text column beside the
// icon, with the OK button below them.
AboutDialog::AboutDialog(QWidget* parent, const std::filesystem::path& filesFolder)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(tr("About Cyclarium"));
    setWindowIcon(AppIcon());
    // Modeless, so the main window stays usable while the box is open.
    setModal(false);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Icon"));
    // Rendered at the widget's device pixel ratio, so the icon stays sharp on high-density
    // screens.
    icon->setPixmap(AppIcon().pixmap(QSize(kIconSize, kIconSize), devicePixelRatioF()));
    icon->setFixedSize(kIconSize, kIconSize);
    icon->setAlignment(Qt::AlignCenter);

    auto* name = new QLabel(QStringLiteral("Cyclarium"), this);
    name->setObjectName(QStringLiteral("ProgramName"));
    QFont nameFont = name->font();
    // 1.8 times the inherited size: 9 points becomes 16.2.
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.8);
    nameFont.setBold(true);
    name->setFont(nameFont);

    auto* version = new QLabel(tr("Version ") + Version(), this);
    version->setObjectName(QStringLiteral("Version"));
    version->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Secondary text: a shade lighter than the rest, still easy to read.
    QPalette muted = version->palette();
    const QColor ink = muted.color(QPalette::WindowText);
    const QColor back = muted.color(QPalette::Window);
    // Two parts text to one part background in each channel: black text on white gives (0 + 255) /
    // 3 = 85.
    muted.setColor(QPalette::WindowText,
                   QColor((2 * ink.red() + back.red()) / 3, (2 * ink.green() + back.green()) / 3,
                          (2 * ink.blue() + back.blue()) / 3));
    version->setPalette(muted);

    auto* description =
        new QLabel(tr("Draws biorhythm charts for one or two persons: the physical, emotional, "
                      "intellectual and intuitional cycles of any month, with a calendar, a "
                      "whole-year view and searches for good and bad days."),
                   this);
    description->setObjectName(QStringLiteral("Description"));
    description->setWordWrap(true);
    // A fixed width makes the text wrap, so long translations grow the box downwards rather than
    // sideways.
    description->setFixedWidth(300);

    auto* note =
        new QLabel(tr("Biorhythms are offered for reflection and entertainment, not as medical "
                      "advice."),
                   this);
    note->setObjectName(QStringLiteral("Note"));
    note->setWordWrap(true);
    note->setFixedWidth(300);
    // Shares the version's lighter text colour.
    note->setPalette(muted);

    QLabel* files = nullptr;
    // An empty path builds no label, and files stays null, which the layout checks below.
    if (!filesFolder.empty()) {
        files = new QLabel(tr("Settings (wavedays.ini) and birth date book (birthdat.lst) are kept "
                              "in:\n") +
                               QString::fromStdString(filesFolder.string()),
                           this);
        files->setObjectName(QStringLiteral("FilesFolder"));
        files->setWordWrap(true);
        files->setFixedWidth(300);
        files->setTextInteractionFlags(Qt::TextSelectableByMouse);
        files->setPalette(muted);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    // Kept so that OkButton can return it.
    ok_ = ok;
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    // OK closes the box through accept.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* text = new QVBoxLayout;
    text->setSpacing(6);
    text->addWidget(name);
    text->addWidget(version);
    text->addSpacing(8);
    text->addWidget(description);
    text->addSpacing(4);
    text->addWidget(note);
    if (files) {
        text->addSpacing(4);
        text->addWidget(files);
    }

    auto* top = new QHBoxLayout;
    top->setSpacing(18);
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(text);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 20, 22, 16);
    layout->setSpacing(16);
    layout->addLayout(top);
    layout->addWidget(buttons);
    // The dialog takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// A compile-time string, so every call returns the same text.
QString AboutDialog::Version() {
    return QStringLiteral(CYCLARIUM_VERSION);
}

void AboutDialog::Open() {
    // Sizes the box first, so it is centred by its final size.
    adjustSize();
    ShowCentredOnOwner(this);
    // Brings a box that is already open to the front and gives it focus.
    raise();
    activateWindow();
}

}  // namespace cyc
