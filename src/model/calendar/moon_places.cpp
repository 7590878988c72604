// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/calendar/moon_places.h"

#include <cmath>

namespace cyc {

// Advances the calendar's moon icon animation through its pictures. It also turns a press in the
// calendar into the moon picture of the day pressed, using the shown month and day table held in
// CalendarState.
int NextMoonIconIndex(int index) {
    const int next = index + 1;
    // A negative index also restarts at picture 0.
    return next >= kMoonPictureCount || next < 0 ? 0 : next;
}

std::optional<MoonPicturePlace> MoonPictureForPress(const CalendarState& calendar, double x,
                                                    double y) {
    // Casting a NaN or infinite value to int is undefined, so such a press is refused before the
    // floor and the casts.
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    const double column = std::floor(x);
    const double row = std::floor(y);
    // Example: x = 3.7 and y = 1.2 floor to column 3, row 1; x = 8.0 falls past column 7 and is
    // refused.
    if (column < 1 || column > kCalendarColumns || row < 1 || row > kCalendarRows) {
        return std::nullopt;
    }
    const int r = static_cast<int>(row);
    const int c = static_cast<int>(column);
    const int day = calendar.MonthGrid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    if (day == 0) return std::nullopt;
    const Date date = MakeDate(calendar.ShownMonth.Year, calendar.ShownMonth.Month, day);
    return MoonPicturePlace{MoonPhaseIndex(date), r, c};
}

}  // namespace cyc
