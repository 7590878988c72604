// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "cli/month_report.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "model/core/calendar_marks.h"
#include "model/core/chart_figures.h"
#include "model/core/cycle_labels.h"
#include "model/core/cycle_math.h"
#include "model/core/date_format.h"
#include "model/core/moon_phase.h"
#include "model/core/zodiac_signs.h"

namespace cyc::cli {
namespace {

// Builds a MonthReport from the app state and renders it either as JSON or as a fixed-width text
// table. MakeMonthReport computes the chart figures once, then walks the cycle slots from 1 to the
// last slot and stores each slot's plotted values, risky days and compatibility percentage under
// the slot's curve label. ReportJson and ReportText both walk report.cycles, so output follows
// slot order rather than the maps' alphabetical order, and they look each letter up in those maps.
// LastSlotOf caps the slots at 3 for a secondary or I Ching set, and at kLastSlot otherwise.
int LastSlotOf(const AppState& state) {
    return state.SecondaryShown() || state.Family == CycleFamily::IChing ? 3 : kLastSlot;
}

std::string FourDecimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    std::string result = text;
    if (result == "-0.0000") result = "0.0000";
    return result;
}

}  // namespace

MonthReport MakeMonthReport(const AppState& state) {
    const ChartFigures figures = ComputeChartFigures(state);
    MonthReport report;
    // FormatPadded gives the "YYYY-MM" layout, for example year 2026 and month 3 give "2026-03".
    // ReportJson later parses the month back out of this string by position.
    report.month =
        FormatPadded(state.ChartMonth.Year, 4) + "-" + FormatPadded(state.ChartMonth.Month, 2);
    report.days = state.DaysShown();
    // A shown secondary set takes precedence over the I Ching family when the family name is
    // chosen.
    report.family = state.SecondaryShown()                ? "secondary"
                    : state.Family == CycleFamily::IChing ? "iching"
                                                          : "primary";
    const bool twoPersons = state.SecondPersonEntered();
    // Samples chart positions 0 through DaysShown inclusive, which gives days + 1 values, and
    // rounds each to four decimals: 0.123456 becomes 1234.56, then 1235, then 0.1235.
    const auto valuesOf = [&state](int slot, Person person) {
        std::vector<double> values;
        for (int i = 0; i <= state.DaysShown(); ++i)
            values.push_back(std::round(PlottedValue(state, slot, person, i) * 1e4) / 1e4);
        return values;
    };
    // secondValues exists only with a second person, so ReportJson writes second_values only in
    // that case.
    if (twoPersons) report.secondValues.emplace();
    for (int slot = 1; slot <= LastSlotOf(state); ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        const std::string& label = figures.curveLabel[s];
        ReportCycle cycle{
            label, LegendName(state, slot), {state.CyclePeriod[s]}, state.SlotShown(slot)};
        // With the secondary set shown, a cycle carries two periods: its own slot's period and
        // that of PairPartner(slot).
        if (state.SecondaryShown())
            cycle.periods.push_back(state.CyclePeriod[static_cast<std::size_t>(PairPartner(slot))]);
        report.cycles.push_back(cycle);
        report.values[label] = valuesOf(slot, Person::First);
        if (twoPersons) (*report.secondValues)[label] = valuesOf(slot, Person::Second);
        // operator[] creates the entry even when no day qualifies. A shown slot therefore gets an
        // empty list, and that list still appears in both outputs.
        if (state.RiskyDaysListed() && state.SlotShown(slot)) {
            std::vector<int>& days = report.risky[label];
            for (int i = 0; i < state.DaysShown() && i < kDayArraySize; ++i) {
                // -1 marks a chart position with no risky day. Position i is reported as day i +
                // 1, so position 0 becomes day 1.
                if (figures.RiskyDay[s][static_cast<std::size_t>(i)] != -1) days.push_back(i + 1);
            }
        }
    }
    // Labels and moon pictures cover days 1..days only, one entry fewer than each values row.
    for (int day = 1; day <= state.DaysShown(); ++day) {
        report.labels.push_back(CalendarDayLabel(state, figures, day));
        report.moon.push_back(
            MoonPhaseIndex(MakeDate(state.ChartMonth.Year, state.ChartMonth.Month, day)));
    }
    // Names are the book's only when the chart shows them, as after a Take.
    const auto nameShown = [&state](const std::string& name) {
        // An empty name makes ReportJson leave the person's name field out.
        return state.NamesFromBook ? name : std::string();
    };
    report.persons.push_back({state.FirstBirth, nameShown(state.FirstName)});
    if (twoPersons) report.persons.push_back({state.SecondBirth, nameShown(state.SecondName)});
    // Compatibility needs two persons and no secondary set, and takes only shown slots. If no slot
    // is shown, the map is still present but empty, so JSON writes an empty object.
    if (twoPersons && !state.SecondaryShown()) {
        std::map<std::string, int> percentages;
        for (int slot = 1; slot <= LastSlotOf(state); ++slot) {
            if (!state.SlotShown(slot)) continue;
            const auto s = static_cast<std::size_t>(slot);
            percentages[figures.curveLabel[s]] = figures.percentShown[s];
        }
        report.compatibility = percentages;
    }
    // The signs are reported whether or not the chart shows them.
    report.zodiac.push_back(ZodiacSignName(ZodiacGlyphOf(state.FirstBirthDate())));
    if (twoPersons) report.zodiac.push_back(ZodiacSignName(ZodiacGlyphOf(state.SecondBirthDate())));
    return report;
}

std::string JsonString(const std::string& text) {
    std::string json = "\"";
    for (const unsigned char c : text) {
        switch (c) {
            case '"':
                json += "\\\"";
                break;
            case '\\':
                json += "\\\\";
                break;
            case '\n':
                json += "\\n";
                break;
            case '\r':
                json += "\\r";
                break;
            case '\t':
                json += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    json += escaped;
                } else {
                    json += static_cast<char>(c);
                }
        }
    }
    return json + "\"";
}

namespace {

// Writes one array per cycle, in cycle order. values.at throws std::out_of_range if a cycle's
// letter has no row, so every cycle letter must be a key of `values`.
void WriteValues(std::ostream& out, const MonthReport& report,
                 const std::map<std::string, std::vector<double>>& values) {
    out << "{";
    for (std::size_t k = 0; k < report.cycles.size(); ++k) {
        const std::string& label = report.cycles[k].letter;
        out << (k ? "," : "") << JsonString(label) << ":[";
        const std::vector<double>& row = values.at(label);
        for (std::size_t i = 0; i < row.size(); ++i) out << (i ? "," : "") << FourDecimals(row[i]);
        out << "]";
    }
    out << "}";
}

// "%.10g" drops trailing zeros: 23.0 prints as "23" and 28.5 as "28.5".
std::string PeriodText(double days) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", days);
    return text;
}

}  // namespace

// Reads the year from characters 0..3 and the month from 5..6 of report.month, so the month must
// keep the "YYYY-MM" layout. last_day is the day numbered report.days.
std::string ReportJson(const MonthReport& report) {
    const int year = std::stoi(report.month.substr(0, 4));
    const int month = std::stoi(report.month.substr(5, 2));
    std::ostringstream out;
    out << "{\"version\":" << kReportJsonVersion << ",\"month\":" << JsonString(report.month)
        << ",\"first_day\":" << JsonString(IsoDate(year, month, 1))
        << ",\"last_day\":" << JsonString(IsoDate(year, month, report.days))
        << ",\"days\":" << report.days << ",\"family\":" << JsonString(report.family)
        << ",\"cycles\":[";
    for (std::size_t k = 0; k < report.cycles.size(); ++k) {
        const ReportCycle& cycle = report.cycles[k];
        out << (k ? "," : "") << "{\"letter\":" << JsonString(cycle.letter)
            << ",\"name\":" << JsonString(cycle.name) << ",\"periods\":[";
        for (std::size_t i = 0; i < cycle.periods.size(); ++i)
            out << (i ? "," : "") << PeriodText(cycle.periods[i]);
        out << "],\"shown\":" << (cycle.shown ? "true" : "false") << "}";
    }
    out << "],\"persons\":[";
    for (std::size_t k = 0; k < report.persons.size(); ++k) {
        const ReportPerson& person = report.persons[k];
        out << (k ? "," : "") << "{\"birth\":"
            << JsonString(IsoDate(person.birth.Year, person.birth.Month, person.birth.Day))
            << ",\"hour\":" << person.birth.Hour;
        if (!person.name.empty()) out << ",\"name\":" << JsonString(person.name);
        out << "}";
    }
    // value_count is days + 1, matching the length of each values row, which also includes the
    // next month's first day.
    out << "],\"value_count\":" << report.days + 1 << ",\"values\":";
    WriteValues(out, report, report.values);
    if (report.secondValues) {
        out << ",\"second_values\":";
        WriteValues(out, report, *report.secondValues);
    }
    out << ",\"dates\":[";
    for (int day = 1; day <= report.days; ++day)
        out << (day > 1 ? "," : "") << JsonString(IsoDate(year, month, day));
    out << "],\"labels\":[";
    for (std::size_t i = 0; i < report.labels.size(); ++i)
        out << (i ? "," : "") << JsonString(report.labels[i]);
    out << "],\"moon\":[";
    for (std::size_t i = 0; i < report.moon.size(); ++i) out << (i ? "," : "") << report.moon[i];
    out << "],\"moon_phases\":[";
    for (std::size_t i = 0; i < report.moon.size(); ++i)
        out << (i ? "," : "") << JsonString(MoonPhaseName(report.moon[i]));
    // Keys are written in cycle order, and cycles with no risky entry are skipped. `first` tracks
    // whether a comma is needed, because skipped cycles make k unusable for that.
    out << "],\"risky\":{";
    bool first = true;
    for (const ReportCycle& cycle : report.cycles) {
        const auto days = report.risky.find(cycle.letter);
        if (days == report.risky.end()) continue;
        out << (first ? "" : ",") << JsonString(cycle.letter) << ":[";
        for (std::size_t i = 0; i < days->second.size(); ++i)
            out << (i ? "," : "") << days->second[i];
        out << "]";
        first = false;
    }
    out << "}";
    // `first` is reset here because the risky loop above may have left it false.
    if (report.compatibility) {
        out << ",\"compatibility\":{";
        first = true;
        for (const ReportCycle& cycle : report.cycles) {
            const auto percent = report.compatibility->find(cycle.letter);
            if (percent == report.compatibility->end()) continue;
            out << (first ? "" : ",") << JsonString(cycle.letter) << ":" << percent->second;
            first = false;
        }
        out << "}";
    }
    out << ",\"zodiac\":[";
    for (std::size_t i = 0; i < report.zodiac.size(); ++i)
        out << (i ? "," : "") << JsonString(report.zodiac[i]);
    out << "]}\n";
    return out.str();
}

// Columns are fixed-width: the day takes 3 characters, the label 16 left-aligned, the moon 4, and
// each cycle 9. Only values 0..days-1 are printed (day d uses index d - 1), so the value for the
// next month's first day appears only in JSON.
std::string ReportText(const MonthReport& report) {
    std::ostringstream out;
    out << "Month " << report.month << ", " << report.days << " days\n\n";
    out << "day  label            moon";
    for (const ReportCycle& cycle : report.cycles) {
        const std::string& label = cycle.letter;
        char column[16];
        std::snprintf(column, sizeof column, " %8s", label.c_str());
        out << column;
    }
    out << "\n";
    for (int day = 1; day <= report.days; ++day) {
        char row[64];
        std::snprintf(row, sizeof row, "%3d  %-16s %4d", day,
                      report.labels[static_cast<std::size_t>(day - 1)].c_str(),
                      report.moon[static_cast<std::size_t>(day - 1)]);
        out << row;
        for (const ReportCycle& cycle : report.cycles) {
            const std::string& label = cycle.letter;
            char cell[16];
            std::snprintf(cell, sizeof cell, " %8.4f",
                          report.values.at(label)[static_cast<std::size_t>(day - 1)]);
            out << cell;
        }
        out << "\n";
    }
    // The section shows up whenever any risky entry exists. A shown cycle with no risky days
    // prints as just "  A:".
    if (!report.risky.empty()) {
        out << "\nRisky days:\n";
        for (const ReportCycle& cycle : report.cycles) {
            const std::string& label = cycle.letter;
            const auto days = report.risky.find(label);
            if (days == report.risky.end()) continue;
            out << "  " << label << ":";
            for (int day : days->second) out << " " << day;
            out << "\n";
        }
    }
    if (report.compatibility) {
        out << "\nCompatibility:\n";
        for (const ReportCycle& cycle : report.cycles) {
            const std::string& label = cycle.letter;
            const auto percent = report.compatibility->find(label);
            if (percent != report.compatibility->end())
                out << "  " << label << ": " << percent->second << " %\n";
        }
    }
    out << "\nZodiac:";
    for (const std::string& sign : report.zodiac) out << " " << sign;
    out << "\n";
    return out.str();
}

}  // namespace cyc::cli
