// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/ahead/days_ahead.h"

#include <algorithm>

#include "model/core/chart_figures.h"

namespace cyc {
namespace {

// The state of one person's month chart as the chart lists risky days for it: one person,
// no secondary curves, the risky days on, the slots given shown.
AppState PersonAlone(const AppState& state, Person person, const std::vector<int>& slots) {
    // The whole state is copied and only the fields below change. For the second person, that
    // person's birth, entered flag and name move into the first person's fields, so the one-person
    // month chart computes their days.
    AppState alone = state;
    if (person == Person::Second) {
        alone.FirstBirth = state.SecondBirth;
        alone.FirstBirthEntered = state.SecondBirthEntered;
        alone.FirstName = state.SecondName;
    }
    alone.PersonMode = Persons::One;
    alone.SecondBirthEntered = false;
    alone.Secondary = false;
    alone.RiskyDaysChecked = true;
    alone.AllCurvesShown = false;
    alone.CurveShown.fill(false);
    for (int slot : slots) alone.CurveShown[static_cast<std::size_t>(slot)] = true;
    return alone;
}

void AddPersonDays(const AppState& state, Person person, Date from, Date until,
                   std::vector<RiskyDayAhead>& out) {
    // The slots come from the caller's state and not from `alone`, which has secondary mode off
    // and every curve cleared, so SlotsAhead would list nothing useful from it.
    AppState alone = PersonAlone(state, person, SlotsAhead(state));
    const Date birth = alone.FirstBirthDate();
    // A zero birth date gives no days for this person.
    if (birth == 0) return;
    // The span is half-open, [first, last): it starts no earlier than the birth and stops before 1
    // January of kLatestYear. An empty or reversed span returns at once.
    const Date first = std::max(from, birth);
    const Date last = std::min(until, MakeDate(kLatestYear, 1, 1));
    if (first >= last) return;
    const CivilDate start = CivilFromDate(first);
    // The loop walks month charts from the month holding `first` and stops at the first month
    // whose day 1 is not before `last`. A chart may show days outside the span, and those are
    // skipped below.
    for (int year = start.year, month = start.month; MakeDate(year, month, 1) < last;) {
        SetChartMonth(alone, year, month);
        const ChartFigures figures = ComputeChartFigures(alone);
        for (int day = 1; day <= alone.DaysShown(); ++day) {
            // Day `day` of the chart column falls on ChartStart() + day - 1. For example, column 1
            // is the chart's start date itself.
            const Date date = alone.ChartStart() + day - 1;
            if (date < first || date >= last) continue;
            RiskyDayAhead found{date, person, {}};
            for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
                const auto s = static_cast<std::size_t>(slot);
                // A value of -1 in RiskyDay means this slot does not cross on this day.
                if (figures.RiskyDay[s][static_cast<std::size_t>(day - 1)] == -1) continue;
                found.crossings.push_back(
                    {person, slot, figures.legendName[s], CycleRisesDuringDay(figures, slot, day)});
            }
            if (!found.crossings.empty()) out.push_back(std::move(found));
        }
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
}

}  // namespace

// The second birth counts as entered only in two-person mode. The first always counts.
void SetBirthDates(AppState& state) {
    state.FirstBirthEntered = true;
    state.SecondBirthEntered = state.TwoPersons();
}

std::vector<int> SlotsAhead(const AppState& state) {
    std::vector<int> slots;
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        // Secondary curves have no risky days: their family's main cycles stand in for them.
        const bool listed = state.SecondaryShown() ? slot <= 3 : state.SlotShown(slot);
        // The I-Ching family has no fourth cycle.
        if (listed && !(slot == 4 && state.Family == CycleFamily::IChing)) slots.push_back(slot);
    }
    return slots;
}

std::vector<RiskyDayAhead> RiskyDaysAhead(const AppState& state, Date from, int days) {
    std::vector<RiskyDayAhead> found;
    // A zero or negative span gives an empty list without computing any chart.
    if (days <= 0) return found;
    // `until` is exclusive. For example, from = D and days = 30 covers D through D + 29.
    const Date until = from + days;
    AddPersonDays(state, Person::First, from, until, found);
    if (state.TwoPersons()) AddPersonDays(state, Person::Second, from, until, found);
    // The first person's days are appended before the second's, and a stable sort keeps that order
    // among days with the same date.
    std::stable_sort(
        found.begin(), found.end(),
        [](const RiskyDayAhead& a, const RiskyDayAhead& b) { return a.date < b.date; });
    return found;
}

// Zero, one and five or more crossings all give an empty string.
std::string SeveralName(std::size_t crossings) {
    switch (crossings) {
        case 2:
            return "double";
        case 3:
            return "triple";
        case 4:
            return "quadruple";
        default:
            return {};
    }
}

Date DateOf(const Moment& moment) {
    return MakeDate(moment.year, moment.month, moment.day);
}

}  // namespace cyc
