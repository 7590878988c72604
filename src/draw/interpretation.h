// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "draw/canvas.h"
#include "model/core/app_state.h"
#include "model/core/calendar_names.h"
#include "model/core/dates.h"

namespace cyc {

// What the interpretation window says about one combination of rising and falling cycles:
// the line of signs written on the window and the advice shown in its text box.
struct InterpretationEntry {
    std::string_view signLine;
    std::string_view text;
};

// The interpretation for the slopes of Physical, Emotional and Intellectual at the picked
// moment: a positive slope is a rising cycle (+), a negative one a falling cycle (-). A slope
// of exactly zero (a peak or a trough) has no sign, and then there is nothing to say.
std::optional<InterpretationEntry> InterpretationOf(double physicalSlope, double emotionalSlope,
                                                    double intellectualSlope);

// The same for the slopes held in the pick (slots 1 to 3).
std::optional<InterpretationEntry> InterpretationOfPick(const DayPickRecord& pick);

// The window's title: "Day: " and the picked date, for example "Day: March 07, 1970 ".
std::string InterpretationTitle(Date pickedDate, const CalendarNames& names);

// The window's inside in twips; the lines below are drawn on it in these units.
constexpr double kInterpretationWidthTwips = 5895;
constexpr double kInterpretationHeightTwips = 2460;

// The window's own font, in which the lines on its surface are written.
FontSpec InterpretationLineFont();

// Writes on the window's surface (scale: twips of its inside, set here) under the text box:
// the days passed since the birthday (the pick's days lived, birth hour not counted) and, when
// every cycle has a sign, the line of signs.
void DrawInterpretationLines(Canvas& canvas, const DayPickRecord& pick);

}  // namespace cyc
