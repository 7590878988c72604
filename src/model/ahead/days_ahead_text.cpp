// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/ahead/days_ahead_text.h"

#include "model/core/date_format.h"
#include "model/core/translate.h"

namespace cyc {

std::string CrossingsText(const RiskyDayAhead& day) {
    std::string text;
    for (const CycleCrossing& crossing : day.crossings) {
        if (!text.empty()) text += ", ";
        // The cycle name is translated in the "Cycle" context. The direction suffix is translated
        // with its leading space included.
        text += Translate("Cycle", crossing.cycle.c_str()) +
                (crossing.rising ? Translate("DaysAhead", " rising")
                                 : Translate("DaysAhead", " falling"));
    }
    return text;
}

// This is the lower-case form, used inside the parentheses of RiskyDayLine.
std::string SeveralCriticalDay(std::size_t crossings) {
    switch (crossings) {
        case 2:
            return Translate("DaysAhead", "double critical day");
        case 3:
            return Translate("DaysAhead", "triple critical day");
        case 4:
            return Translate("DaysAhead", "quadruple critical day");
        default:
            return {};
    }
}

// This is the capitalised form of SeveralCriticalDay, taken from the day's own crossing count.
std::string SeveralText(const RiskyDayAhead& day) {
    switch (day.crossings.size()) {
        case 2:
            return Translate("DaysAhead", "Double critical day");
        case 3:
            return Translate("DaysAhead", "Triple critical day");
        case 4:
            return Translate("DaysAhead", "Quadruple critical day");
        default:
            return {};
    }
}

std::string PersonLabel(const AppState& state, Person person) {
    const bool first = person == Person::First;
    const std::string& name = first ? state.FirstName : state.SecondName;
    // The book name is used only when names come from the book and the name is non-empty.
    // Otherwise the label is "born" and the ISO date of the birth.
    if (state.NamesFromBook && !name.empty()) return name;
    const BirthMoment& birth = first ? state.FirstBirth : state.SecondBirth;
    return FillIn(Translate("DaysAhead", "born %1"),
                  IsoDate(MakeDate(birth.Year, birth.Month, birth.Day)));
}

std::string RiskyDayLine(const AppState& state, const RiskyDayAhead& day,
                         const CalendarNames& names) {
    std::string line =
        names.WeekdayName(WeekdayOf(day.date)) + " " + FormatYearMonthDay(day.date, names) + ": ";
    // The person's label is written only when the chart has two persons. With one person it is
    // left out.
    if (state.TwoPersons()) line += PersonLabel(state, day.person) + ", ";
    line += CrossingsText(day);
    // The parenthesised name is added only for two or more crossings.
    if (day.Several()) line += " (" + SeveralCriticalDay(day.crossings.size()) + ")";
    return line;
}

}  // namespace cyc
