// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "ui/reader_window.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <utility>

#include "draw/view_print_jobs.h"
#include "model/core/twips.h"
#include "platform/qt_canvas.h"
#include "platform/qt_fonts.h"
#include "platform/qt_printer_session.h"
#include "platform/qt_strings.h"
#include "platform/qt_translation.h"
#include "platform/qt_window_behaviour.h"
#include "platform/qt_window_placement.h"
#include "ui/picture_view_widget.h"

namespace cyc {

namespace {

constexpr int kInsideWidth = 6495;
constexpr int kInsideHeight = 4515;
constexpr int kButtonTop = 60;
constexpr int kPreviousLeft = 5160;
constexpr int kNextLeft = 5880;
constexpr int kButtonWidth = 555;
constexpr int kButtonHeight = 315;

// True when `widget` is `owner` or belongs to it, across window boundaries (a menu of the
// window is a window of its own whose parent chain leads back to it).
bool BelongsTo(const QWidget* widget, const QWidget* owner) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (w == owner) return true;
    }
    return false;
}

}  // namespace

ReaderWindow::ReaderWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    SubstituteClassicFonts();
    setObjectName(QStringLiteral("readerWindow"));
    setWindowTitle(tr("About Biorhythms"));
    SetHelpTopic(this, QStringLiteral("reader.html"));

    view_ = new PictureViewWidget(QStringLiteral("ReaderPage"), this);
    QPalette palette = view_->palette();
    palette.setColor(QPalette::Window, ToQColor(kReaderBackground));
    palette.setColor(QPalette::Button, ToQColor(kReaderBackground));
    view_->setPalette(palette);
    view_->setAutoFillBackground(true);
    view_->setFont(ToQFont(ReaderFont()));
    setCentralWidget(view_);

    BuildMenus();
    BuildButtons();
    ShowPage(1);

    connect(view_, &PictureViewWidget::resized, this, [this] { RedrawPage(); });
    const QRect inside = TwipsRect(0, 0, kInsideWidth, kInsideHeight);
    resize(inside.width(), inside.height() + menuBar()->sizeHint().height());
}

ReaderWindow::~ReaderWindow() = default;

QRect ReaderWindow::TwipsRect(int x, int y, int width, int height) const {
    return cyc::TwipsRect(*this, x, y, width, height);
}

void ReaderWindow::BuildMenus() {
    QMenu* pages = menuBar()->addMenu(tr("&About Biorhythms..."));
    pages->setObjectName(QStringLiteral("pagesMenu"));
    pages->menuAction()->setObjectName(QStringLiteral("pagesMenu"));
    actions_[static_cast<std::size_t>(ReaderAction::PagesMenu)] = pages->menuAction();
    for (const ReaderPage& page : ReaderPages()) {
        QAction* action = pages->addAction(TranslatedText("Reader", std::string(page.caption)));
        action->setObjectName(ToQString(page.actionName));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this,
                [this, number = page.number] { ShowPage(number); });
        pageActions_[static_cast<std::size_t>(page.number - 1)] = action;
    }

    QMenu* printMenu = menuBar()->addMenu(tr("&Print"));
    printMenu->setObjectName(QStringLiteral("printMenu"));
    printMenu->menuAction()->setObjectName(QStringLiteral("printMenu"));
    actions_[static_cast<std::size_t>(ReaderAction::PrintMenu)] = printMenu->menuAction();
    print_ = printMenu->addAction(tr("&Print"));
    print_->setObjectName(QStringLiteral("printAction"));
    actions_[static_cast<std::size_t>(ReaderAction::Print)] = print_;
    // The whole text goes to paper, whatever page is shown, and the reader closes.
    connect(print_, &QAction::triggered, this, [this] {
        if (printer_) printer_->Print(ReaderTextJob());
        close();
    });

    QAction* exit = menuBar()->addAction(tr("&Exit"));
    exit->setObjectName(QStringLiteral("exitAction"));
    actions_[static_cast<std::size_t>(ReaderAction::Exit)] = exit;
    connect(exit, &QAction::triggered, this, &QWidget::close);

    // Paging from the keyboard. Window shortcuts come before the buttons' own arrow-key
    // focus moves, so the keys page whichever control has the focus.
    auto* back = new QAction(this);
    back->setObjectName(QStringLiteral("previousPageKeys"));
    back->setShortcuts({QKeySequence(Qt::Key_PageUp), QKeySequence(Qt::Key_Left)});
    connect(back, &QAction::triggered, this, &ReaderWindow::ShowPreviousPage);
    addAction(back);
    auto* forward = new QAction(this);
    forward->setObjectName(QStringLiteral("nextPageKeys"));
    forward->setShortcuts({QKeySequence(Qt::Key_PageDown), QKeySequence(Qt::Key_Right)});
    connect(forward, &QAction::triggered, this, &ReaderWindow::ShowNextPage);
    addAction(forward);
}

void ReaderWindow::BuildButtons() {
    previous_ = new QPushButton(QStringLiteral("<<"), view_);
    previous_->setObjectName(QStringLiteral("previousButton"));
    previous_->setGeometry(TwipsRect(kPreviousLeft, kButtonTop, kButtonWidth, kButtonHeight));
    previous_->setToolTip(tr("Previous page"));
    connect(previous_, &QPushButton::clicked, this, &ReaderWindow::ShowPreviousPage);

    next_ = new QPushButton(QStringLiteral(">>"), view_);
    next_->setObjectName(QStringLiteral("nextButton"));
    next_->setGeometry(TwipsRect(kNextLeft, kButtonTop, kButtonWidth, kButtonHeight));
    next_->setToolTip(tr("Next page"));
    connect(next_, &QPushButton::clicked, this, &ReaderWindow::ShowNextPage);
}

void ReaderWindow::ShowPage(int page) {
    const ReaderControls controls = ReaderControlsFor(page);
    page_ = controls.page;
    previous_->setEnabled(controls.previousEnabled);
    next_->setEnabled(controls.nextEnabled);
    for (std::size_t i = 0; i < pageActions_.size(); ++i) {
        pageActions_[i]->setChecked(controls.checked[i]);
    }
    RedrawPage();
}

// The buttons move from the page whose menu item is checked, one page per press.
void ReaderWindow::ShowPreviousPage() {
    ShowPage(PreviousReaderPage(page_));
}

void ReaderWindow::ShowNextPage() {
    ShowPage(NextReaderPage(page_));
}

void ReaderWindow::RedrawPage() {
    if (view_->width() <= 0 || view_->height() <= 0) return;
    QImage picture = view_->NewPicture();
    {
        QtCanvas canvas(&picture, view_->width(), view_->height());
        DrawReaderPage(canvas, page_);
    }
    view_->SetPicture(std::move(picture));
}

void ReaderWindow::Open() {
    ShowCentredOnOwner(this);
    raise();
    activateWindow();
    ShowPage(1);
}

bool ReaderWindow::event(QEvent* event) {
    // A click on the chart window or any other window ends the reader. The decision waits
    // for the activation to settle: opening one of the reader's own menus may pass through
    // a deactivation on some platforms, and that must not close the window under the menu.
    if (event->type() == QEvent::WindowDeactivate && isVisible()) {
        QTimer::singleShot(0, this, &ReaderWindow::CloseUnlessStillOurs);
    }
    return QMainWindow::event(event);
}

void ReaderWindow::CloseUnlessStillOurs() {
    if (!isVisible()) return;
    if (BelongsTo(QApplication::activePopupWidget(), this)) return;
    if (BelongsTo(QApplication::activeWindow(), this)) return;
    // F1 opened the help about the reader: it stays open beside it.
    if (IsHelpWindow(QApplication::activeWindow())) {
        StayWhileHelpIsActive(this);
        return;
    }
    close();
}

}  // namespace cyc
