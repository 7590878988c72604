// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/files/day_values_csv.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "model/core/chart_figures.h"
#include "model/core/cycle_math.h"
#include "model/core/date_format.h"
#include "model/core/dates.h"

namespace cyc {
namespace {

// Writes the shown month's day values as CSV text. DayValuesCsv builds the header and the column
// list in one pass over the shown slots, so each value in a row lines up with the header field
// added for the same slot and person. Field quotes any text holding a comma, quote or line break,
// and Value prints a number with four decimals.
std::string Field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        // A quote inside the text is doubled: a"b becomes "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// The person as the header names them: by name where the chart has one, else by birth date.
std::string PersonLabel(const std::string& name, const BirthMoment& birth) {
    if (!name.empty()) return name;
    return FormatPadded(birth.Year, 4) + "-" + FormatPadded(birth.Month, 2) + "-" +
           FormatPadded(birth.Day, 2);
}

std::string Value(double value) {
    // Four decimals, and no "-0.0000" for a value that rounds to nothing.
    const double rounded = std::round(value * 1e4) / 1e4;
    char text[16];
    std::snprintf(text, sizeof text, "%.4f", rounded == 0 ? 0.0 : rounded);
    return text;
}

struct Column {
    int slot;
    Person person;
};

}  // namespace

std::string DayValuesCsv(const AppState& state) {
    const ChartFigures figures = ComputeChartFigures(state);
    // Both persons get columns only when the second person is entered as well as chosen.
    const bool two = state.TwoPersons() && state.SecondPersonEntered();
    std::vector<Column> columns;
    std::string out = "Date";
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        if (!state.SlotShown(slot)) continue;
        const std::string& cycle = figures.legendName[static_cast<std::size_t>(slot)];
        columns.push_back({slot, Person::First});
        if (!two) {
            out += "," + Field(cycle);
            continue;
        }
        columns.push_back({slot, Person::Second});
        out += "," + Field(cycle + " (" + PersonLabel(state.FirstName, state.FirstBirth) + ")");
        out += "," + Field(cycle + " (" + PersonLabel(state.SecondName, state.SecondBirth) + ")");
    }
    out += "\r\n";
    for (int day = 1; day <= state.DaysShown(); ++day) {
        // Day d of the month is ChartStart() + d - 1, and each curve is read at the same
        // zero-based offset d - 1.
        out += IsoDate(state.ChartStart() + day - 1);
        for (const Column& column : columns)
            out += "," + Value(PlottedValue(state, column.slot, column.person, day - 1));
        out += "\r\n";
    }
    return out;
}

}  // namespace cyc
