#pragma once

#include <optional>

#include "core/app_state.h"
#include "core/dates.h"
#include "views/calendar_state.h"

namespace cyc {

// Moon pictures 0..11: 0 new moon, 3 first quarter, 6 full moon, 9 last quarter.
constexpr int kMoonPictureCount = 12;

// The moon picture of a calendar day, from a plain sine model of the synodic month: the
// sine's low point is the new moon, its high point the full moon, and each rising and
// falling half is split into three bands of value.
int MoonPhaseIndex(Date date);

// The lunar phase is offered for the years the model was made for.
bool MoonPhaseAvailable(int year);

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
