// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/core/colour_sets.h"

#include <algorithm>
#include <cmath>

#include "model/core/translate.h"

namespace cyc {
namespace {

// The classic set is the program's own defaults, so that picking it gives a fresh chart's
// colours back.
ColourSetColours ClassicColours() {
    const AppState fresh;
    return {fresh.BackColor, fresh.CurveColor, fresh.GridColor, fresh.CalendarBackColor,
            fresh.YearBackColor};
}

// Black, vermillion and blue of Okabe and Ito's set, with a muted teal in place of their
// bluish green, which comes too close to vermillion under protanopia. On white. Each pair
// stays far apart under red-green colour blindness (the palette test measures it).
constexpr ColourSetColours kColourBlindSafe{
    MakeColour(255, 255, 255),
    {0, MakeColour(0, 0, 0), MakeColour(213, 94, 0), MakeColour(0, 114, 178),
     MakeColour(80, 160, 144)},
    MakeColour(176, 176, 176),
    0,
    0,
};

// Bright curves on a blue-black background. Each curve stands out from it with a contrast
// ratio of at least 5:1 and stays visible on white paper; the pairs stay apart under
// red-green colour blindness too. The two closest colours, cyan and azure, go to curves
// whose lines differ as well (Intellectual is dotted, Intuitional solid).
constexpr ColourSetColours kDark{
    MakeColour(28, 28, 36),
    {0, MakeColour(96, 168, 144), MakeColour(192, 192, 24), MakeColour(64, 216, 240),
     MakeColour(0, 144, 255)},
    MakeColour(88, 92, 108),
    // The calendar and the year go dark with the chart.
    MakeColour(28, 28, 36),
    MakeColour(28, 28, 36),
};

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

ColourSetColours ColoursOf(ColourSet set) {
    switch (set) {
        case ColourSet::ColourBlindSafe:
            return kColourBlindSafe;
        case ColourSet::Dark:
            return kDark;
        case ColourSet::Classic:
            break;
    }
    return ClassicColours();
}

const char* ColourSetCaption(ColourSet set) {
    switch (set) {
        case ColourSet::ColourBlindSafe:
            return CYC_TRANSLATABLE("StyleDialog", "Color-&blind Safe");
        case ColourSet::Dark:
            return CYC_TRANSLATABLE("StyleDialog", "&Dark");
        case ColourSet::Classic:
            break;
    }
    return CYC_TRANSLATABLE("StyleDialog", "&Classic");
}

void ApplyColourSet(AppState& state, ColourSet set) {
    const ColourSetColours colours = ColoursOf(set);
    state.BackColor = colours.back;
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        state.CurveColor[slot] = colours.curves[slot];
    }
    state.GridColor = colours.grid;
    state.CalendarBackColor = colours.calendarBack;
    state.YearBackColor = colours.yearBack;
}

std::optional<ColourSet> MatchingColourSet(const AppState& state) {
    for (const ColourSet set : kColourSets) {
        const ColourSetColours colours = ColoursOf(set);
        bool same = state.BackColor == colours.back && state.GridColor == colours.grid &&
                    state.CalendarBackColor == colours.calendarBack &&
                    state.YearBackColor == colours.yearBack;
        for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
            same = same && state.CurveColor[slot] == colours.curves[slot];
        }
        if (same) return set;
    }
    return std::nullopt;
}

bool IsLightColour(Colour colour) {
    // L* = 50 is a relative luminance of (66/116)^3 = 0.18418.
    const double luminance = 0.2126 * Linear(RedOf(colour)) + 0.7152 * Linear(GreenOf(colour)) +
                             0.0722 * Linear(BlueOf(colour));
    return luminance >= 0.18418;
}

Colour InkOn(Colour background, Colour ink) {
    if (IsLightColour(background)) return ink;
    const int lift = 255 - std::max({RedOf(ink), GreenOf(ink), BlueOf(ink)});
    return MakeColour(RedOf(ink) + lift, GreenOf(ink) + lift, BlueOf(ink) + lift);
}

}  // namespace cyc
