// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/core/view_colours.h"

namespace cyc {
namespace {

// Turns the stored calendar and year backgrounds into the colours painted, and mends stored values
// outside 0..0xFFFFFF; mending keeps a stored 0, which only Painted replaces.
constexpr Colour kCalendarOwn = Palette(7);
constexpr Colour kYearOwn = Palette(15);

bool IsColour(Colour colour) {
    return colour >= 0 && colour <= 0xFFFFFF;
}

Colour Painted(Colour stored, Colour own) {
    // Example: a stored -1 or 0x1000000 paints the window's own colour, while 0x00FF00 paints as
    // stored.
    return stored == 0 || !IsColour(stored) ? own : stored;
}

}  // namespace

Colour CalendarBackground(const AppState& state) {
    return Painted(state.CalendarBackColor, kCalendarOwn);
}

Colour YearBackground(const AppState& state) {
    return Painted(state.YearBackColor, kYearOwn);
}

void MendBackgroundColours(AppState& state) {
    if (!IsColour(state.CalendarBackColor)) state.CalendarBackColor = kCalendarOwn;
    if (!IsColour(state.YearBackColor)) state.YearBackColor = kYearOwn;
}

}  // namespace cyc
