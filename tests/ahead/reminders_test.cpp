// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/ahead/reminders.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "model/ahead/autostart_entry.h"
#include "model/ahead/days_ahead.h"
#include "model/core/date_format.h"
#include "support/scratch_folder.h"

namespace cyc {
namespace {

// One person born 1964-11-18 at hour 9, with the birth dates derived.
AppState OnePerson() {
    AppState state;
    state.FirstBirth = {1964, 11, 18, 9};
    SetBirthDates(state);
    return state;
}

// Turns a day number and an hour into the Moment the reminder functions take.
Moment At(Date date, int hour) {
    const CivilDate civil = CivilFromDate(date);
    return {civil.year, civil.month, civil.day, hour};
}

// The first risky day after `from` that has no risky day the day before it.
Date LoneRiskyDayAfter(const AppState& state, Date from) {
    // Looks 60 days ahead; the first listed day is never picked because the day before it is not
    // known, and 0 means no lone day was found.
    const std::vector<RiskyDayAhead> days = RiskyDaysAhead(state, from, 60);
    for (std::size_t i = 1; i < days.size(); ++i) {
        // A gap of more than one day means the day before is not risky, so the evening before
        // carries a reminder for this day only.
        if (days[i].date - days[i - 1].date > 1) return days[i].date;
    }
    return 0;
}

TEST(ReminderSettings, WrittenFileReadsBackAndKeepsToItsOwnName) {
    test::ScratchFolder folder;
    // The data folder does not exist yet, so the write must create it.
    const auto file = folder.Path() / "data" / kReminderFileName;
    ReminderSettings settings;
    settings.keepInTray = true;
    settings.notify = true;
    settings.hour = 21;
    settings.startAtLogin = true;
    settings.lastReminded = MakeDate(2026, 12, 4);
    // The second person is a leap day at hour 24, which the round trip keeps.
    settings.persons = {{1964, 11, 18, 9}, {2020, 2, 29, 24}};
    std::error_code error;
    ASSERT_TRUE(WriteReminderSettings(file, settings, error)) << error.message();
    EXPECT_EQ(ReadReminderSettings(file), settings);
    // Only its own file is written: the settings file is never touched.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "data" / "wavedays.ini"));
    // A missing file reads as the default settings.
    EXPECT_EQ(ReadReminderSettings(folder.Path() / "missing.ini"), ReminderSettings{});
}

TEST(ReminderSettings, DamagedLinesKeepTheirDefaults) {
    // Only Notify and StartAtLogin are valid here: "yes" is not a truth value, hour 24 is out of
    // range, February 30 is not a date, hour 25 is not a birth hour, and lines with no key or no
    // equals sign are skipped. The CRLF ending and the last line without a newline are still read.
    const ReminderSettings read = ParseReminderSettings(
        "KeepInTray=yes\nNotify=1\r\nHour=24\nLastReminded=2026-02-30\n"
        "Person=1964-11-18T25\nPerson=1964-11-18T09\nnonsense\n=1\nStartAtLogin=1");
    ReminderSettings expected;
    expected.notify = true;
    expected.startAtLogin = true;
    expected.persons = {{1964, 11, 18, 9}};
    EXPECT_EQ(read, expected);
    // A rejected hour leaves the default 8, while 0 is valid, so the range starts at midnight.
    EXPECT_EQ(ParseReminderSettings("Hour=-1").hour, 8);
    EXPECT_EQ(ParseReminderSettings("Hour=0").hour, 0);
}

TEST(Reminders, ComeAtTheChosenHourOnTheEveningBeforeAndOnTheDay) {
    const AppState persons = OnePerson();
    const Date risky = LoneRiskyDayAfter(persons, MakeDate(2026, 12, 1));
    ASSERT_NE(risky, 0);
    ReminderSettings settings;
    settings.notify = true;
    settings.hour = 19;
    EnglishCalendarNames names;

    // At 18 o'clock the chosen hour, 19, has not yet come.
    EXPECT_TRUE(DueReminders(persons, settings, At(risky - 1, 18), names).empty());
    const std::vector<Reminder> evening = DueReminders(persons, settings, At(risky - 1, 19), names);
    ASSERT_EQ(evening.size(), 1u);
    EXPECT_EQ(evening[0].day, risky);
    // The evening reminder is for the risky day, not for today.
    EXPECT_FALSE(evening[0].today);
    EXPECT_EQ(evening[0].summary, "Risky day tomorrow");
    EXPECT_NE(evening[0].body.find(FormatYearMonthDay(risky, names)), std::string::npos);

    // Given once a day: the evening's reminders are not repeated later that evening.
    settings.lastReminded = risky - 1;
    EXPECT_TRUE(DueReminders(persons, settings, At(risky - 1, 23), names).empty());
    // At the hour on the day itself the same day is due again, now as today.
    const std::vector<Reminder> morning = DueReminders(persons, settings, At(risky, 19), names);
    ASSERT_FALSE(morning.empty());
    EXPECT_TRUE(morning[0].today);
    EXPECT_EQ(morning[0].summary, "Risky day today");
    // A program started after the hour still gives the day's reminders.
    settings.lastReminded = 0;
    EXPECT_FALSE(DueReminders(persons, settings, At(risky, 23), names).empty());
    settings.notify = false;
    EXPECT_TRUE(DueReminders(persons, settings, At(risky, 23), names).empty());
}

TEST(Reminders, PersonsComeFromTheChartOrElseFromTheSettings) {
    AppState chart;  // no birth date entered in this run
    ReminderSettings settings;
    // With no birth date and no kept persons, there is nobody to remind about.
    EXPECT_FALSE(ReminderPersons(chart, settings).has_value());
    settings.persons = {{1964, 11, 18, 9}, {1966, 3, 3, 17}};
    // Kept persons fill in when the chart has no birth date; two of them give a two-person state.
    const std::optional<AppState> kept = ReminderPersons(chart, settings);
    ASSERT_TRUE(kept.has_value());
    EXPECT_TRUE(kept->TwoPersons());
    EXPECT_EQ(kept->SecondBirthDate(), MakeDate(1966, 3, 3));
    const AppState entered = OnePerson();
    // A chart with an entered birth date wins over the kept persons.
    const std::optional<AppState> live = ReminderPersons(entered, settings);
    ASSERT_TRUE(live.has_value());
    EXPECT_TRUE(live->OnePerson());
    EXPECT_EQ(ChartPersons(*live), std::vector<BirthMoment>{entered.FirstBirth});
}

TEST(Reminders, ToolTipSaysTodaysStateOfEachCycle) {
    EnglishCalendarNames names;
    const Moment birthDay{1964, 11, 18, 12};
    // The moment is noon on the birth day, three hours after the birth hour 9, so every cycle has
    // only just started rising and the day is risky for all four.
    EXPECT_EQ(TodayStateText(OnePerson(), birthDay, names),
              "Cyclarium: Wednesday 1964 Nov 18\n"
              "Physical 3% rising, risky day\n"
              "Emotional 3% rising, risky day\n"
              "Intellectual 2% rising, risky day\n"
              "Intuitional 2% rising, risky day");
    // Without persons, the tooltip still names the day and then points to the dates dialog.
    EXPECT_EQ(TodayStateText(std::nullopt, birthDay, names),
              "Cyclarium: Wednesday 1964 Nov 18\nNo birth date entered yet (Dates > Dates)");
}

TEST(AutostartEntry, LivesInTheConfigFolderAndValidates) {
#ifdef _WIN32
    GTEST_SKIP() << "start-at-login entries are a freedesktop desktop's, not Windows'";
#endif
    // An absolute first argument is used as the config folder; a relative or missing one falls
    // back to .config under the home folder, and with neither the result is empty.
    EXPECT_EQ(AutostartFolder("/cfg", "/home/u"), std::filesystem::path("/cfg/autostart"));
    EXPECT_EQ(AutostartFolder("relative", "/home/u"),
              std::filesystem::path("/home/u/.config/autostart"));
    EXPECT_EQ(AutostartFolder(nullptr, "/home/u"),
              std::filesystem::path("/home/u/.config/autostart"));
    EXPECT_TRUE(AutostartFolder(nullptr, nullptr).empty());

    test::ScratchFolder folder;
    const auto autostart = folder.Path() / "config" / "autostart";
    std::error_code error;
    // A path with everything a desktop entry has to escape.
    const std::string program = "/opt/my \"odd\" $dir\\`x`/100%/cyclarium";
    ASSERT_TRUE(WriteAutostartEntry(autostart, program, error)) << error.message();
    const auto file = AutostartEntryPath(autostart);
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The path is quoted, each quote, dollar, backslash and backtick inside it gets a backslash,
    // the entry's string escaping then doubles every backslash, and % is doubled; the program is
    // started with --tray.
    EXPECT_NE(
        text.find("Exec=\"/opt/my \\\\\"odd\\\\\" \\\\$dir\\\\\\\\\\\\`x\\\\`/100%%/cyclarium\" "
                  "--tray\n"),
        std::string::npos)
        << text;
    // 2>&1 merges the validator's errors into the output read below, so a valid entry means exit
    // code 0 and no text.
    const std::string command = "desktop-file-validate '" + file.string() + "' 2>&1";
    FILE* validate = popen(command.c_str(), "r");
    ASSERT_NE(validate, nullptr);
    std::string said;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, validate)) said += buffer;
    EXPECT_EQ(pclose(validate), 0) << said;
    EXPECT_EQ(said, "");

    // Removal can be repeated: a second removal of the missing entry still succeeds.
    ASSERT_TRUE(RemoveAutostartEntry(autostart, error));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(RemoveAutostartEntry(autostart, error));  // already gone
}

}  // namespace
}  // namespace cyc
