// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QMainWindow>
#include <QString>
#include <vector>

class QAction;
class QListWidget;
class QTextBrowser;

namespace cyc {

// One page of the bundled help, in the order of the contents list.
struct HelpPage {
    QString file;   // e.g. "index.html", under the resource folder ":/help"
    QString title;  // as the contents list shows it
};

// "Cyclarium Help": the user's guide to every window of the program, a browser over the
// HTML pages bundled with the program, with a contents list and Back, Forward and Home.
// The program's closing sequence finds the window by this exact title.
class HelpWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit HelpWindow(QWidget* parent = nullptr);
    ~HelpWindow() override;

    // Shows the window at `page` (a file name such as "calendar.html", optionally with an
    // "#anchor"); an unknown page opens the start page instead.
    void OpenAt(const QString& page = QStringLiteral("index.html"));

    // The file name of the page on show, without folder or anchor.
    QString CurrentPage() const;
    QTextBrowser* Browser() const { return browser_; }
    QListWidget* Contents() const { return contents_; }
    QAction* BackAction() const { return back_; }
    QAction* ForwardAction() const { return forward_; }
    QAction* HomeAction() const { return home_; }

    static const std::vector<HelpPage>& Pages();
    // Where the pages live, for QFile and for URLs.
    static QString ResourceFolder() { return QStringLiteral(":/help"); }
    static QUrl PageUrl(const QString& page);

  private:
    void BuildToolBar();
    void SyncContents(const QString& file);

    QTextBrowser* browser_ = nullptr;
    QListWidget* contents_ = nullptr;
    QAction* back_ = nullptr;
    QAction* forward_ = nullptr;
    QAction* home_ = nullptr;
    bool placed_ = false;
};

}  // namespace cyc
