// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <array>
#include <optional>

#include "model/core/app_state.h"
#include "model/core/colour.h"
#include "model/core/cycle_model.h"

namespace cyc {

// The colour sets the style dialog offers. Picking one writes ordinary colours into the
// state (the chart's background, the four curves, the grid, and the backgrounds of the
// calendar and the year); nothing remembers which set was picked, so
// the settings file stays as it always was and single colours can still be changed after.
enum class ColourSet { Classic, ColourBlindSafe, Dark };

inline constexpr std::array<ColourSet, 3> kColourSets{ColourSet::Classic,
                                                      ColourSet::ColourBlindSafe, ColourSet::Dark};

struct ColourSetColours {
    Colour back;
    PerSlot<Colour> curves;  // slot 0 unused
    Colour grid;
    // 0 stands for the window's own colour, as in a fresh state.
    Colour calendarBack;
    Colour yearBack;
};

ColourSetColours ColoursOf(ColourSet set);

// The caption of the set's button in the style dialog, with its access key.
const char* ColourSetCaption(ColourSet set);

void ApplyColourSet(AppState& state, ColourSet set);

// The set whose colours the chart has now, if any.
std::optional<ColourSet> MatchingColourSet(const AppState& state);

// True for a colour whose CIE lightness L* is 50 or more: black text reads better on it
// than white text does.
bool IsLightColour(Colour colour);

// The colour to write text or draw thin marks in on `background`: `ink` itself on a light
// background, and on a dark one the same hue lifted until its brightest channel is full
// (black becomes white, dark blue a light blue).
Colour InkOn(Colour background, Colour ink);

}  // namespace cyc
