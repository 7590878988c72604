// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/files/ics_calendar.h"

#include <cctype>

#include "model/core/chart_figures.h"
#include "model/core/cycle_math.h"
#include "model/core/date_format.h"

namespace cyc {
namespace {

// Collects biorhythm critical days and writes them as an iCalendar file. CriticalDaysOfMonth reads
// one month's risky days from the chart figures. CriticalDaysOfMonths copies the state, turns the
// risky-day check on in that copy and steps it month by month through CriticalDaysOfMonth.
// ICalendarText wraps each day in an all-day event, passing every content line through AddLine for
// folding and text values through EscapedText.
std::string BasicDate(Date date) {
    const CivilDate civil = CivilFromDate(date);
    return FormatPadded(civil.year, 4) + FormatPadded(civil.month, 2) + FormatPadded(civil.day, 2);
}

std::string Lowercase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Content lines end in CR LF and are folded before 75 octets (a fold is CR LF and a blank).
void AddLine(std::string& out, const std::string& line) {
    std::size_t start = 0;
    std::size_t limit = 75;
    // The first piece takes 75 octets and each continuation 74, since its leading blank counts; a
    // 160-octet line becomes 75, then 74, then 11.
    while (line.size() - start > limit) {
        out += line.substr(start, limit) + "\r\n ";
        start += limit;
        limit = 74;
    }
    out += line.substr(start) + "\r\n";
}

// Text values escape backslashes, semicolons and commas.
std::string EscapedText(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        if (c == '\\' || c == ';' || c == ',') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

}  // namespace

std::vector<CriticalDay> CriticalDaysOfMonth(const AppState& state) {
    std::vector<CriticalDay> days;
    if (!state.RiskyDaysListed()) return days;
    const ChartFigures figures = ComputeChartFigures(state);
    for (int day = 1; day <= state.DaysShown(); ++day) {
        for (int slot = 1; slot <= kLastSlot; ++slot) {
            const auto s = static_cast<std::size_t>(slot);
            // A slot that is not shown, or whose RiskyDay entry for the zero-based day is -1, adds
            // nothing.
            if (!state.SlotShown(slot) ||
                figures.RiskyDay[s][static_cast<std::size_t>(day - 1)] == -1)
                continue;
            // Entries come out ordered by day, and by slot within a day.
            days.push_back({MakeDate(state.ChartMonth.Year, state.ChartMonth.Month, day),
                            figures.legendName[s], CycleRisesDuringDay(figures, slot, day)});
        }
    }
    return days;
}

std::vector<CriticalDay> CriticalDaysOfMonths(const AppState& state, int year, int month,
                                              int months) {
    std::vector<CriticalDay> days;
    AppState shown = state;
    // Checking the box in the copy makes the result independent of whether the chart lists risky
    // days just now; if RiskyDaysListed still returns false, the result is empty.
    shown.RiskyDaysChecked = true;
    if (!shown.RiskyDaysListed()) return days;
    for (int k = 0; k < months; ++k) {
        // Example: month 11 with k = 3 gives y = year + 1 and m = 2.
        const int y = year + (month - 1 + k) / 12;
        const int m = (month - 1 + k) % 12 + 1;
        // The walk stops at the first month whose year reaches kLatestYear, while a month starting
        // before the first birth date is only skipped and later months are still tried.
        if (y >= kLatestYear) break;
        if (MakeDate(y, m, 1) < shown.FirstBirthDate()) continue;
        SetChartMonth(shown, y, m);
        const std::vector<CriticalDay> monthDays = CriticalDaysOfMonth(shown);
        days.insert(days.end(), monthDays.begin(), monthDays.end());
    }
    return days;
}

std::string ICalendarText(const std::vector<CriticalDay>& days, const BirthMoment& birth,
                          const Moment& createdUtc) {
    // The person key is the birth date and hour, for example 19700503T07; it goes into the
    // calendar name and every UID.
    const std::string person = FormatPadded(birth.Year, 4) + FormatPadded(birth.Month, 2) +
                               FormatPadded(birth.Day, 2) + "T" + FormatPadded(birth.Hour, 2);
    const std::string stamp = FormatPadded(createdUtc.year, 4) + FormatPadded(createdUtc.month, 2) +
                              FormatPadded(createdUtc.day, 2) + "T" +
                              FormatPadded(createdUtc.hour, 2) + "0000Z";
    std::string out;
    AddLine(out, "BEGIN:VCALENDAR");
    AddLine(out, "VERSION:2.0");
    AddLine(out, "PRODID:-//Cyclarium//Critical days//EN");
    AddLine(out, "CALSCALE:GREGORIAN");
    AddLine(out, "X-WR-CALNAME:" + EscapedText("Biorhythm critical days, born " + person));
    for (const CriticalDay& day : days) {
        const std::string date = BasicDate(day.date);
        AddLine(out, "BEGIN:VEVENT");
        // The cycle name is lowercased in the UID, for example
        // 20240315-physical-19700503T07@cyclarium.
        AddLine(out, "UID:" + date + "-" + Lowercase(day.cycle) + "-" + person + "@cyclarium");
        AddLine(out, "DTSTAMP:" + stamp);
        AddLine(out, "DTSTART;VALUE=DATE:" + date);
        // The end is the following day because an all-day DATE event's end is exclusive.
        AddLine(out, "DTEND;VALUE=DATE:" + BasicDate(day.date + 1));
        AddLine(out, "SUMMARY:" + EscapedText(day.cycle + " critical day (" +
                                              (day.rising ? "rising" : "falling") + ")"));
        AddLine(out, "TRANSP:TRANSPARENT");
        AddLine(out, "CATEGORIES:Biorhythm");
        AddLine(out, "END:VEVENT");
    }
    AddLine(out, "END:VCALENDAR");
    return out;
}

}  // namespace cyc
