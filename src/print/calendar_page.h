// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include "canvas/canvas.h"
#include "core/app_state.h"
#include "core/calendar_names.h"
#include "core/clock.h"
#include "views/calendar_state.h"

namespace cyc {

// The month calendar drawn for paper: a plain grid without the pressed-in look, no
// choosers, the month's title always, one-letter marks for slot 3, marked days in dark
// blue and today in bold dark red. Chooses the shown month as the window does.
void DrawCalendarPage(Canvas& canvas, CalendarState& calendar, AppState& state, const Clock& clock,
                      const CalendarNames& names);

}  // namespace cyc
