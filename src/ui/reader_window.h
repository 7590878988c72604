// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QMainWindow>
#include <array>

#include "draw/reader_text.h"

class QAction;
class QMenu;
class QPushButton;

namespace cyc {

// The reader's menus and menu items other than the pages'.
enum class ReaderAction { PagesMenu, PrintMenu, Print, Exit, Count };

class PictureViewWidget;
class PrinterSession;

// "About Biorhythms": five pages of text about biorhythms, paged with the menu, the
// "<<" and ">>" buttons or the keyboard. The page is drawn into a kept image, so covering
// the window costs no redraw. Like the program's small dialogs it closes as soon as the
// user turns to another window.
class ReaderWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit ReaderWindow(QWidget* parent = nullptr);
    ~ReaderWindow() override;

    // Centres the window on its parent window, shows it and shows page 1.
    void Open();
    // The session's printer, which Print uses; without one the Print items do nothing.
    void SetPrinter(PrinterSession* printer) { printer_ = printer; }

    // Shows page `page` (1..5; others are taken as the nearest page).
    void ShowPage(int page);
    int Page() const { return page_; }

    void ShowPreviousPage();
    void ShowNextPage();

    // A menu item; for a menu, the action that opens it.
    QAction* Action(ReaderAction action) const {
        return actions_[static_cast<std::size_t>(action)];
    }
    // The menu item that shows page `page` (1..5).
    QAction* PageAction(int page) const {
        return pageActions_[static_cast<std::size_t>(ClampReaderPage(page) - 1)];
    }
    QPushButton* PreviousButton() const { return previous_; }
    QPushButton* NextButton() const { return next_; }

  protected:
    bool event(QEvent* event) override;

  private:
    void BuildMenus();
    void BuildButtons();
    void RedrawPage();
    void CloseUnlessStillOurs();
    QRect TwipsRect(int x, int y, int width, int height) const;

    PictureViewWidget* view_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    std::array<QAction*, kReaderPageCount> pageActions_{};
    std::array<QAction*, static_cast<std::size_t>(ReaderAction::Count)> actions_{};
    QAction* print_ = nullptr;
    int page_ = 1;
    PrinterSession* printer_ = nullptr;
};

}  // namespace cyc
