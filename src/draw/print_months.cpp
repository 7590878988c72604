// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "draw/print_months.h"

#include "draw/canvas.h"
#include "model/core/date_format.h"
#include "model/core/translate.h"

namespace cyc {

// With one person, every count is offered; with two persons, only a count of 1.
bool MonthChoiceOffered(const AppState& state, int months) {
    return months == 1 || !state.TwoPersons();
}

// Each name starts on a new line after two spaces. The second name is added only when two persons
// are charted.
std::string PrintNamesTextFor(const AppState& state) {
    std::string text = Translate("Chart", "Biorhythms for:") + "\n  " + state.FirstName;
    if (state.TwoPersons()) text += "\n  " + state.SecondName;
    return text;
}

// Zero-padded month, day and year in that order; for example, March 7 of 1970 gives "03-07-1970".
std::string DefaultPrintNote(const std::string& userName, Date today) {
    const CivilDate day = CivilFromDate(today);
    return FillIn(Translate("Chart", "Printed by %1 on %2"), userName,
                  FormatPadded(day.month, 2) + "-" + FormatPadded(day.day, 2) + "-" +
                      FormatPadded(day.year, 4));
}

// Four lines for one person: born-on, blank, blank, start month. A fifth line, the second born-on
// line, goes after the first blank only when two persons are charted and a second birth was
// entered.
std::vector<std::string> PrintMonthsSummary(const AppState& state, const CalendarNames& names) {
    auto bornOn = [&](Date birth, int hour) {
        return Translate("Chart", "Born on: ") + FormatYearMonthDay(birth, names) + " " +
               FormatPrintedNumber(hour) + "h";
    };
    std::vector<std::string> lines{bornOn(state.FirstBirthDate(), state.FirstBirth.Hour), ""};
    if (state.TwoPersons() && state.SecondBirthEntered) {
        lines.push_back(bornOn(state.SecondBirthDate(), state.SecondBirth.Hour));
    }
    lines.emplace_back("");
    lines.push_back(Translate("Chart", "Start on: ") + FormatMonthYear(state.ChartStart(), names));
    return lines;
}

}  // namespace cyc
