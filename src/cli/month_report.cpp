// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "cli/month_report.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "core/calendar_marks.h"
#include "core/chart_figures.h"
#include "core/cycle_math.h"
#include "core/date_format.h"
#include "core/moon_phase.h"
#include "core/zodiac_signs.h"

namespace cyc::cli {
namespace {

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
    report.month =
        FormatPadded(state.ChartMonth.Year, 4) + "-" + FormatPadded(state.ChartMonth.Month, 2);
    report.days = state.DaysShown;
    for (int slot = 1; slot <= LastSlotOf(state); ++slot) {
        const std::string& label = figures.curveLabel[static_cast<std::size_t>(slot)];
        report.cycles.push_back(label);
        std::vector<double>& values = report.values[label];
        for (int i = 0; i <= state.DaysShown; ++i) {
            values.push_back(std::round(PlottedValue(state, slot, Person::First, i) * 1e4) / 1e4);
        }
        if (state.RiskyDaysListed() && state.SlotShown(slot)) {
            std::vector<int>& days = report.risky[label];
            for (int i = 0; i < state.DaysShown && i < kDayArraySize; ++i) {
                if (figures.RiskyDay[static_cast<std::size_t>(slot)][static_cast<std::size_t>(i)] !=
                    -1)
                    days.push_back(i + 1);
            }
        }
    }
    for (int day = 1; day <= state.DaysShown; ++day) {
        report.labels.push_back(CalendarDayLabel(state, figures, day));
        report.moon.push_back(
            MoonPhaseIndex(MakeDate(state.ChartMonth.Year, state.ChartMonth.Month, day)));
    }
    const bool twoPersons = state.SecondPersonEntered();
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
    report.zodiac.push_back(ZodiacSignName(ZodiacGlyphOf(state.FirstBirthDate)));
    if (twoPersons) report.zodiac.push_back(ZodiacSignName(ZodiacGlyphOf(state.SecondBirthDate)));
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

std::string ReportJson(const MonthReport& report) {
    std::ostringstream out;
    out << "{\"month\":" << JsonString(report.month) << ",\"days\":" << report.days
        << ",\"values\":{";
    for (std::size_t k = 0; k < report.cycles.size(); ++k) {
        const std::string& label = report.cycles[k];
        out << (k ? "," : "") << JsonString(label) << ":[";
        const std::vector<double>& values = report.values.at(label);
        for (std::size_t i = 0; i < values.size(); ++i)
            out << (i ? "," : "") << FourDecimals(values[i]);
        out << "]";
    }
    out << "},\"labels\":[";
    for (std::size_t i = 0; i < report.labels.size(); ++i)
        out << (i ? "," : "") << JsonString(report.labels[i]);
    out << "],\"moon\":[";
    for (std::size_t i = 0; i < report.moon.size(); ++i) out << (i ? "," : "") << report.moon[i];
    out << "],\"risky\":{";
    bool first = true;
    for (const std::string& label : report.cycles) {
        const auto days = report.risky.find(label);
        if (days == report.risky.end()) continue;
        out << (first ? "" : ",") << JsonString(label) << ":[";
        for (std::size_t i = 0; i < days->second.size(); ++i)
            out << (i ? "," : "") << days->second[i];
        out << "]";
        first = false;
    }
    out << "}";
    if (report.compatibility) {
        out << ",\"compatibility\":{";
        first = true;
        for (const std::string& label : report.cycles) {
            const auto percent = report.compatibility->find(label);
            if (percent == report.compatibility->end()) continue;
            out << (first ? "" : ",") << JsonString(label) << ":" << percent->second;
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

std::string ReportText(const MonthReport& report) {
    std::ostringstream out;
    out << "Month " << report.month << ", " << report.days << " days\n\n";
    out << "day  label            moon";
    for (const std::string& label : report.cycles) {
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
        for (const std::string& label : report.cycles) {
            char cell[16];
            std::snprintf(cell, sizeof cell, " %8.4f",
                          report.values.at(label)[static_cast<std::size_t>(day - 1)]);
            out << cell;
        }
        out << "\n";
    }
    if (!report.risky.empty()) {
        out << "\nRisky days:\n";
        for (const std::string& label : report.cycles) {
            const auto days = report.risky.find(label);
            if (days == report.risky.end()) continue;
            out << "  " << label << ":";
            for (int day : days->second) out << " " << day;
            out << "\n";
        }
    }
    if (report.compatibility) {
        out << "\nCompatibility:\n";
        for (const std::string& label : report.cycles) {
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
