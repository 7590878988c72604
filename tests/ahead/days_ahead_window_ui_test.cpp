// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTreeWidget>

#include "model/ahead/days_ahead_text.h"
#include "support/ahead_fixture.h"
#include "ui/days_ahead_window.h"
#include "ui/help_window.h"
#include "ui/reminder_dialog.h"

namespace cyc {
namespace {

// The fixture supplies the chart window, the feature under test, the shared state, the calendar
// names and the recorded messages.
class DaysAheadWindowTest : public test::AheadTest {};

TEST_F(DaysAheadWindowTest, CtrlDListsTheRiskyDaysOfEachSpanInDateOrder) {
    Open();
    EnterFirstPerson(2026, 12);
    // Ctrl+D on the chart window opens the list.
    QTest::keyClick(chart.get(), Qt::Key_D, Qt::ControlModifier);
    DaysAheadWindow* window = feature->Window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    // The date the note names below; each span is listed from it.
    const Date today = MakeDate(2026, 12, 13);
    // Combo index i holds the span kDaysAheadSpans[i], and changing the index relists at once.
    for (int index = 0; index < window->Span()->count(); ++index) {
        window->Span()->setCurrentIndex(index);
        const int days = kDaysAheadSpans[index];
        const std::vector<RiskyDayAhead> expected = RiskyDaysAhead(state, today, days);
        QTreeWidget* list = window->List();
        ASSERT_EQ(list->topLevelItemCount(), static_cast<int>(expected.size())) << days;
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            const RiskyDayAhead& day = expected[static_cast<std::size_t>(row)];
            QTreeWidgetItem* item = list->topLevelItem(row);
            // Column 0 holds the ISO date, 1 the weekday, 3 the crossings and 4 the
            // several-crossings text; rows with more than one crossing are bold.
            EXPECT_EQ(item->text(0).toStdString(), IsoDate(day.date));
            EXPECT_EQ(item->text(1).toStdString(), names.WeekdayName(WeekdayOf(day.date)));
            EXPECT_EQ(item->text(3).toStdString(), CrossingsText(day));
            EXPECT_EQ(item->text(4).toStdString(), SeveralText(day));
            EXPECT_EQ(item->font(0).bold(), day.Several());
        }
        EXPECT_TRUE(list->isColumnHidden(2));  // one person: no person column
    }
    // Only the first 25 characters are compared, the date part of the note.
    EXPECT_EQ(window->Note()->text().left(25), QStringLiteral("From Sunday 2026 Dec 13: "));
}

TEST_F(DaysAheadWindowTest, DoubleClickOrEnterShowsThatMonthInTheChart) {
    Open();
    // The chart starts on November 2026, so a move to December shows that the double click took
    // effect.
    EnterFirstPerson(2026, 11);
    feature->OpenDaysAhead();
    DaysAheadWindow* window = feature->Window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->Span()->setCurrentIndex(2);  // a year: days in months to come
    QTreeWidget* list = window->List();
    ASSERT_GT(list->topLevelItemCount(), 1);

    // A double click as the window system delivers it: a click, then the second press.
    const QPoint first = list->visualItemRect(list->topLevelItem(0)).center();
    // The click before the press follows the event order of a real double click; the chart must
    // then move to the first listed day's month, December.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first);
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first);
    EXPECT_EQ(state.ChartMonth.Year, 2026);
    EXPECT_EQ(state.ChartMonth.Month, 12);

    // The last day of the year span, read before Return moves the chart.
    const CivilDate last = CivilFromDate(window->Listed().back().date);
    list->setCurrentItem(list->topLevelItem(list->topLevelItemCount() - 1));
    QTest::keyClick(list, Qt::Key_Return);
    // Return must move the chart without raising any message.
    EXPECT_TRUE(messages.shown.empty()) << messages.AllShown();
    EXPECT_EQ(state.ChartMonth.Year, last.year);
    EXPECT_EQ(state.ChartMonth.Month, last.month);
    EXPECT_EQ(state.ChartStart(), MakeDate(last.year, last.month, 1));
    // The days lived are recomputed from the new chart start.
    EXPECT_EQ(state.FirstDaysLived(), state.ChartStart() - state.FirstBirthDate());
}

TEST_F(DaysAheadWindowTest, TwoPersonsGetAPersonColumnAndWithoutABirthDateTheWindowSaysSo) {
    Open();
    // Opened before any birth date, the window shows the prompt and an empty list.
    feature->OpenDaysAhead();
    EXPECT_EQ(feature->Window()->Note()->text(),
              QStringLiteral("Enter a birth date first: Dates > Dates."));
    EXPECT_EQ(feature->Window()->List()->topLevelItemCount(), 0);
    EnterFirstPerson(2026, 12);
    state.PersonMode = Persons::Two;
    state.SecondBirth = {1990, 5, 5, 5};
    SetBirthDates(state);
    // The persons changed behind the window's back, so Relist is needed to pick them up.
    feature->Window()->Relist();
    QTreeWidget* list = feature->Window()->List();
    EXPECT_FALSE(list->isColumnHidden(2));
    bool second = false;
    // The second person's rows carry their birth date label in the person column.
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        second = second || list->topLevelItem(row)->text(2) == QStringLiteral("born 1990-05-05");
    EXPECT_TRUE(second);
    // Escape closes it.
    QTest::keyClick(feature->Window(), Qt::Key_Escape);
    EXPECT_FALSE(feature->Window()->isVisible());
}

// F1 in the list and in the reminder options opens the page about them; both windows stay.
TEST_F(DaysAheadWindowTest, F1OpensThePageAboutTheDaysAheadAndTheirReminders) {
    Open();
    EnterFirstPerson(2026, 12);
    feature->OpenDaysAhead();
    // F1 is sent only once the window is active, so the key reaches the list.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return QApplication::activeWindow() == feature->Window(); }));
    QTest::keyClick(feature->Window()->List(), Qt::Key_F1);
    ASSERT_NE(chart->Help(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == chart->Help(); }));
    EXPECT_EQ(chart->Help()->CurrentPage(), "days_ahead.html");
    EXPECT_TRUE(feature->Window()->isVisible());
    chart->Help()->close();
    feature->Window()->close();

    feature->OpenReminders();
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return QApplication::activeWindow() == feature->Dialog(); }));
    // The help is first moved to the index page and closed, so the page check after F1 shows the
    // dialog's own choice and not the page the help window kept.
    chart->Help()->OpenAt(QStringLiteral("index.html"));
    chart->Help()->close();
    QTest::keyClick(feature->Dialog(), Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == chart->Help(); }));
    EXPECT_EQ(chart->Help()->CurrentPage(), "days_ahead.html");
    EXPECT_TRUE(feature->Dialog()->isVisible());
    chart->Help()->close();
}

}  // namespace
}  // namespace cyc
