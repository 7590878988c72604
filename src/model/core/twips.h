// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <cmath>

namespace cyc {

constexpr double kTwipsPerInch = 1440;

// Window layouts are kept in twips (1/1440 inch) so that they keep their proportions at
// any screen resolution. A twip measure in device pixels at `dpi` dots per inch:
inline double TwipsToDevice(double twips, double dpi) {
    return twips * dpi / kTwipsPerInch;
}

// ... the same in whole logical pixels:
inline int TwipsToPixels(double twips, double dpi) {
    return static_cast<int>(std::lround(TwipsToDevice(twips, dpi)));
}

// ... and a pixel measure in twips.
inline double PixelsToTwips(double pixels, double dpi) {
    return pixels * kTwipsPerInch / dpi;
}

}  // namespace cyc
