// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include "draw/draw_year.h"
#include "draw/print_job.h"
#include "model/calendar/calendar_state.h"
#include "model/core/app_state.h"
#include "model/core/calendar_names.h"
#include "model/core/clock.h"

namespace cyc {

// The month calendar as one page, landscape when the chart's printer set-up chose it.
PrintJob CalendarPageJob(const CalendarState& calendar, const AppState& state, const Clock& clock,
                         const CalendarNames& names);

// The year in `mode` as one page, landscape when the chart's printer set-up chose it.
PrintJob YearPageJob(const AppState& state, const CalendarNames& names, YearMode mode);

// The reader's whole text, five parts one after another, flowing onto as many pages as
// the paper needs; the title lines underlined.
PrintJob ReaderTextJob();

// How many of the reader's lines fit on a page `pageHeight` high at `lineHeight` each.
int ReaderLinesPerPage(double pageHeight, double lineHeight);

}  // namespace cyc
