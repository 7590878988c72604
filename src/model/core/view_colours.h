// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include "model/core/app_state.h"
#include "model/core/colour.h"

namespace cyc {

// The background colours of the calendar and the year as the windows paint them. 0 is
// what the settings hold until a colour is chosen; taken as black it would hide the
// black text, so it stands for the window's own colour (the calendar's light grey, the
// year's white). A value outside 0..0xFFFFFF paints that colour too.
Colour CalendarBackground(const AppState& state);
Colour YearBackground(const AppState& state);

// Replaces a background colour outside 0..0xFFFFFF (only a damaged settings file gives
// one) by the window's own colour, so that what is saved again is a colour. Called once,
// when the settings are read.
void MendBackgroundColours(AppState& state);

}  // namespace cyc
