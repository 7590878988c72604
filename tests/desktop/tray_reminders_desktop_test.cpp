// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

// Runs twice: WithDesktop.* under run_with_desktop.sh, with a real tray host and a real
// notification service on a private session bus; WithoutDesktop.* offscreen, with no
// session bus at all.

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <algorithm>
#include <fstream>

#include "model/ahead/autostart_entry.h"
#include "model/ahead/reminder_settings.h"
#include "model/core/date_format.h"
#include "platform/qt_tray_reminders.h"
#include "support/ahead_fixture.h"
#include "support/menu_items.h"
#include "ui/reminder_dialog.h"

namespace cyc {
namespace {

Moment At(Date date, int hour) {
    const CivilDate civil = CivilFromDate(date);
    return {civil.year, civil.month, civil.day, hour};
}

std::string Recorded() {
    std::ifstream in(qEnvironmentVariable("CYCLARIUM_NOTIFICATION_RECORD").toStdString());
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A risky day with no risky day before it, so that the evening before has only its reminder.
Date LoneRiskyDayAfter(const AppState& state, Date from) {
    const std::vector<RiskyDayAhead> days = RiskyDaysAhead(state, from, 60);
    for (std::size_t i = 1; i < days.size(); ++i) {
        if (days[i].date - days[i - 1].date > 1) return days[i].date;
    }
    return 0;
}

QAction* MenuAction(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text) return action;
    }
    return nullptr;
}

class WithDesktop : public test::AheadTest {};

TEST_F(WithDesktop, AReminderArrivesAtTheChosenHourAndTheTrayKeepsTheProgram) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("CYCLARIUM_NOTIFICATION_RECORD"))
        << "run through run_with_desktop.sh";
    Open();
    EnterFirstPerson(2026, 12);
    TrayReminders& reminders = feature->Reminders();
    // The tray host owns the tray a moment after its window shows; a busy machine may take
    // a while.
    ASSERT_TRUE(QTest::qWaitFor([] { return TrayReminders::TrayAvailable(); }, 15000));
    ASSERT_TRUE(reminders.NotificationsAvailable());

    // The options offer both, with nothing to excuse.
    Trigger(MenuItem::Reminders);
    ReminderDialog* dialog = feature->Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->KeepInTray()->isEnabled());
    EXPECT_TRUE(dialog->Notify()->isEnabled());
    EXPECT_FALSE(dialog->TrayNote()->isVisible());
    dialog->KeepInTray()->setChecked(true);
    dialog->Notify()->setChecked(true);
    dialog->Hour()->setValue(19);
    dialog->accept();
    EXPECT_TRUE(messages.shown.empty()) << messages.AllShown();
    ASSERT_TRUE(QTest::qWaitFor([&reminders] { return reminders.TrayShown(); }, 15000));
    EXPECT_TRUE(reminders.Tray()->toolTip().startsWith(
        QStringLiteral("Cyclarium: Sunday 2026 Dec 13\nPhysical ")));

    const Date risky = LoneRiskyDayAfter(state, MakeDate(2026, 12, 14));
    ASSERT_NE(risky, 0);
    clock.Set(At(risky - 1, 18));
    reminders.CheckNow();
    EXPECT_EQ(Recorded(), "");
    clock.Set(At(risky - 1, 19));
    reminders.CheckNow();
    const std::string expected = "Risky day tomorrow\t" + names.WeekdayName(WeekdayOf(risky)) +
                                 " " + FormatYearMonthDay(risky, names) + "\\n";
    EXPECT_EQ(Recorded().rfind(expected, 0), 0u) << Recorded();
    // Once a day, also after a restart: the day is noted in the reminder settings.
    reminders.CheckNow();
    const std::string recorded = Recorded();
    EXPECT_EQ(std::count(recorded.begin(), recorded.end(), '\n'), 1) << recorded;
    EXPECT_EQ(ReadReminderSettings(scratch.Path() / kReminderFileName).lastReminded, risky - 1);

    // Closing the chart window leaves the program in the tray; the tray's Quit ends it.
    chart->close();
    EXPECT_FALSE(chart->isVisible());
    EXPECT_EQ(quits, 0);
    QAction* show = MenuAction(reminders.Tray()->contextMenu(), QStringLiteral("&Show Cyclarium"));
    ASSERT_NE(show, nullptr);
    show->trigger();
    EXPECT_TRUE(chart->isVisible());
    QAction* quit = MenuAction(reminders.Tray()->contextMenu(), QStringLiteral("&Quit"));
    ASSERT_NE(quit, nullptr);
    quit->trigger();
    EXPECT_EQ(quits, 1);
}

class WithoutDesktop : public test::AheadTest {};

TEST_F(WithoutDesktop, TheOptionsSaySoAndClosingEndsTheProgramAsBefore) {
    test::ScratchFolder config("cyclarium-config-");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(QString::fromStdString(config.Path().string())));
    Open();
    EnterFirstPerson(2026, 12);
    EXPECT_FALSE(TrayReminders::TrayAvailable());
    Trigger(MenuItem::Reminders);
    ReminderDialog* dialog = feature->Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->KeepInTray()->isEnabled());
    EXPECT_FALSE(dialog->Notify()->isEnabled());
    EXPECT_EQ(dialog->TrayNote()->text(),
              QStringLiteral("No system tray was found on this desktop: closing the chart window "
                             "ends the program."));
    EXPECT_EQ(dialog->NotifyNote()->text(),
              QStringLiteral("No desktop notification service was found: reminders cannot be "
                             "shown."));
    // The start at login still works, and is taken back just as well.
    const auto entry = AutostartEntryPath(config.Path() / "autostart");
    dialog->StartAtLogin()->setChecked(true);
    dialog->accept();
    EXPECT_TRUE(std::filesystem::exists(entry));
    EXPECT_TRUE(feature->Reminders().Settings().startAtLogin);
    feature->OpenReminders();
    dialog->StartAtLogin()->setChecked(false);
    dialog->accept();
    EXPECT_FALSE(std::filesystem::exists(entry));
    EXPECT_TRUE(messages.shown.empty()) << messages.AllShown();
    qunsetenv("XDG_CONFIG_HOME");

    chart->close();
    EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace cyc
