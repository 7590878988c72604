// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/ahead/days_ahead_text.h"

#include "model/core/date_format.h"

namespace cyc {

std::string CrossingsText(const RiskyDayAhead& day) {
    std::string text;
    for (const CycleCrossing& crossing : day.crossings) {
        if (!text.empty()) text += ", ";
        text += crossing.cycle + (crossing.rising ? " rising" : " falling");
    }
    return text;
}

std::string SeveralText(const RiskyDayAhead& day) {
    const std::string name = SeveralName(day.crossings.size());
    if (name.empty()) return {};
    return static_cast<char>(name[0] - 'a' + 'A') + name.substr(1) + " critical day";
}

std::string PersonLabel(const AppState& state, Person person) {
    const bool first = person == Person::First;
    const std::string& name = first ? state.FirstName : state.SecondName;
    if (state.NamesFromBook && !name.empty()) return name;
    const BirthMoment& birth = first ? state.FirstBirth : state.SecondBirth;
    return "born " + IsoDate(MakeDate(birth.Year, birth.Month, birth.Day));
}

std::string RiskyDayLine(const AppState& state, const RiskyDayAhead& day,
                         const CalendarNames& names) {
    std::string line =
        names.WeekdayName(WeekdayOf(day.date)) + " " + FormatYearMonthDay(day.date, names) + ": ";
    if (state.TwoPersons()) line += PersonLabel(state, day.person) + ", ";
    line += CrossingsText(day);
    if (day.Several()) line += " (" + SeveralName(day.crossings.size()) + " critical day)";
    return line;
}

}  // namespace cyc
