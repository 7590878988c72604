// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <cstdint>

namespace cyc {

// The chart window's toolbar icons. The one- and two-person icons come twice, at one place
// each: "On" shows while its mode is the chart's, "Off" while the other mode is. The numbers
// are the pictures' (see toolbar_pictures.h).
enum class ToolbarIconId : std::uint8_t {
    Exit,
    New,
    Print,
    PreviousMonth,
    NextMonth,
    Calendar,
    OnePersonOn,
    TwoPersonsOn,
    Dates,
    About,
    OnePersonOff,
    TwoPersonsOff,
    SimilarDays,
    BookTake,
    Interpretations,
};

constexpr int IconIndex(ToolbarIconId id) {
    return static_cast<int>(id);
}

}  // namespace cyc
