// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

// Pieces shared by the two modes of the year drawing; not for use outside draw_year*.cpp.

#include "canvas/canvas.h"
#include "core/app_state.h"
#include "core/calendar_names.h"
#include "core/cycle_math.h"

namespace cyc::year_parts {

// The first person's cycles in one month of the year. The state is moved to that month
// exactly as month navigation would move the chart, so that every value comes from the
// program's one CycleValue formula with that month's days lived; months before the birth
// simply get a negative count.
class MonthCycles {
  public:
    MonthCycles(const AppState& state, int year, int month) : state_(state) {
        SetChartMonth(state_, year, month);
    }
    int Length() const { return state_.DaysShown; }
    Date FirstDay() const { return state_.ChartStart; }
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

int ShownYear(const AppState& state);

// "Born on: 1964 Nov 18  9 h", ending with a line break; the name from the date book
// follows on the next line at `nameX` when the dates were taken from the book.
void WriteBornOnLine(Canvas& canvas, const AppState& state, const CalendarNames& names,
                     double nameX);

void DrawYearCharts(Canvas& canvas, const AppState& state, const CalendarNames& names,
                    bool onPaper = false);
void DrawYearCalendars(Canvas& canvas, const AppState& state, const CalendarNames& names,
                       bool onPaper = false);

}  // namespace cyc::year_parts
