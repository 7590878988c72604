#pragma once

#include <cmath>

namespace cyc {

// Window layouts are kept in twips (1/1440 inch) so that they keep their proportions at
// any screen resolution; this turns a twip measure into whole logical pixels.
inline int TwipsToPixels(double twips, double dpi) {
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

}  // namespace cyc
