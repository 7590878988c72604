// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

// With the German translation installed, every window, menu, tool tip, message and drawing
// the program shows is German: a text that equals one of the program's English source texts
// (and is not a word that both languages share) was left untranslated.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <map>
#include <vector>

#include "draw/draw_calendar.h"
#include "draw/draw_chart.h"
#include "draw/draw_year.h"
#include "draw/interpretation.h"
#include "draw/reader_text.h"
#include "draw/recording_canvas.h"
#include "model/ahead/days_ahead_text.h"
#include "model/calendar/calendar_figures.h"
#include "model/calendar/year_figures.h"
#include "model/core/translate.h"
#include "platform/qt_translation.h"
#include "support/ahead_fixture.h"
#include "ui/help_window.h"

namespace cyc::test {
namespace {

// Words that German writes as English does.
const QSet<QString> kSameInBothLanguages = {
    QStringLiteral("OK"),
    QStringLiteral("Name"),
    QStringLiteral("Version"),
    QStringLiteral("Version "),
    QStringLiteral("Person"),
    QStringLiteral("Navigation"),
    QStringLiteral("Format:"),
    QStringLiteral("S"),
    QStringLiteral("Sp"),
    QStringLiteral("W"),
    QStringLiteral("M"),
    QStringLiteral("Cyclarium"),
    // Each language is offered by its own name.
    QStringLiteral("English"),
    QStringLiteral("Deutsch"),
};

// A text as it reads: without accelerator marks and padding.
QString Reading(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text.simplified();
}

// Every English source text of the translation file, as it reads.
QSet<QString> EnglishSources() {
    QSet<QString> sources;
    QFile file(QStringLiteral(CYCLARIUM_GERMAN_TS));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << CYCLARIUM_GERMAN_TS;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"source")
            sources.insert(Reading(xml.readElementText(QXmlStreamReader::IncludeChildElements)));
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    sources.remove(QString());
    return sources;
}

// The texts a user can see, each with where it was found.
class SeenTexts {
  public:
    void Add(const QString& where, const QString& text) {
        if (!text.trimmed().isEmpty()) texts_.push_back({where, text});
    }

    void AddMenu(const QString& where, const QMenu* menu) {
        for (QAction* action : menu->actions()) AddAction(where, action);
    }

    // Actions are named by their object names where they have one, so that the same
    // action is found under the same name in every language.
    void AddAction(const QString& where, const QAction* action) {
        if (action->isSeparator()) return;
        const QString here =
            where + QStringLiteral(" > ") +
            (action->objectName().isEmpty() ? QStringLiteral("?") : action->objectName());
        Add(here, action->text());
        if (action->toolTip() != action->text() && action->toolTip() != Reading(action->text()))
            Add(here + QStringLiteral(" (tip)"), action->toolTip());
        if (action->menu()) AddMenu(here, action->menu());
    }

    void AddWindow(const QWidget* window) {
        const QString where = window->objectName();
        Add(where + QStringLiteral(" title"), window->windowTitle());
        if (const auto* main = qobject_cast<const QMainWindow*>(window); main && main->menuBar())
            for (QAction* action : main->menuBar()->actions()) AddAction(where, action);
        for (const QWidget* child : window->findChildren<QWidget*>()) AddWidget(where, child);
    }

    void AddDrawing(const QString& where, const RecordingCanvas& canvas) {
        for (const RecordedOp& op : canvas.Texts()) Add(where, QString::fromStdString(op.text));
    }

    // The texts that are English source texts, one a line.
    std::string English(const QSet<QString>& sources) const {
        std::string found;
        for (const auto& [where, text] : texts_) {
            const QString reading = Reading(text);
            if (sources.contains(reading) && !kSameInBothLanguages.contains(reading))
                found +=
                    (where + QStringLiteral(": \"") + text + QStringLiteral("\"\n")).toStdString();
        }
        return found;
    }

    std::size_t Count() const { return texts_.size(); }

    // The texts found at the same place, the same in `english` as here, one a line: texts
    // that no translation reaches. Texts without a word, the words both languages share
    // and texts with figures (dates and the version, whose month names come from the
    // calendar's names, English in the tests) do not count.
    std::string SameAs(const SeenTexts& english, const QSet<QString>& alsoAllowed = {}) const {
        std::map<QString, QSet<QString>> before;
        for (const auto& [where, text] : english.texts_) before[where].insert(Reading(text));
        QSet<QString> reported;
        std::string found;
        for (const auto& [where, text] : texts_) {
            const QString reading = Reading(text);
            if (!reading.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}"))) ||
                reading.contains(QRegularExpression(QStringLiteral("[0-9]"))) ||
                kSameInBothLanguages.contains(reading) || alsoAllowed.contains(reading) ||
                reported.contains(where + reading))
                continue;
            const auto it = before.find(where);
            if (it == before.end() || !it->second.contains(reading)) continue;
            reported.insert(where + reading);
            found += (where + QStringLiteral(": \"") + text + QStringLiteral("\"\n")).toStdString();
        }
        return found;
    }

  private:
    void AddWidget(const QString& window, const QWidget* widget) {
        const QString where = window + QLatin1Char('/') + widget->objectName();
        Add(where + QStringLiteral(" (tip)"), widget->toolTip());
        Add(where + QStringLiteral(" (accessible)"), widget->accessibleName());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) Add(where, label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            Add(where, button->text());
        if (const auto* group = qobject_cast<const QGroupBox*>(widget)) Add(where, group->title());
        if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i) Add(where, combo->itemText(i));
        if (const auto* list = qobject_cast<const QListWidget*>(widget))
            for (int i = 0; i < list->count(); ++i) Add(where, list->item(i)->text());
        if (const auto* tree = qobject_cast<const QTreeWidget*>(widget))
            for (int i = 0; i < tree->columnCount(); ++i) Add(where, tree->headerItem()->text(i));
        if (const auto* menu = qobject_cast<const QMenu*>(widget)) AddMenu(where, menu);
        for (QAction* action : widget->actions()) AddAction(where, action);
    }

    std::vector<std::pair<QString, QString>> texts_;
};

class GermanWindowsTest : public AheadTest {
  protected:
    void SetUp() override { ASSERT_EQ(InstallLanguage(QStringLiteral("de")), "de"); }
    void TearDown() override {
        for (QWidget* window : QApplication::topLevelWidgets()) window->close();
        InstallLanguage(QStringLiteral("en"));
    }

    // Opens the chart with a first person of 1964-11-18, on November 2024.
    void OpenChartWithPerson() {
        EnterFirstPerson(2024, 11);
        Open();
        chart->RefreshChartWindow();
    }

    // Opens every window and dialog the chart window opens, and sees what each shows.
    void WalkAllWindows(SeenTexts& seen) {
        state.ToolbarTips = IconTips::Designed;
        OpenChartWithPerson();
        // The toolbar's designed tips, then the menus' own.
        SeeOpenWindows(seen);
        state.ToolbarTips = IconTips::MenuTexts;
        chart->RefreshChartWindow();
        SeeOpenWindows(seen);

        chart->OpenWindow(ChartWindowId::AdjustCycles);
        chart->OpenWindow(ChartWindowId::About);
        chart->OpenWindow(ChartWindowId::Reader);
        chart->OpenWindow(ChartWindowId::Help);
        chart->OpenWindow(ChartWindowId::PrintMonths);
        chart->OpenWindow(ChartWindowId::Calendar);
        chart->OpenWindow(ChartWindowId::EntireYear);
        chart->OpenWindow(ChartWindowId::DaysAhead);
        chart->OpenWindow(ChartWindowId::Reminders);
        chart->OpenWindow(ChartWindowId::Export);
        Trigger(MenuItem::BookView);       // the birth date book
        Trigger(MenuItem::PhysicalStyle);  // the style of a curve
        SeeOpenWindows(seen);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != chart.get() && window->isVisible()) window->close();
        }

        Trigger(MenuItem::Dates);  // the date dialog
        SeeOpenWindows(seen);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != chart.get() && window->isVisible()) window->close();
        }

        // The searches and the interpretation of a picked day.
        Trigger(MenuItem::MainCyclesOnly);
        Trigger(MenuItem::GoodDays);
        SeeOpenWindows(seen);
        for (QWidget* window : QApplication::topLevelWidgets()) window->close();
    }

    void SeeOpenWindows(SeenTexts& seen) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible()) seen.AddWindow(window);
        }
    }
};

TEST_F(GermanWindowsTest, MenusToolTipsDialogsAndWindowsHaveNoEnglishText) {
    SeenTexts seen;
    WalkAllWindows(seen);

    const QSet<QString> english = EnglishSources();
    ASSERT_GT(english.size(), 250);
    EXPECT_GT(seen.Count(), 300u);
    EXPECT_EQ(seen.English(english), "");
    // Every message the windows asked for is one the translation knows.
    for (const std::string& message : messages.shown) {
        const std::string title = message.substr(0, message.find('|'));
        EXPECT_NE(TranslatedText("Message", title).toStdString(), title) << message;
    }
}

// The same walk in English and in German: a text that reads the same in both at the same
// place was never given to the translation (a text the sources do not mark).
TEST_F(GermanWindowsTest, NoWindowTextReadsAsInEnglish) {
    InstallLanguage(QStringLiteral("en"));
    SeenTexts english;
    WalkAllWindows(english);
    chart.reset();
    messages.shown.clear();
    ASSERT_EQ(InstallLanguage(QStringLiteral("de")), "de");
    SeenTexts german;
    WalkAllWindows(german);
    EXPECT_GT(english.Count(), 300u);
    EXPECT_EQ(german.SameAs(english), "");
}

TEST_F(GermanWindowsTest, SecondaryAndIChingCaptionsAndTipsAreGerman) {
    OpenChartWithPerson();
    const QSet<QString> english = EnglishSources();
    for (const MenuItem mode : {MenuItem::SecondaryBiorhythms, MenuItem::IChingBiorhythms}) {
        Trigger(mode);
        state.ToolbarTips = IconTips::MenuTexts;
        chart->RefreshChartWindow();
        SeenTexts seen;
        SeeOpenWindows(seen);
        EXPECT_EQ(seen.English(english), "") << static_cast<int>(mode);
        Trigger(mode);
    }
}

// Within one drop-down menu (or the menu bar) no two items share an accelerator, counting
// the items that only some modes show, in every mode.
TEST_F(GermanWindowsTest, AcceleratorsAreUniqueWithinEachMenu) {
    OpenChartWithPerson();
    std::map<const QMenu*, std::map<QChar, QStringList>> letters;
    const auto collect = [&](const QWidget* owner, const QList<QAction*>& actions,
                             const auto& self) -> void {
        for (QAction* action : actions) {
            const QString text = action->text();
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            if (at >= 0 && at + 1 < text.size()) {
                QStringList& users =
                    letters[qobject_cast<const QMenu*>(owner)][text[at + 1].toLower()];
                if (!users.contains(text)) users.push_back(text);
            }
            if (action->menu()) self(action->menu(), action->menu()->actions(), self);
        }
    };
    for (const MenuItem mode :
         {MenuItem::Count, MenuItem::SecondaryBiorhythms, MenuItem::IChingBiorhythms}) {
        if (mode != MenuItem::Count) Trigger(mode);
        chart->RefreshChartWindow();
        collect(nullptr, chart->menuBar()->actions(), collect);
        if (mode != MenuItem::Count) Trigger(mode);
    }
    std::string clashes;
    for (const auto& [menu, byLetter] : letters) {
        for (const auto& [letter, users] : byLetter) {
            if (users.size() > 1) clashes += users.join(QStringLiteral(" / ")).toStdString() + "\n";
        }
    }
    EXPECT_EQ(clashes, "");
}

TEST_F(GermanWindowsTest, DrawingsHaveNoEnglishText) {
    OpenChartWithPerson();
    const AppState one = state;
    // The chart of one and of two persons, the year in both modes, the calendar and the
    // pages of the About Biorhythms reader.
    const auto drawAll = [&](SeenTexts& seen) {
        state = one;
        RecordingCanvas chartCanvas;
        DrawChart(chartCanvas, state, names, Surface::Window);
        seen.AddDrawing(QStringLiteral("chart"), chartCanvas);
        for (const YearMode mode : {YearMode::Charts, YearMode::Calendars}) {
            RecordingCanvas yearCanvas;
            DrawYear(yearCanvas, state, names, mode, Surface::Paper);
            seen.AddDrawing(QStringLiteral("year"), yearCanvas);
        }
        CalendarState calendar;
        calendar.ShownMonth = {2024, 11};
        RecordingCanvas calendarCanvas;
        DrawCalendar(calendarCanvas, ComputeCalendarFigures(calendar, state, clock, names),
                     Surface::Window);
        seen.AddDrawing(QStringLiteral("calendar"), calendarCanvas);
        for (int page = 1; page <= kReaderPageCount; ++page) {
            RecordingCanvas readerCanvas;
            DrawReaderPage(readerCanvas, page);
            seen.AddDrawing(QStringLiteral("reader page %1").arg(page), readerCanvas);
        }
        Trigger(MenuItem::TwoPersons);
        state.SecondBirth = {1970, 3, 5, 12};
        state.SecondBirthEntered = true;
        SetBirthDates(state);
        RecordingCanvas pairCanvas;
        DrawChart(pairCanvas, state, names, Surface::Window);
        seen.AddDrawing(QStringLiteral("chart of two"), pairCanvas);
        Trigger(MenuItem::OnePerson);
        return chartCanvas.FindText("Zyklen:") != nullptr;
    };
    SeenTexts german;
    EXPECT_TRUE(drawAll(german));
    EXPECT_GT(german.Count(), 20u);
    EXPECT_EQ(german.English(EnglishSources()), "");

    // The month names come from the calendar's names (English in the tests).
    InstallLanguage(QStringLiteral("en"));
    SeenTexts english;
    EXPECT_FALSE(drawAll(english));
    QSet<QString> monthNames;
    for (int month = 1; month <= 12; ++month)
        monthNames.insert(QString::fromStdString(names.MonthName(month)));
    EXPECT_EQ(german.SameAs(english, monthNames), "");
}

// Options > Language stores the choice; the windows take it at the next start, which the
// user is told of when the language changes.
TEST_F(GermanWindowsTest, TheLanguageMenuStoresTheChoice) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(scratch.Path().string()));
    StoreLanguageSetting(QStringLiteral("de"));
    OpenChartWithPerson();
    auto* language = chart->findChild<QMenu*>(QStringLiteral("Language"));
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->menuAction()->text(), QStringLiteral("&Sprache"));
    std::map<QString, QAction*> items;
    for (QAction* action : language->actions()) items[action->objectName()] = action;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items.at(QStringLiteral("Language_de"))->isChecked());

    items.at(QStringLiteral("Language_de"))->trigger();  // the language in use: nothing to say
    EXPECT_TRUE(messages.shown.empty());
    items.at(QStringLiteral("Language_en"))->trigger();
    EXPECT_EQ(ChosenLanguageSetting(), "en");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("Sprache|"), std::string::npos) << messages.shown[0];
    items.at(QStringLiteral("Language_system"))->trigger();
    EXPECT_EQ(ChosenLanguageSetting(), "system");
}

// The German lines of the About Biorhythms reader keep to the reader's line length, and
// keep its empty lines where the layout has them.
TEST_F(GermanWindowsTest, ReaderLinesFitTheReader) {
    for (int index = 0; index < kReaderLineCount; ++index) {
        const QString line = QString::fromStdString(ReaderLineText(index));
        EXPECT_LE(line.size(), kReaderMaxLineLength) << line.toStdString();
        EXPECT_EQ(line.isEmpty(), ReaderLine(index).empty()) << index;
    }
    EXPECT_EQ(ReaderLineText(1), "Was sind Biorhythmen");
}

// The help window opens the German page of each topic, and the English page where no
// German one exists.
TEST_F(GermanWindowsTest, HelpWindowOpensTheGermanPages) {
    EXPECT_EQ(HelpWindow::PageUrl(QStringLiteral("dates.html")).toString(),
              QStringLiteral("qrc:/help/de/dates.html"));
    EXPECT_EQ(HelpWindow::PageUrl(QStringLiteral("days_ahead.html#reminders")).toString(),
              QStringLiteral("qrc:/help/de/days_ahead.html#reminders"));
    EXPECT_EQ(HelpWindow::PageUrl(QStringLiteral("no_such_page.html")).toString(),
              QStringLiteral("qrc:/help/no_such_page.html"));
    InstallLanguage(QStringLiteral("en"));
    EXPECT_EQ(HelpWindow::PageUrl(QStringLiteral("dates.html")).toString(),
              QStringLiteral("qrc:/help/dates.html"));
}

// The Qt-free layers speak English until a translator is installed, and English again
// once it is removed.
// Qt's own dialogs (printing, colours, files) speak German too where the system has Qt's
// translation, which tools/install-deps.sh installs.
TEST_F(GermanWindowsTest, QtsOwnDialogsSpeakGermanWhereQtsTranslationIsInstalled) {
    const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(qtTranslations + QStringLiteral("/qtbase_de.qm")))
        GTEST_SKIP() << "no qtbase_de.qm in " << qtTranslations.toStdString();
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Drucken"));
    EXPECT_EQ(QCoreApplication::translate("QColorDialog", "Select Color"),
              QStringLiteral("Farbauswahl"));
    InstallLanguage(QStringLiteral("en"));
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Print"));
}

TEST_F(GermanWindowsTest, TheQtFreeHookFollowsTheInstalledLanguage) {
    EXPECT_EQ(Translate("Chart", "Cycles:"), "Zyklen:");
    // The risky days ahead, as the list and the reminders word them.
    EnterFirstPerson(2026, 12);
    const std::vector<RiskyDayAhead> days = RiskyDaysAhead(state, MakeDate(2026, 12, 1), 60);
    ASSERT_FALSE(days.empty());
    const std::string crossing = CrossingsText(days.front());
    EXPECT_TRUE(crossing.find(" steigend") != std::string::npos ||
                crossing.find(" fallend") != std::string::npos)
        << crossing;
    EXPECT_EQ(SeveralCriticalDay(3), "dreifacher kritischer Tag");
    InstallLanguage(QStringLiteral("en"));
    EXPECT_EQ(Translate("Chart", "Cycles:"), "Cycles:");
    EXPECT_EQ(LanguageInUse(), "en");
}

TEST(LanguageChoice, TheSettingWinsOverTheSystemsLanguages) {
    struct Case {
        const char* setting;
        QStringList system;
        const char* expected;
    };
    const Case cases[] = {
        {"system", {"de-DE", "en-US"}, "de"},
        {"system", {"de-AT"}, "de"},
        {"system", {"en-GB", "de-DE"}, "en"},  // English preferred to German
        {"system", {"fr-FR", "de-DE"}, "de"},  // the first language the program speaks
        {"system", {"fr-FR"}, "en"},
        {"system", {}, "en"},
        {"en", {"de-DE"}, "en"},
        {"de", {"en-US"}, "de"},
        {"xx", {"de-DE"}, "de"},  // an unknown setting counts as the system's
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolveLanguage(QString::fromLatin1(c.setting), c.system),
                  QString::fromLatin1(c.expected))
            << c.setting << " " << c.system.join(QLatin1Char(',')).toStdString();
    }
}

}  // namespace
}  // namespace cyc::test
