// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/calendar/year_figures.h"

#include "model/calendar/month_grid.h"
#include "model/core/cycle_labels.h"
#include "model/core/cycle_math.h"
#include "model/core/cycle_model.h"
#include "model/core/dates.h"
#include "model/core/view_colours.h"

namespace cyc {
namespace {

// The first person's cycles in one month of the year. The state is moved to that month
// exactly as month navigation would move the chart, so that every value comes from the
// program's one CycleValue formula with that month's days lived; months before the birth
// simply get a negative count.
class MonthCycles {
  public:
    MonthCycles(const AppState& state, int year, int month) : state_(state) {
        SetChartMonth(state_, year, month);
    }
    int Length() const { return state_.DaysShown(); }
    Date FirstDay() const { return state_.ChartStart(); }
    // t = 0 is the start of the month's first day.
    double Value(int slot, double t) const { return CycleValue(state_, slot, Person::First, t); }
    double Average(int slot, double t) const {
        return SecondaryValue(state_, slot, Person::First, t);
    }
    int Sign(int slot, double t) const { return CycleSign(state_, slot, Person::First, t); }
    const AppState& State() const { return state_; }

  private:
    AppState state_;
};

std::vector<YearCurve> CurvesShown(const AppState& state) {
    std::vector<YearCurve> curves;
    if (state.SecondaryShown()) {
        for (int slot = 1; slot <= 3; ++slot) {
            if (state.SlotShown(slot)) {
                curves.push_back({slot, true, kSecondaryNames[static_cast<std::size_t>(slot)]});
            }
        }
        return curves;
    }
    // The I-Ching family has no fourth cycle: slot 4 stays empty whatever its flag says.
    const int last = state.Family == CycleFamily::IChing ? 3 : kLastSlot;
    for (int slot = 1; slot <= last; ++slot) {
        if (!state.SlotShown(slot)) continue;
        curves.push_back({slot, false, slot == 4 ? kIntuitionalName : state.CycleName[slot]});
    }
    return curves;
}

std::string Letters(const AppState& state, int slot) {
    return SlotMarkLetters(state, slot);
}

std::string DayLabel(const MonthCycles& cycles, int day) {
    const AppState& state = cycles.State();
    std::string label = " " + std::to_string(day);
    const int last = state.Family == CycleFamily::IChing ? 3 : kLastSlot;
    for (int slot = 1; slot <= last; ++slot) {
        if (cycles.Sign(slot, day - 1) == cycles.Sign(slot, day)) continue;
        const bool falling = cycles.Value(slot, day - 1) > cycles.Value(slot, day);
        label += Letters(state, slot) + (falling ? "-" : "+");
    }
    return label;
}

}  // namespace

YearFigures ComputeYearFigures(const AppState& state) {
    YearFigures figures;
    figures.year = state.ChartMonth.Year;
    figures.background = YearBackground(state);
    figures.weekStartDay = WeekStartDay(state);
    if (!state.HasChart()) return figures;
    figures.curves = CurvesShown(state);
    for (int month = 1; month <= 12; ++month) {
        const MonthCycles cycles(state, figures.year, month);
        YearMonthFigures& shown = figures.months[static_cast<std::size_t>(month)];
        shown.length = cycles.Length();
        shown.firstColumn =
            FirstColumn({static_cast<std::int16_t>(figures.year), static_cast<std::int16_t>(month)},
                        figures.weekStartDay);
        for (const YearCurve& curve : figures.curves) {
            std::vector<double> values;
            for (int t = 0; t <= shown.length; ++t) {
                values.push_back(curve.averaged ? cycles.Average(curve.slot, t)
                                                : cycles.Value(curve.slot, t));
            }
            shown.curveValues.push_back(std::move(values));
        }
        for (int day = 1; day <= shown.length; ++day) {
            shown.dayLabel[static_cast<std::size_t>(day)] = DayLabel(cycles, day);
        }
    }
    return figures;
}

std::string YearCalendarDayLabel(const AppState& state, int year, int month, int day) {
    return DayLabel(MonthCycles(state, year, month), day);
}

}  // namespace cyc
