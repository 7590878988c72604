// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include "model/core/dates.h"

namespace cyc {

// Moon pictures 0..11: 0 new moon, 3 first quarter, 6 full moon, 9 last quarter.
constexpr int kMoonPictureCount = 12;

// The moon picture of a calendar day, from a plain sine model of the synodic month: the
// sine's low point is the new moon, its high point the full moon, and each rising and
// falling half is split into three bands of value.
int MoonPhaseIndex(Date date);

// The phase a moon picture shows, in words: "new moon", "waxing crescent", "first quarter",
// "waxing gibbous", "full moon", "waning gibbous", "last quarter" or "waning crescent".
const char* MoonPhaseName(int index);

// The lunar phase is offered for the years the model was made for.
bool MoonPhaseAvailable(int year);

}  // namespace cyc
