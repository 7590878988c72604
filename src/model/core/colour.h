// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <array>
#include <cstdint>

namespace cyc {

// A colour as the program stores it: 0x00BBGGRR, red in the low byte.
using Colour = std::int32_t;

constexpr Colour MakeColour(int red, int green, int blue) {
    return static_cast<Colour>((blue << 16) | (green << 8) | red);
}
constexpr int RedOf(Colour c) {
    return c & 0xFF;
}
constexpr int GreenOf(Colour c) {
    return (c >> 8) & 0xFF;
}
constexpr int BlueOf(Colour c) {
    return (c >> 16) & 0xFF;
}

// The fixed sixteen-colour palette that many defaults are given in.
constexpr std::array<Colour, 16> kPalette = {
    MakeColour(0, 0, 0),       MakeColour(0, 0, 128),     MakeColour(0, 128, 0),
    MakeColour(0, 128, 128),   MakeColour(128, 0, 0),     MakeColour(128, 0, 128),
    MakeColour(128, 128, 0),   MakeColour(192, 192, 192), MakeColour(128, 128, 128),
    MakeColour(0, 0, 255),     MakeColour(0, 255, 0),     MakeColour(0, 255, 255),
    MakeColour(255, 0, 0),     MakeColour(255, 0, 255),   MakeColour(255, 255, 0),
    MakeColour(255, 255, 255),
};

constexpr Colour Palette(int n) {
    return kPalette.at(static_cast<std::size_t>(n));
}

}  // namespace cyc
