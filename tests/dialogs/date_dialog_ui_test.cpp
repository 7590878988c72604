// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "model/core/dates.h"
#include "model/core/twips.h"
#include "ui/date_dialog.h"

namespace cyc {
namespace {

// The clock's fixed moment; the chart-month question starts at its year and month, 2024 and 5.
constexpr Moment kNow{2024, 5, 17, 14};

// Counts beeps and refreshes, and keeps every message together with whether the dialog was on
// screen when it was shown. A test can thus require warnings to come only after the dialog has
// closed.
class FakePort : public DialogPort {
  public:
    struct Message {
        std::string title;
        std::string text;
        bool dialogVisible;
    };

    QWidget* watched = nullptr;
    int beeps = 0;
    int refreshes = 0;
    std::vector<Message> messages;

    void RefreshChart() override { ++refreshes; }
    void Beep() override { ++beeps; }
    void ShowMessage(const std::string& title, const std::string& text) override {
        // watched stays null until Make, which keeps this from touching a widget before then.
        messages.push_back({title, text, watched != nullptr && watched->isVisible()});
    }
};

// Each test gets a fresh AppState, a clock fixed at kNow, a counting port and a shown chart
// window. The dialog itself is built per mode by Make.
class DateDialogTest : public ::testing::Test {
  protected:
    AppState state;
    FixedClock clock{kNow};
    FakePort port;
    QWidget chart;  // stands in for the chart window
    std::unique_ptr<DateDialog> dialog;
    // The run the next Open() starts.
    DateRun run;

    // The chart is exposed before any dialog exists, so that activating it later is a real change
    // of active window.
    void SetUp() override {
        chart.setObjectName(QStringLiteral("chartWindow"));
        chart.setGeometry(200, 150, 800, 600);
        chart.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    }

    // QTest::qWaitForWindowActive counts a transient dialog as active while its parent is,
    // so ask the application which window really is.
    static bool WaitActive(QWidget* window) {
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
    }

    // The persons the state holds now are those the dialog starts from, as after the
    // Dates command.
    DateDialog& Make(DateDialogMode mode) {
        // The run is started from the state as it is at this moment, so tests set births and names
        // first. Replacing the unique_ptr destroys the previous dialog, which lets one test build
        // several in turn.
        run = StartDateRun(state, state.NamesFromBook);
        dialog = std::make_unique<DateDialog>(state, clock, port, mode, &chart);
        // The port then judges visibility against this dialog.
        port.watched = dialog.get();
        return *dialog;
    }

    // Open takes the fixture's run, so a test can set run.step beforehand to begin at a later
    // question, or pass back a run the dialog kept.
    void Open() {
        dialog->Open(run);
        ASSERT_TRUE(WaitActive(dialog.get()));
    }

    // Rows 1..4: year, month, day, hour.
    static DateRow RowAt(int row) { return static_cast<DateRow>(row - 1); }
    QScrollBar* Bar(int row) { return dialog->Bar(RowAt(row)); }
    QLineEdit* BoxControl(int row) { return dialog->Box(RowAt(row)); }
    std::string Box(int row) { return BoxControl(row)->text().toStdString(); }
    // Label and box must be shown exactly when the bar is. A mismatch is reported, but the bar's
    // visibility is still returned.
    bool RowShown(int row) {
        const bool label = dialog->Label(RowAt(row))->isVisible();
        const bool box = BoxControl(row)->isVisible();
        EXPECT_EQ(label, Bar(row)->isVisible());
        EXPECT_EQ(box, Bar(row)->isVisible());
        return Bar(row)->isVisible();
    }
    void ClickOk() { QTest::mouseClick(dialog->OkButton(), Qt::LeftButton); }
    void ClickCancel() { QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton); }
    // The month is set before the day, so that the day is set against the new month's range. The
    // year comes first because that range depends on the year too.
    void SetValues(int year, int month, int day, int hour) {
        Bar(1)->setValue(year);
        Bar(2)->setValue(month);
        Bar(3)->setValue(day);
        Bar(4)->setValue(hour);
    }
};

TEST_F(DateDialogTest, ControlsFollowTheDesignedLayout) {
    struct Range {
        int minimum, maximum, pageStep;
    };
    // Year 101 to 3001, month 1 to 12, day 1 to 31 and hour 0 to 24, with page steps of 10, 3, 6
    // and 3.
    const std::vector<Range> ranges{{101, 3001, 10}, {1, 12, 3}, {1, 31, 6}, {0, 24, 3}};
    const QStringList captions{"Year", "Month", "Day", "Hour"};

    // Both modes share the layout except for the Cancel button.
    for (const DateDialogMode mode : {DateDialogMode::Single, DateDialogMode::Pair}) {
        DateDialog& d = Make(mode);
        SCOPED_TRACE(DateDialogName(mode));
        EXPECT_EQ(d.objectName().toStdString(), DateDialogName(mode));
        EXPECT_FALSE(d.isModal());
        const double dpiX = d.logicalDpiX();
        const double dpiY = d.logicalDpiY();
        EXPECT_EQ(d.size(), QSize(TwipsToPixels(4860, dpiX), TwipsToPixels(2805, dpiY)));
        // A fixed size of 4860 by 2805 twips, with equal minimum and maximum.
        EXPECT_EQ(d.minimumSize(), d.maximumSize());
        // A close button named, which keeps window managers from adding the others.
        EXPECT_TRUE(d.windowFlags() & Qt::WindowCloseButtonHint);

        for (int row = 1; row <= 4; ++row) {
            const Range& r = ranges[row - 1];
            QScrollBar* bar = Bar(row);
            EXPECT_EQ(bar->orientation(), Qt::Horizontal);
            EXPECT_EQ(bar->minimum(), r.minimum);
            EXPECT_EQ(bar->maximum(), r.maximum);
            EXPECT_EQ(bar->pageStep(), r.pageStep);
            EXPECT_EQ(bar->singleStep(), 1);
            EXPECT_EQ(d.Label(RowAt(row))->text(), captions[row - 1]);
            QLineEdit* box = BoxControl(row);
            EXPECT_TRUE(box->isEnabled()) << "takes typed numbers";
            // Boxes take focus only by click, so Tab goes from bar to bar.
            EXPECT_EQ(box->focusPolicy(), Qt::ClickFocus) << "Tab runs through the bars";
            EXPECT_EQ(box->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));
            EXPECT_EQ(box->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
            // Label, bar and box of one row share its top.
            EXPECT_EQ(bar->y(), box->y());
            EXPECT_EQ(bar->x(), TwipsToPixels(720, dpiX));
            EXPECT_EQ(box->x(), TwipsToPixels(3840, dpiX));
        }
        QPushButton* ok = d.OkButton();
        QPushButton* cancel = d.CancelButton();
        EXPECT_EQ(ok->text(), "OK");
        EXPECT_EQ(cancel->text(), "Cancel");
        EXPECT_EQ(ok->x(), TwipsToPixels(720, dpiX));
        // Cancel ends at 3735 twips in both modes but starts 120 twips further right in the pair
        // dialog.
        const int cancelLeft = mode == DateDialogMode::Single ? 2400 : 2520;
        const int cancelRight = mode == DateDialogMode::Single ? 2400 + 1335 : 2520 + 1215;
        EXPECT_EQ(cancel->x(), TwipsToPixels(cancelLeft, dpiX));
        EXPECT_EQ(cancel->width(),
                  TwipsToPixels(cancelRight, dpiX) - TwipsToPixels(cancelLeft, dpiX));
    }
}

TEST_F(DateDialogTest, OnePersonFlowSetsTheChartMonthAndCloses) {
    state.FirstBirth = {1964, 11, 18, 9};
    Make(DateDialogMode::Single);
    Open();
    EXPECT_EQ(dialog->windowTitle(), "Birth Date");
    EXPECT_EQ(dialog->Values(), (DateValues{1964, 11, 18, 9}));
    EXPECT_EQ(Box(1), "1964");
    EXPECT_EQ(Box(2), "11");
    EXPECT_EQ(Box(3), "18");
    EXPECT_EQ(Box(4), "9");
    EXPECT_TRUE(RowShown(3));
    EXPECT_TRUE(RowShown(4));

    // Hour 24 lies within the hour bar's range and is kept as given.
    SetValues(1970, 3, 4, 24);
    ClickOk();
    // OK on a birth question only advances the run; the dialog stays open and the state is
    // untouched.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->Run().persons.FirstBirth, (BirthMoment{1970, 3, 4, 24}));
    EXPECT_EQ(state.FirstBirth, (BirthMoment{1964, 11, 18, 9})) << "the chart waits for OK";
    EXPECT_EQ(dialog->Run().step, DateStepKind::ChartMonth);
    EXPECT_EQ(dialog->windowTitle(), "When Start Showing Biorhythms?");
    // The month question starts from the clock's year and month, not from the birth just entered.
    EXPECT_EQ(dialog->Values().year, 2024);
    EXPECT_EQ(dialog->Values().month, 5);
    EXPECT_EQ(Box(1), "2024");
    EXPECT_EQ(Box(2), "5");
    EXPECT_TRUE(RowShown(1));
    EXPECT_TRUE(RowShown(2));
    EXPECT_FALSE(RowShown(3));
    EXPECT_FALSE(RowShown(4));
    EXPECT_FALSE(state.HasChart());

    Bar(2)->setValue(2);  // February 2024: the hidden day bar still measures the month
    EXPECT_EQ(Bar(3)->maximum(), 29);
    // The last OK commits the run's persons and the chart month together, closes the dialog and
    // asks for one redraw.
    ClickOk();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(state.ChartMonth.Year, 2024);
    EXPECT_EQ(state.ChartMonth.Month, 2);
    EXPECT_EQ(state.DaysShown(), 29);
    EXPECT_EQ(state.ChartStart(), MakeDate(2024, 2, 1));
    EXPECT_EQ(state.FirstBirth, (BirthMoment{1970, 3, 4, 24}));
    EXPECT_EQ(state.FirstBirthDate(), MakeDate(1970, 3, 4));
    // Days lived count from the birth date to the first of the chart month; the birth hour does
    // not enter.
    EXPECT_EQ(state.FirstDaysLived(), MakeDate(2024, 2, 1) - MakeDate(1970, 3, 4));
    EXPECT_EQ(port.beeps, 0);
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(port.refreshes, 1);
}

TEST_F(DateDialogTest, TwoPersonCaptionsFollowTheSteps) {
    state.SecondBirth = {1980, 1, 31, 0};
    Make(DateDialogMode::Pair);
    Open();
    EXPECT_EQ(dialog->windowTitle(), "Birth Date - First Person");
    ClickOk();
    EXPECT_EQ(dialog->windowTitle(), "Birth Date - Second Person");
    // The second person's question starts from the stored second birth.
    EXPECT_EQ(dialog->Values(), (DateValues{1980, 1, 31, 0}));
    EXPECT_TRUE(RowShown(3));
    ClickOk();
    EXPECT_EQ(dialog->windowTitle(), "When Start Showing Biorhythms?");
    EXPECT_FALSE(RowShown(3));
    EXPECT_FALSE(RowShown(4));
    ClickOk();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(state.ChartMonth.Year, 2024);
    EXPECT_EQ(state.ChartMonth.Month, 5);
    EXPECT_EQ(state.SecondDaysLived(), MakeDate(2024, 5, 1) - MakeDate(1980, 1, 31));
    EXPECT_TRUE(port.messages.empty());
}

TEST_F(DateDialogTest, DayRangeFollowsYearAndMonth) {
    state.FirstBirth = {2023, 1, 31, 5};
    Make(DateDialogMode::Single);
    Open();
    // Moving January 31 to April drops the day bar's maximum to 30 and pulls the day down to it.
    Bar(2)->setValue(4);
    EXPECT_EQ(Bar(3)->maximum(), 30);
    EXPECT_EQ(Bar(3)->value(), 30);
    EXPECT_EQ(Box(3), "30");
    Bar(2)->setValue(2);
    EXPECT_EQ(Box(3), "28");
    // 2024 is a leap year, so February gains day 29, but the day stays at 28.
    Bar(1)->setValue(2024);
    EXPECT_EQ(Bar(3)->maximum(), 29);
    EXPECT_EQ(Box(3), "28");  // a longer month leaves the day alone
    Bar(3)->setValue(29);
    // Going back to 2023 pulls day 29 down to 28.
    Bar(1)->setValue(2023);
    EXPECT_EQ(Box(3), "28");
}

TEST_F(DateDialogTest, RefusedMonthWarnsThroughThePortAfterClosing) {
    // Both births lie after May 2024, the month the clock proposes.
    state.FirstBirth = {2030, 1, 1, 0};
    state.SecondBirth = {2031, 1, 1, 0};
    Make(DateDialogMode::Pair);
    // Skips straight to the month question, with the persons taken from the state.
    run.step = DateStepKind::ChartMonth;
    Open();
    ClickOk();
    // The refused month still closes the dialog and sets no chart. Each warning comes with a beep,
    // and all of them arrive once the dialog is hidden; there are two of each here, with two
    // births after the start.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(state.HasChart());
    EXPECT_EQ(port.beeps, 2);
    ASSERT_EQ(port.messages.size(), 2u);
    for (const FakePort::Message& message : port.messages) {
        EXPECT_EQ(message.title, "Warning");
        EXPECT_EQ(message.text,
                  "Please Re-Enter Dates. \n\r Start Date is Earlier Than Birth Date!");
        EXPECT_FALSE(message.dialogVisible);
    }
    // The chart is redrawn once even though the month was refused.
    EXPECT_EQ(port.refreshes, 1);
}

// Cancel or Escape at any step, after any number of OKs, leaves every person, name and the
// chart month exactly as they were.
TEST_F(DateDialogTest, CancelAtAnyStepLeavesTheChartAsItWas) {
    state.FirstBirth = {1964, 11, 18, 9};
    state.SecondBirth = {1970, 2, 28, 23};
    state.FirstName = "Anna";
    state.NamesFromBook = true;
    state.FirstBirthEntered = true;
    state.ChartMonth = {2026, 12};
    // The state every case must end with.
    const AppState before = state;
    struct Case {
        DateDialogMode mode;
        int oks;  // OKs answered before the Cancel
        bool escape;
    };
    for (const Case& c : std::vector<Case>{{DateDialogMode::Single, 0, false},
                                           {DateDialogMode::Single, 1, true},
                                           {DateDialogMode::Pair, 0, false},
                                           {DateDialogMode::Pair, 1, true},
                                           {DateDialogMode::Pair, 2, false}}) {
        SCOPED_TRACE(std::string(DateDialogName(c.mode)) + " after " + std::to_string(c.oks));
        // The state is restored before each case, since Make starts the run from it.
        state = before;
        Make(c.mode);
        Open();
        for (int i = 0; i < c.oks; ++i) {
            // Each OK enters different values, so any that leaked into the state would show.
            SetValues(1990, 1, 2, 20);
            ClickOk();
        }
        ASSERT_TRUE(dialog->isVisible());
        if (c.escape) {
            // Escape goes to whatever holds the focus, as a user's key would.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else {
            ClickCancel();
        }
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(state.FirstBirth, before.FirstBirth);
        EXPECT_EQ(state.SecondBirth, before.SecondBirth);
        EXPECT_EQ(state.FirstName, before.FirstName);
        EXPECT_EQ(state.NamesFromBook, before.NamesFromBook);
        // The chart month set before, December 2026, survives.
        EXPECT_EQ(state.ChartMonth.Year, 2026);
        EXPECT_EQ(state.ChartStart(), before.ChartStart());
        EXPECT_EQ(state.FirstDaysLived(), before.FirstDaysLived());
        EXPECT_EQ(port.refreshes, 0);
    }
}

// Every question opens with the focus on its first field, whatever had it when the dialog
// last closed, so that a year typed at once is not lost.
TEST_F(DateDialogTest, EachStepOpensOnItsFirstField) {
    state.FirstBirth = {1964, 11, 18, 9};
    Make(DateDialogMode::Single);
    Open();
    // A click puts the focus in the year box, so the next question has to move it back to the bar.
    QTest::mouseClick(BoxControl(1), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return BoxControl(1)->hasFocus(); }));
    BoxControl(1)->selectAll();
    // Typing 1977 replaces the whole selected year.
    QTest::keyClicks(BoxControl(1), QStringLiteral("1977"));
    ClickOk();
    // OK takes the typed year, and the month question opens with the focus back on the year bar.
    EXPECT_EQ(QApplication::focusWidget(), Bar(1)) << "the month question";
    ClickOk();
    ASSERT_EQ(state.FirstBirth.Year, 1977);

    // Dates again: typed digits and two Enters, with no click.
    run = StartDateRun(state, false);
    Open();
    // With no click, the focus is already on the year bar.
    ASSERT_EQ(QApplication::focusWidget(), Bar(1));
    // Each key goes where the focus is at the time, as a user's keys do.
    for (const char digit : std::string("1950")) {
        // The first digit moves the focus from the bar into its box, so the later digits follow it
        // there.
        QTest::keyClick(QApplication::focusWidget(), digit);
    }
    // Return takes 1950 and confirms the birth question; the month question opens on the year bar
    // again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Bar(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(state.FirstBirth.Year, 1950);
}

TEST_F(DateDialogTest, TabRunsThroughTheShownRowsThenTheButtons) {
    // Collects the object names of six focus widgets in a row, pressing Tab after each.
    const auto tabOrder = [] {
        std::vector<std::string> names;
        for (int i = 0; i < 6; ++i) {
            names.push_back(QApplication::focusWidget()->objectName().toStdString());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return names;
    };
    Make(DateDialogMode::Pair);
    Open();
    // The birth question shows all four rows, so Tab visits the four bars and then the two
    // buttons.
    EXPECT_EQ(tabOrder(), (std::vector<std::string>{"yearBar", "monthBar", "dayBar", "hourBar",
                                                    "okButton", "cancelButton"}));
    // Opened again on the month question, Tab skips the hidden day and hour bars and wraps from
    // Cancel to the year bar.
    run.step = DateStepKind::ChartMonth;
    Open();
    EXPECT_EQ(tabOrder(), (std::vector<std::string>{"yearBar", "monthBar", "okButton",
                                                    "cancelButton", "yearBar", "monthBar"}));
}

TEST_F(DateDialogTest, KeyboardMovesTheFocusedBarAndEnterConfirms) {
    state.FirstBirth = {1964, 11, 18, 9};
    Make(DateDialogMode::Single);
    Open();
    Bar(2)->setFocus();
    // With the month at 11, Right adds 1 up to 12, PageUp takes off the page step of 3, Left takes
    // off 1, PageDown adds 3 and Home goes to the minimum of 1.
    QTest::keyClick(Bar(2), Qt::Key_Right);
    EXPECT_EQ(Box(2), "12");
    QTest::keyClick(Bar(2), Qt::Key_PageUp);
    EXPECT_EQ(Box(2), "9");
    QTest::keyClick(Bar(2), Qt::Key_Left);
    EXPECT_EQ(Box(2), "8");
    QTest::keyClick(Bar(2), Qt::Key_PageDown);
    EXPECT_EQ(Box(2), "11");
    QTest::keyClick(Bar(2), Qt::Key_Home);
    EXPECT_EQ(Box(2), "1");
    // keyClick sends the key to the day bar directly, without moving the focus; End goes to the
    // maximum, 31 in January.
    QTest::keyClick(Bar(3), Qt::Key_End);
    EXPECT_EQ(Box(3), "31");
    // February in the leap year 1964 pulls day 31 down to 29.
    QTest::keyClick(Bar(2), Qt::Key_Right);
    EXPECT_EQ(Box(3), "29");  // February 1964
    // Return on a bar confirms the birth question with the values shown.
    QTest::keyClick(Bar(2), Qt::Key_Return);
    EXPECT_EQ(dialog->Run().persons.FirstBirth, (BirthMoment{1964, 2, 29, 9}));
    EXPECT_EQ(dialog->Run().step, DateStepKind::ChartMonth);
}

// The boxes beside the bars take typed numbers; the bar follows, a number outside the
// bar's range is refused with a beep and the bar's value shown again.
TEST_F(DateDialogTest, TypedNumbersMoveTheBarsAndOutOfRangeIsRefused) {
    state.FirstBirth = {1964, 11, 18, 9};
    Make(DateDialogMode::Single);
    Open();
    auto* yearBox = BoxControl(1);
    auto* dayBox = BoxControl(3);

    // A digit on a focused bar starts the number in its box; Enter takes it and confirms.
    Bar(1)->setFocus();
    // A digit typed on the bar moves the focus into its box, carrying that digit.
    QTest::keyClicks(Bar(1), QStringLiteral("1"));
    EXPECT_EQ(QApplication::focusWidget(), yearBox);
    QTest::keyClicks(yearBox, QStringLiteral("977"));
    // The bar keeps its value while the number is still being typed.
    EXPECT_EQ(Bar(1)->value(), 1964) << "taken only when complete";
    // Tab takes it and goes on to the next row's bar.
    QTest::keyClick(yearBox, Qt::Key_Tab);
    EXPECT_EQ(Bar(1)->value(), 1977);
    EXPECT_EQ(QApplication::focusWidget(), Bar(2));
    yearBox->setFocus();
    // setText puts a number in the box without taking it; leaving the box will take it.
    yearBox->setText(QStringLiteral("1981"));

    // Leaving a box takes its number; the day range follows the typed month.
    QTest::mouseClick(BoxControl(2), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return BoxControl(2)->hasFocus(); }));
    EXPECT_EQ(Bar(1)->value(), 1981);
    BoxControl(2)->selectAll();
    QTest::keyClicks(BoxControl(2), QStringLiteral("2"));
    // Moving on takes month 2, and since 1981 is not a leap year, February ends at 28.
    dayBox->setFocus();
    EXPECT_EQ(Bar(2)->value(), 2);
    EXPECT_EQ(Bar(3)->maximum(), 28);

    // Out of range (day 30 in February, year 99, an empty box): refused, nothing moves.
    struct Refused {
        int box;
        const char* typed;
        int bar;
        int kept;
    };
    // The cases are day 30 in February 1981, year 99 below the minimum of 101, and an empty hour
    // box. Each keeps the bar's value and shows it again, so the empty box reads 9 once more.
    for (const Refused& r :
         {Refused{3, "30", 3, 18}, Refused{1, "99", 1, 1981}, Refused{4, "", 4, 9}}) {
        SCOPED_TRACE(r.box);
        QLineEdit* box = BoxControl(r.box);
        box->setFocus();
        box->selectAll();
        // Clearing first lets the empty case leave the box empty.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, QString::fromLatin1(r.typed));
        const int beeps = port.beeps;
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(port.beeps, beeps + 1);
        EXPECT_TRUE(dialog->isVisible()) << "a refused number does not confirm";
        EXPECT_EQ(Bar(r.bar)->value(), r.kept);
        // After the refusal, the box shows the kept value again.
        EXPECT_EQ(box->text().toInt(), r.kept);
    }
    // Letters and numbers longer than the largest value cannot be typed at all.
    yearBox->setFocus();
    yearBox->selectAll();
    // Letters are dropped, and a fifth digit is refused because the largest year has four. The
    // digits 2, 0, 0, 0 remain and the final 1 is lost.
    QTest::keyClicks(yearBox, QStringLiteral("2a00x01"));
    EXPECT_EQ(yearBox->text(), "2000");

    QTest::keyClick(yearBox, Qt::Key_Return);
    // Month 2 and day 18 survive from before, as the refused day 30 changed nothing.
    EXPECT_EQ(dialog->Run().persons.FirstBirth, (BirthMoment{2000, 2, 18, 9}));
    EXPECT_EQ(dialog->Run().step, DateStepKind::ChartMonth);
}

TEST_F(DateDialogTest, LosingActivationClosesWithoutChange) {
    state.FirstBirth = {1964, 11, 18, 9};
    Make(DateDialogMode::Pair);
    Open();
    SetValues(1999, 9, 9, 9);
    // Only the run holds the first person; the state is written at the last OK.
    ClickOk();  // the first person is stored
    chart.activateWindow();
    ASSERT_TRUE(WaitActive(&chart));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(state.FirstBirth, (BirthMoment{1964, 11, 18, 9}));
    // The second person was never entered, so it keeps its default.
    EXPECT_EQ(state.SecondBirth, BirthMoment{});
    // The closed dialog keeps its run at the second person's question.
    EXPECT_EQ(dialog->Run().step, DateStepKind::SecondBirth);

    // Opened again with the run it kept, it takes up the same question.
    run = dialog->Run();
    Open();
    EXPECT_EQ(dialog->windowTitle(), "Birth Date - Second Person");
}

TEST_F(DateDialogTest, CentredOnTheChartWindow) {
    Make(DateDialogMode::Single);
    Open();
    const QPoint chartCentre = chart.frameGeometry().center();
    const QPoint dialogCentre = dialog->frameGeometry().center();
    // The centres may differ by one pixel, as odd sizes cannot be halved exactly.
    EXPECT_LE(std::abs(chartCentre.x() - dialogCentre.x()), 1);
    EXPECT_LE(std::abs(chartCentre.y() - dialogCentre.y()), 1);
}

}  // namespace
}  // namespace cyc
