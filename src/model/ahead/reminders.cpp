// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/ahead/reminders.h"

#include <cmath>

#include "model/ahead/days_ahead.h"
#include "model/ahead/days_ahead_text.h"
#include "model/core/date_format.h"
#include "model/core/translate.h"

namespace cyc {
namespace {

// Joins each risky day into one line. The person's label leads the line only when the chart has
// two persons, and when Several() holds the count of its crossings is passed to SeveralCriticalDay
// for a note in brackets.
std::string DayBody(const AppState& persons, const std::vector<RiskyDayAhead>& days) {
    std::string body;
    for (const RiskyDayAhead& day : days) {
        if (!body.empty()) body += "\n";
        if (persons.TwoPersons()) body += PersonLabel(persons, day.person) + ": ";
        body += CrossingsText(day);
        if (day.Several()) body += " (" + SeveralCriticalDay(day.crossings.size()) + ")";
    }
    return body;
}

// Asks RiskyDaysAhead for a single day starting at `day`. An empty answer returns a default
// Reminder whose day is 0, and DueReminders reads that as "no reminder". Otherwise the body is the
// weekday and date on one line, followed by the lines of DayBody.
Reminder ReminderOf(const AppState& persons, Date day, bool today, const CalendarNames& names) {
    const std::vector<RiskyDayAhead> days = RiskyDaysAhead(persons, day, 1);
    if (days.empty()) return {};
    const std::string when =
        names.WeekdayName(WeekdayOf(day)) + " " + FormatYearMonthDay(day, names);
    return {day, today,
            today ? Translate("Message", "Risky day today")
                  : Translate("Message", "Risky day tomorrow"),
            when + "\n" + DayBody(persons, days)};
}

}  // namespace

// The first birth is always taken and the second only in two-person mode, so the result holds one
// or two moments.
std::vector<BirthMoment> ChartPersons(const AppState& chart) {
    std::vector<BirthMoment> persons{chart.FirstBirth};
    if (chart.TwoPersons()) persons.push_back(chart.SecondBirth);
    return persons;
}

// Only a chart with no first birth entered falls back on the kept persons. Of those, only the
// first two count: one kept person sets one-person mode, two or more set two-person mode.
std::optional<AppState> ReminderPersons(const AppState& chart, const ReminderSettings& settings) {
    AppState persons = chart;
    if (!chart.FirstBirthEntered) {
        if (settings.persons.empty()) return std::nullopt;
        persons.FirstBirth = settings.persons[0];
        persons.PersonMode = settings.persons.size() > 1 ? Persons::Two : Persons::One;
        if (settings.persons.size() > 1) persons.SecondBirth = settings.persons[1];
        // Names stand only for persons taken from the book in this run.
        persons.NamesFromBook = false;
    }
    // Runs on both paths, so the birth dates derived from the births match whichever persons were
    // chosen.
    SetBirthDates(persons);
    return persons;
}

std::vector<Reminder> DueReminders(const AppState& persons, const ReminderSettings& settings,
                                   const Moment& now, const CalendarNames& names) {
    const Date today = DateOf(now);
    // Notifications off, an hour not yet reached, or a lastReminded of today or later all give
    // nothing. With hour 8, 07:59 gives none, and 08:00 gives reminders if lastReminded is
    // yesterday. `settings` is only read here, so lastReminded is not changed by this call.
    if (!settings.notify || now.hour < settings.hour || settings.lastReminded >= today) return {};
    std::vector<Reminder> due;
    // Today's reminder is tried before tomorrow's, so that is their order in the result. A real
    // date is never 0, so `day != 0` only drops the empty result of ReminderOf.
    for (const bool isToday : {true, false}) {
        Reminder reminder = ReminderOf(persons, isToday ? today : today + 1, isToday, names);
        if (reminder.day != 0) due.push_back(std::move(reminder));
    }
    return due;
}

std::string TodayStateText(const std::optional<AppState>& persons, const Moment& now,
                           const CalendarNames& names) {
    const Date today = DateOf(now);
    std::string text = "Cyclarium: " + names.WeekdayName(WeekdayOf(today)) + " " +
                       FormatYearMonthDay(today, names);
    if (!persons)
        return text + "\n" + Translate("Message", "No birth date entered yet (Dates > Dates)");
    // Today's risky days are found once for both persons and only used to mark which cycles cross
    // today.
    std::vector<RiskyDayAhead> risky = RiskyDaysAhead(*persons, today, 1);
    for (const Person person : {Person::First, Person::Second}) {
        if (person == Person::Second && !persons->TwoPersons()) break;
        // For the second person, their birth is moved into the first slot, so the Person::First
        // cycle values below are theirs.
        AppState alone = *persons;
        if (person == Person::Second) {
            alone.FirstBirth = persons->SecondBirth;
            alone.FirstBirthEntered = persons->SecondBirthEntered;
        }
        // A person born after today has no cycles yet and gets no lines, not even their label.
        if (today < alone.FirstBirthDate()) continue;
        const CivilDate civil = CivilFromDate(today);
        SetChartMonth(alone, civil.year, civil.month);
        // Days are counted from the start of the chart month. On the 5th, start is 4: the
        // percentage is sampled at 4.5, and rising compares the value at 5 with the one at 4.
        const double start = civil.day - 1;
        if (persons->TwoPersons()) text += "\n" + PersonLabel(*persons, person) + ":";
        for (const int slot : SlotsAhead(*persons)) {
            const double middle = CycleValue(alone, slot, Person::First, start + 0.5);
            const bool rising = CycleValue(alone, slot, Person::First, start + 1) >
                                CycleValue(alone, slot, Person::First, start);
            bool crossing = false;
            // A cycle is marked risky when any crossing of today's risky days belongs to this
            // person and this slot.
            for (const RiskyDayAhead& day : risky) {
                for (const CycleCrossing& c : day.crossings)
                    crossing = crossing || (c.person == person && c.slot == slot);
            }
            // The middle value times 100 is rounded, so 0.734 shows as 73%.
            text +=
                "\n" +
                Translate("Cycle", persons->CycleName[static_cast<std::size_t>(slot)].c_str()) +
                " " + std::to_string(static_cast<int>(std::lround(100 * middle))) + "% " +
                (rising ? Translate("DaysAhead", "rising") : Translate("DaysAhead", "falling")) +
                (crossing ? Translate("DaysAhead", ", risky day") : "");
        }
    }
    return text;
}

}  // namespace cyc
