// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <optional>

#include "model/calendar/calendar_state.h"
#include "model/core/moon_phase.h"

namespace cyc {

// The picture the icon animation shows after `index`.
int NextMoonIconIndex(int index);

struct MoonPicturePlace {
    int index = 0;  // picture 0..11
    int row = 0;    // cell whose top-left corner the picture covers
    int column = 0;
    friend bool operator==(const MoonPicturePlace&, const MoonPicturePlace&) = default;
};

// The picture a press at user coordinates (x, y) shows: the press must fall in one of the
// 6 x 7 cells and the cell must hold a day. The grid lines lie a little left of the whole
// numbers, so a press right on a line belongs to the cell on its left.
std::optional<MoonPicturePlace> MoonPictureForPress(const CalendarState& calendar, double x,
                                                    double y);

}  // namespace cyc
