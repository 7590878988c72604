// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <memory>

#include "ui/about_dialog.h"
#include "ui/help_window.h"
#include "ui/reader_window.h"

namespace cyc {
namespace {

// QTest::qWaitForWindowActive counts a transient window as active while its parent is, so
// ask the application which window really is.
bool WaitActive(QWidget* window) {
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

class ReaderWindowTest : public ::testing::Test {
  protected:
    // Declared before `reader` so that `reader` is deleted by its unique_ptr first and this widget
    // is destroyed last.
    QWidget chart;  // stands in for the chart window
    std::unique_ptr<ReaderWindow> reader;

    // A fatal failure here stops gtest from running the test body. So every test starts with the
    // chart already exposed on screen.
    void SetUp() override {
        chart.setObjectName(QStringLiteral("chartWindow"));
        // A fixed geometry gives the chart a known frame whose centre the reader and the about
        // dialog are measured against.
        chart.setGeometry(200, 150, 800, 600);
        chart.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
        // Constructed only after the chart is exposed, so the reader has a real on-screen parent
        // to centre on.
        reader = std::make_unique<ReaderWindow>(&chart);
    }

    // The ASSERT returns only from this helper, not from the calling test. A test whose Open fails
    // goes on and reports further failures.
    void Open() {
        reader->Open();
        ASSERT_TRUE(WaitActive(reader.get()));
    }

    QPushButton* Previous() { return reader->PreviousButton(); }
    QPushButton* Next() { return reader->NextButton(); }
    QAction* Item(ReaderAction item) { return reader->Action(item); }
    QAction* Page(int page) { return reader->PageAction(page); }
    // Scans every page action and returns the number of the checked one, or 0 when none is. If two
    // are checked it records a failure and returns the higher page number.
    int CheckedPage() {
        int checked = 0;
        for (int p = 1; p <= kReaderPageCount; ++p) {
            if (Page(p)->isChecked()) {
                EXPECT_EQ(checked, 0) << "two pages checked";
                checked = p;
            }
        }
        return checked;
    }
    // Page 1 disables Previous and page 5 disables Next, so every end and middle case is covered.
    // The checked menu item and the reader's own page must agree with the buttons.
    void ExpectButtonsFor(int page) {
        // Tags any failure inside with the page number, since this helper runs many times per
        // test.
        SCOPED_TRACE(page);
        EXPECT_EQ(Previous()->isEnabled(), page != 1);
        EXPECT_EQ(Next()->isEnabled(), page != 5);
        EXPECT_EQ(CheckedPage(), page);
        EXPECT_EQ(reader->Page(), page);
    }
};

TEST_F(ReaderWindowTest, BuiltAsDesigned) {
    EXPECT_EQ(reader->objectName(), "readerWindow");
    EXPECT_EQ(reader->windowTitle(), "About Biorhythms");
    // Neither minimize nor maximize may be offered. The window can still be resized, which the
    // next check covers.
    EXPECT_FALSE(reader->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(reader->windowFlags() & Qt::WindowMaximizeButtonHint);
    // A fixed-size window would have equal minimum and maximum sizes.
    EXPECT_NE(reader->minimumSize(), reader->maximumSize()) << "the reader is sizable";

    EXPECT_EQ(Previous()->text(), "<<");
    EXPECT_EQ(Next()->text(), ">>");
    EXPECT_EQ(Item(ReaderAction::PagesMenu)->text(), "&About Biorhythms...");
    EXPECT_EQ(Item(ReaderAction::PrintMenu)->text(), "&Print");
    EXPECT_EQ(Item(ReaderAction::Print)->text(), "&Print");
    EXPECT_EQ(Item(ReaderAction::Exit)->text(), "&Exit");
    // The trailing spaces in the caption are part of the expected text and must match exactly.
    EXPECT_EQ(Page(1)->text(), "&What are Biorhythms          ");
    EXPECT_EQ(Page(4)->text(), "&For more thorough interpretation");
    for (int p = 1; p <= kReaderPageCount; ++p) {
        EXPECT_TRUE(Page(p)->isCheckable());
    }

    const QFont font = Next()->font();
    EXPECT_TRUE(font.bold());
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 8.25);
    // The page background is RGB 192, 192, 192.
    EXPECT_EQ(reader->centralWidget()->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
}

// Designed sizes are in twips, 1440 to the inch, scaled by the widget's logical dpi. At 96 dpi the
// page is 6495 * 96 / 1440 = 433 px wide and 4515 * 96 / 1440 = 301 px high, and Next sits at 5880
// * 96 / 1440 = 392 px. The tolerances allow for rounding to whole pixels.
TEST_F(ReaderWindowTest, InsideHasTheDesignedSize) {
    Open();
    const QWidget* page = reader->centralWidget();
    const double dpiX = page->logicalDpiX();
    const double dpiY = page->logicalDpiY();
    EXPECT_NEAR(page->width(), 6495 * dpiX / 1440, 1.5);
    EXPECT_NEAR(page->height(), 4515 * dpiY / 1440, 1.5);
    EXPECT_NEAR(Previous()->x(), 5160 * dpiX / 1440, 1);
    EXPECT_NEAR(Next()->x(), 5880 * dpiX / 1440, 1);
    EXPECT_NEAR(Next()->width(), 555 * dpiX / 1440, 1);
    EXPECT_NEAR(Next()->height(), 315 * dpiY / 1440, 1);
}

TEST_F(ReaderWindowTest, OpensOnPageOneCentredOnTheChart) {
    // Showing page 4 before opening proves that Open resets the reader to page 1.
    reader->ShowPage(4);
    Open();
    ExpectButtonsFor(1);
    const QPoint chartCentre = chart.frameGeometry().center();
    const QPoint readerCentre = reader->frameGeometry().center();
    // Integer frame centres can differ by one pixel through rounding alone.
    EXPECT_LE(std::abs(chartCentre.x() - readerCentre.x()), 1);
    EXPECT_LE(std::abs(chartCentre.y() - readerCentre.y()), 1);
}

// Walks forward from 1 to 5 and back to 1, checking after each click that exactly one page was
// moved.
TEST_F(ReaderWindowTest, ButtonsMoveExactlyOnePage) {
    Open();
    for (int page = 2; page <= 5; ++page) {
        QTest::mouseClick(Next(), Qt::LeftButton);
        ExpectButtonsFor(page);
    }
    for (int page = 4; page >= 1; --page) {
        QTest::mouseClick(Previous(), Qt::LeftButton);
        ExpectButtonsFor(page);
    }
}

TEST_F(ReaderWindowTest, KeysPageToo) {
    Open();
    QTest::keyClick(reader.get(), Qt::Key_PageDown);
    ExpectButtonsFor(2);
    QTest::keyClick(reader.get(), Qt::Key_Right);
    ExpectButtonsFor(3);
    // The arrow keys page even while a button has the focus.
    Previous()->setFocus();
    // The key goes to whichever widget has focus, here the Previous button, so the reader must
    // still see Left and page back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    ExpectButtonsFor(2);
    QTest::keyClick(reader.get(), Qt::Key_PageUp);
    ExpectButtonsFor(1);
    // PageUp on page 1 stays on page 1 rather than wrapping around.
    QTest::keyClick(reader.get(), Qt::Key_PageUp);
    ExpectButtonsFor(1);
}

TEST_F(ReaderWindowTest, MenuPageChoiceSetsTheButtons) {
    Open();
    // The order jumps in both directions, so the buttons are recomputed from the chosen page and
    // not stepped.
    for (const int page : {5, 3, 1, 4, 2}) {
        Page(page)->trigger();
        ExpectButtonsFor(page);
    }
    // Choosing the page already shown keeps it checked.
    Page(2)->trigger();
    ExpectButtonsFor(2);
}

TEST_F(ReaderWindowTest, ClickingAPageInItsOwnMenuKeepsTheReaderOpen) {
    Open();
    QMenuBar* bar = reader->menuBar();
    QMenu* pages = reader->Action(ReaderAction::PagesMenu)->menu();
    ASSERT_NE(pages, nullptr);
    // Clicks the centre of the pages menu's title in the menu bar to open the popup, as a user
    // would.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(pages->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([pages] { return pages->isVisible(); }));
    QAction* third = Page(3);
    // Picks page 3 by clicking its entry in the open popup. That click can briefly take activation
    // away from the reader.
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->actionGeometry(third).center());
    ASSERT_TRUE(QTest::qWaitFor([pages] { return !pages->isVisible(); }));
    // The platform may pass the activation through the menu on its way back; let any
    // decision already posted run before looking.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(reader->isVisible());
    ExpectButtonsFor(3);
}

TEST_F(ReaderWindowTest, LosingActivationClosesTheReader) {
    Open();
    reader->ShowPage(3);
    // Moving activation to the chart should hide the reader. The next line polls until it is
    // hidden.
    chart.activateWindow();
    ASSERT_TRUE(WaitActive(&chart));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !reader->isVisible(); }));

    // It opens again on page 1.
    Open();
    ExpectButtonsFor(1);
}

TEST_F(ReaderWindowTest, ExitCloses) {
    Open();
    Item(ReaderAction::Exit)->trigger();
    // trigger() runs the action synchronously, so no wait is needed before checking.
    EXPECT_FALSE(reader->isVisible());
}

TEST_F(ReaderWindowTest, PageIsDrawnIntoTheWindow) {
    Open();
    reader->ShowPage(5);
    // grab() renders the widget off screen into an image in device pixels.
    const QImage shown = reader->centralWidget()->grab().toImage();
    // Somewhere below the buttons, where the text is, there are dark text pixels.
    const int top =
        static_cast<int>(500 * reader->logicalDpiY() / 1440.0 * shown.devicePixelRatio());
    int dark = 0;
    for (int y = top; y < shown.height(); ++y) {
        // A pixel counts as dark when its grey level is below 80 out of 255.
        for (int x = 0; x < shown.width(); ++x) dark += qGray(shown.pixel(x, y)) < 80 ? 1 : 0;
    }
    EXPECT_GT(dark, 500);
}

TEST(AboutDialog, ShowsTheNameVersionAndWhereTheFilesAre) {
    QWidget chart;
    chart.setGeometry(200, 150, 800, 600);
    chart.show();
    // An arbitrary path that must appear verbatim in exactly one label.
    const QString folder = QStringLiteral("/home/someone/.local/share/cyclarium");
    AboutDialog about(&chart, folder.toStdString());
    EXPECT_EQ(about.objectName(), "aboutDialog");
    about.Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));

    QStringList texts;
    for (const QLabel* label : about.findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Cyclarium")));
    ASSERT_FALSE(AboutDialog::Version().isEmpty());
    // CYCLARIUM_VERSION is a macro supplied by the build, so the dialog and the build must agree.
    EXPECT_EQ(AboutDialog::Version(), QStringLiteral(CYCLARIUM_VERSION));
    // filter() matches substrings, so exactly one label may contain the version text.
    EXPECT_TRUE(texts.filter(AboutDialog::Version()).size() == 1) << texts.join('|').toStdString();
    EXPECT_EQ(texts.filter(folder).size(), 1) << texts.join('|').toStdString();
    EXPECT_EQ(texts.filter(QStringLiteral("wavedays.ini")).size(), 1);

    const QPoint offset = about.frameGeometry().center() - chart.frameGeometry().center();
    // Allows up to 2 px of combined horizontal and vertical rounding between the centres.
    EXPECT_LE(offset.manhattanLength(), 2);

    QPushButton* ok = about.OkButton();
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
}

// All bundled pages, by file name.
QStringList BundledPages() {
    // Returns bare file names of regular files ending in .html from the help resource folder.
    return QDir(HelpWindow::ResourceFolder()).entryList({QStringLiteral("*.html")}, QDir::Files);
}

QString ReadPage(const QString& file) {
    QFile page(HelpWindow::ResourceFolder() + QLatin1Char('/') + file);
    // An unreadable or absent file yields an empty string, which callers treat as a missing page.
    if (!page.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(page.readAll());
}

TEST(HelpWindow, OpensAtTheStartPage) {
    HelpWindow help;
    EXPECT_EQ(help.windowTitle(), "Cyclarium Help");
    // With no argument, OpenAt shows the start page.
    help.OpenAt();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    EXPECT_EQ(help.CurrentPage(), "index.html");
    EXPECT_TRUE(help.Browser()->toPlainText().contains(QStringLiteral("Quick start")));
    EXPECT_GE(help.width(), 600);
    // Row 0 of the contents list is the start page.
    EXPECT_EQ(help.Contents()->currentRow(), 0);
}

TEST(HelpWindow, ContentsListAndPagesMatch) {
    HelpWindow help;  // makes the pages available
    QStringList listed;
    for (const HelpPage& page : HelpWindow::Pages()) listed << page.file;
    QStringList bundled = BundledPages();
    listed.sort();
    bundled.sort();
    // Both lists are sorted first, so only the sets of names and their counts must match, not
    // their order.
    EXPECT_EQ(listed, bundled);
    EXPECT_GE(bundled.size(), 14);
    for (const QString& file : bundled) {
        const QString html = ReadPage(file);
        EXPECT_GT(html.size(), 500) << file.toStdString();
        // Each page must link the shared stylesheet.
        EXPECT_TRUE(html.contains(QStringLiteral("href=\"help.css\""))) << file.toStdString();
    }
}

TEST(HelpWindow, EveryInternalLinkResolves) {
    HelpWindow help;
    // Captures each href value between double quotes. A second pattern collects name and id
    // anchors.
    const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    const QRegularExpression anchor(QStringLiteral("(?:name|id)=\"([^\"]+)\""));
    int links = 0;
    for (const QString& file : BundledPages()) {
        const QString html = ReadPage(file);
        for (const auto& match : href.globalMatch(html)) {
            const QUrl url(match.captured(1));
            SCOPED_TRACE((file + " -> " + match.captured(1)).toStdString());
            ASSERT_TRUE(url.isRelative()) << "the help links only to its own pages";
            // A link that is only "#fragment" has an empty path and points into the same file.
            const QString target = url.path().isEmpty() ? file : url.path();
            // All pages live in one flat folder, so a slash would leave it.
            ASSERT_FALSE(target.contains(QLatin1Char('/')));
            ASSERT_FALSE(ReadPage(target).isEmpty()) << "missing page";
            ++links;
            if (!url.hasFragment()) continue;
            QSet<QString> anchors;
            // Reads the target again for each fragment link and gathers all its anchors.
            for (const auto& a : anchor.globalMatch(ReadPage(target))) anchors << a.captured(1);
            EXPECT_TRUE(anchors.contains(url.fragment())) << "missing anchor";
        }
    }
    // More than 50 links proves the scan actually found the help's links.
    EXPECT_GT(links, 50);
}

TEST(HelpWindow, FollowsLinksWithBackForwardAndHome) {
    HelpWindow help;
    help.OpenAt(QStringLiteral("calendar.html"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    EXPECT_EQ(help.CurrentPage(), "calendar.html");
    EXPECT_EQ(help.Contents()->currentItem()->text(), "Month calendar and moon phase");

    // Choosing from the contents list opens that page.
    help.Contents()->setCurrentRow(2);
    EXPECT_EQ(help.CurrentPage(), HelpWindow::Pages()[2].file);

    QAction* back = help.BackAction();
    QAction* forward = help.ForwardAction();
    QAction* home = help.HomeAction();
    ASSERT_TRUE(back && forward && home);
    // History now holds calendar.html, so Back must be available.
    ASSERT_TRUE(back->isEnabled());
    back->trigger();
    EXPECT_EQ(help.CurrentPage(), "calendar.html");
    EXPECT_EQ(help.Contents()->currentItem()->text(), "Month calendar and moon phase");
    ASSERT_TRUE(forward->isEnabled());
    forward->trigger();
    EXPECT_EQ(help.CurrentPage(), HelpWindow::Pages()[2].file);
    home->trigger();
    EXPECT_EQ(help.CurrentPage(), "index.html");
}

TEST(HelpWindow, UnknownPageOpensTheStartPage) {
    HelpWindow help;
    help.OpenAt(QStringLiteral("keyboard.html"));
    // An unknown name falls back to the start page instead of keeping the previous page.
    help.OpenAt(QStringLiteral("no_such_page.html"));
    EXPECT_EQ(help.CurrentPage(), "index.html");
    // A path that leaves the help folder is treated as unknown.
    help.OpenAt(QStringLiteral("../resources.qrc"));
    EXPECT_EQ(help.CurrentPage(), "index.html");
    help.OpenAt(QStringLiteral("printing.html#setup"));
    // The fragment is dropped: CurrentPage reports only the file name.
    EXPECT_EQ(help.CurrentPage(), "printing.html");
}

}  // namespace
}  // namespace cyc
