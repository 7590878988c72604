// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "ui/help_window.h"

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <algorithm>

#include "platform/app_icon_pictures.h"

// The pages are compiled into the static ui library, whose resource initialiser the linker
// would drop unless something refers to it. Q_INIT_RESOURCE must be used outside any
// namespace.
static void InitHelpResources() {
    // The static local runs its initialiser once, so Q_INIT_RESOURCE is called at most once
    // however many help windows are made.
    static const bool done = [] {
        Q_INIT_RESOURCE(help);
        return true;
    }();
    (void)done;
}

#include "platform/qt_translation.h"
#include "platform/qt_window_behaviour.h"
#include "platform/qt_window_placement.h"

namespace cyc {
namespace {

// The window's first size; the width grows by whatever the contents list needs beyond
// kContentsWidth.
constexpr int kDefaultWidth = 760;
constexpr int kDefaultHeight = 600;
constexpr int kContentsWidth = 210;

// Used by Home, by the first load and by OpenAt for any page it does not know.
const QString kStartPage = QStringLiteral("index.html");

// QUrl's fileName is the last segment of the path, without its fragment, so
// "qrc:/help/de/chart.html#keys" gives "chart.html" and a translated page matches its English
// contents entry.
QString FileOf(const QUrl& url) {
    return url.fileName();
}

// The styles offer no "home" picture that reads as one (Fusion's is a folder), so draw a
// small house in the manner of the style's round arrow buttons.
QIcon HomeIcon(const QIcon& likeThis) {
    // One pixmap at each of four sizes, so the icon is drawn at the needed size rather than
    // scaled.
    QIcon icon;
    for (const int size : {16, 24, 32, 48}) {
        QPixmap picture(size, size);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing, true);
        // Take the disc colour from the style's own arrow so the three buttons match.
        const QImage sample = likeThis.pixmap(size, size).toImage();
        // Samples the arrow icon at the middle of its top fifth, which for 16 pixels is (8, 3),
        // inside its disc.
        QColor disc = sample.isNull() ? QColor() : sample.pixelColor(size / 2, size / 5);
        // A colour that is missing or too transparent to read (alpha under 200) gives way to a
        // fixed green.
        if (!disc.isValid() || disc.alpha() < 200) disc = QColor(0x3f, 0x8f, 0x3a);
        p.setPen(QPen(disc.darker(125), size / 16.0));
        p.setBrush(disc);
        const double inset = size / 16.0;
        p.drawEllipse(QRectF(inset, inset, size - 2 * inset, size - 2 * inset));
        // The house is laid out on a 16-unit grid scaled to the size; at 32 pixels u is 2 and the
        // roof peak sits at (16, 7.2). The outline runs from the peak down the eaves and walls,
        // with a door cut out of the bottom edge.
        const double u = size / 16.0;
        QPainterPath house;
        house.moveTo(8 * u, 3.6 * u);
        house.lineTo(12.6 * u, 7.9 * u);
        house.lineTo(11.2 * u, 7.9 * u);
        house.lineTo(11.2 * u, 12 * u);
        house.lineTo(9.1 * u, 12 * u);
        house.lineTo(9.1 * u, 9.4 * u);
        house.lineTo(6.9 * u, 9.4 * u);
        house.lineTo(6.9 * u, 12 * u);
        house.lineTo(4.8 * u, 12 * u);
        house.lineTo(4.8 * u, 7.9 * u);
        house.lineTo(3.4 * u, 7.9 * u);
        house.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(house);
        p.end();
        icon.addPixmap(picture);
    }
    return icon;
}

}  // namespace

// Built once. The titles are only marked for translation here, and the constructor translates them
// with tr when it fills the contents list.
const std::vector<HelpPage>& HelpWindow::Pages() {
    static const std::vector<HelpPage> pages{
        {QStringLiteral("index.html"), QStringLiteral(QT_TR_NOOP("Welcome to Cyclarium"))},
        {QStringLiteral("chart.html"), QStringLiteral(QT_TR_NOOP("The chart window"))},
        {QStringLiteral("dates.html"), QStringLiteral(QT_TR_NOOP("Entering dates"))},
        {QStringLiteral("two_persons.html"),
         QStringLiteral(QT_TR_NOOP("Two persons and compatibility"))},
        {QStringLiteral("cycles.html"), QStringLiteral(QT_TR_NOOP("Cycles to show"))},
        {QStringLiteral("adjust_cycles.html"), QStringLiteral(QT_TR_NOOP("Adjusting the cycles"))},
        {QStringLiteral("colours.html"),
         QStringLiteral(QT_TR_NOOP("Colours, line styles and grid"))},
        {QStringLiteral("calendar.html"),
         QStringLiteral(QT_TR_NOOP("Month calendar and moon phase"))},
        {QStringLiteral("year.html"), QStringLiteral(QT_TR_NOOP("The entire year"))},
        {QStringLiteral("find_days.html"),
         QStringLiteral(QT_TR_NOOP("Good, bad and similar days"))},
        {QStringLiteral("days_ahead.html"), QStringLiteral(QT_TR_NOOP("Days ahead and reminders"))},
        {QStringLiteral("interpretations.html"), QStringLiteral(QT_TR_NOOP("Interpretations"))},
        {QStringLiteral("datebook.html"), QStringLiteral(QT_TR_NOOP("The birth date book"))},
        {QStringLiteral("printing.html"),
         QStringLiteral(QT_TR_NOOP("Printing, copying and exporting"))},
        {QStringLiteral("reader.html"), QStringLiteral(QT_TR_NOOP("The About Biorhythms reader"))},
        {QStringLiteral("settings.html"), QStringLiteral(QT_TR_NOOP("Saving your settings"))},
        {QStringLiteral("keyboard.html"), QStringLiteral(QT_TR_NOOP("Keyboard"))},
    };
    return pages;
}

// The page in the language the windows speak, where it has been translated; the English
// page otherwise.
QUrl HelpWindow::PageUrl(const QString& page) {
    // English pages sit at the root of the help resources, translated ones in a folder named for
    // the language.
    const QString language = LanguageInUse();
    if (language != QLatin1String("en")) {
        // The fragment is left out when checking that the page exists but is kept in the URL.
        // Example: "chart.html#keys" in German checks "de/chart.html" and gives
        // qrc:/help/de/chart.html#keys.
        const QString path = page.section(QLatin1Char('#'), 0, 0);
        const QString translated = language + QLatin1Char('/') + path;
        if (!path.isEmpty() && QFile::exists(ResourceFolder() + QLatin1Char('/') + translated))
            return QUrl(QStringLiteral("qrc:/help/") + language + QLatin1Char('/') + page);
    }
    return QUrl(QStringLiteral("qrc:/help/") + page);
}

HelpWindow::HelpWindow(QWidget* parent) : QMainWindow(parent, Qt::Window) {
    // Must run before the browser loads its first page from the resources.
    InitHelpResources();
    setObjectName(QStringLiteral("HelpWindow"));
    MarkAsHelpWindow(this);
    setWindowTitle(tr("Cyclarium Help"));
    setWindowIcon(AppIcon());

    contents_ = new QListWidget(this);
    contents_->setObjectName(QStringLiteral("Contents"));
    for (const HelpPage& page : Pages()) {
        // Translated with this class's context, the same one that marked the titles in Pages.
        auto* item = new QListWidgetItem(tr(page.title.toUtf8().constData()), contents_);
        // The page's file name is kept in UserRole; the selection handler and SyncContents both
        // match rows by it.
        item->setData(Qt::UserRole, page.file);
    }
    contents_->setMinimumWidth(150);
    contents_->setSpacing(2);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("Browser"));
    browser_->setOpenLinks(true);
    // The pages only link to each other; anything else is left to the desktop's browser.
    browser_->setOpenExternalLinks(true);
    browser_->setSearchPaths({ResourceFolder()});
    // Text right against the frame is hard to read; the margin survives every new page.
    browser_->document()->setDocumentMargin(14);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("Splitter"));
    splitter->addWidget(contents_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    // Room for the longest title, which is longer in some languages than in English.
    const int contentsWidth =
        std::max(kContentsWidth, contents_->sizeHintForColumn(0) + 2 * contents_->frameWidth() +
                                     contents_->spacing() * 2 + 4);
    splitter->setSizes({contentsWidth, kDefaultWidth - kContentsWidth});
    setCentralWidget(splitter);

    BuildToolBar();

    connect(contents_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item == nullptr) return;
        const QString file = item->data(Qt::UserRole).toString();
        // Clicking the entry for the page already shown does not reload it.
        if (file != CurrentPage()) browser_->setSource(PageUrl(file));
    });
    // The browser tells the new address before source() returns it, so go by the signal.
    connect(browser_, &QTextBrowser::sourceChanged, this,
            [this](const QUrl& url) { SyncContents(FileOf(url)); });

    // Example: a contents list that needs 250 pixels makes the window 800 wide, so the browser
    // keeps its 550.
    resize(kDefaultWidth + contentsWidth - kContentsWidth, kDefaultHeight);
    // The sourceChanged this causes selects the first contents row through SyncContents.
    browser_->setSource(PageUrl(kStartPage));
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::BuildToolBar() {
    QToolBar* bar = addToolBar(tr("Navigation"));
    bar->setObjectName(QStringLiteral("Navigation"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    // Starts greyed; the browser's backwardAvailable signal enables it once there is a page to go
    // back to. Forward works the same way.
    back_ = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Back"));
    back_->setObjectName(QStringLiteral("Back"));
    back_->setShortcut(QKeySequence::Back);
    back_->setToolTip(tr("Back to the previous page (Alt+Left)"));
    back_->setEnabled(false);
    connect(back_, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);

    forward_ = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("Forward"));
    forward_->setObjectName(QStringLiteral("Forward"));
    forward_->setShortcut(QKeySequence::Forward);
    forward_->setToolTip(tr("Forward again (Alt+Right)"));
    forward_->setEnabled(false);
    connect(forward_, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);

    home_ = bar->addAction(HomeIcon(back_->icon()), tr("Home"));
    home_->setObjectName(QStringLiteral("Home"));
    home_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    home_->setToolTip(tr("The start page (Alt+Home)"));
    // Home goes to the start page rather than to wherever the window was first opened.
    connect(home_, &QAction::triggered, this, [this] { browser_->setSource(PageUrl(kStartPage)); });

    // Escape closes the window through an action added to it, with no toolbar button.
    auto* close = new QAction(this);
    close->setObjectName(QStringLiteral("CloseHelp"));
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
}

QString HelpWindow::CurrentPage() const {
    return FileOf(browser_->source());
}

// Signals are blocked so that selecting the row does not run the contents handler and load the
// page again. A page with no contents entry clears the selection.
void HelpWindow::SyncContents(const QString& file) {
    const QSignalBlocker blocker(contents_);
    for (int row = 0; row < contents_->count(); ++row) {
        if (contents_->item(row)->data(Qt::UserRole).toString() == file) {
            contents_->setCurrentRow(row);
            return;
        }
    }
    contents_->setCurrentRow(-1);
}

void HelpWindow::OpenAt(const QString& page) {
    // Only a bare file name found in the help resources is honoured; anything with a folder in it,
    // or unknown, opens the start page. Example: "printing.html#export" opens that page at its
    // export anchor.
    const QString path = page.section(QLatin1Char('#'), 0, 0);
    const bool known = !path.isEmpty() && !path.contains(QLatin1Char('/')) &&
                       QFile::exists(ResourceFolder() + QLatin1Char('/') + path);
    const QUrl target = PageUrl(known ? page : kStartPage);
    // A page already shown is not loaded again.
    if (browser_->source() != target) browser_->setSource(target);

    // A minimised window is restored first; show alone would leave it minimised.
    if (isMinimized()) showNormal();
    // Placed once; after that the window stays where the user put it.
    if (!placed_) {
        ShowCentredOnOwner(this);
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

}  // namespace cyc
