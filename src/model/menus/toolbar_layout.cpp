// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/menus/toolbar_layout.h"

#include <cmath>
#include <stdexcept>

#include "model/core/twips.h"

namespace cyc {

const ToolbarIcon& ToolbarIconAt(int index) {
    for (const ToolbarIcon& icon : kToolbarIcons) {
        if (icon.index == index) return icon;
    }
    throw std::out_of_range("no toolbar icon");
}

UserRect ToolbarIconRect(const ChartFrame& frame, int index, double top) {
    const ToolbarIcon& icon = ToolbarIconAt(index);
    const double left = frame.Left() + frame.TwipsToUserWidth(icon.leftTwips);
    return {left, top, left + frame.TwipsToUserWidth(kIconSizeTwips),
            top + frame.TwipsToUserHeight(kIconSizeTwips)};
}

PixelRect ToolbarIconPlace(const ChartFrame& frame, int index, bool pressed) {
    const ToolbarIcon& icon = ToolbarIconAt(index);
    const double topUnits = kToolbarTop - frame.Top() + (pressed ? kIconPressOffset : 0);
    const int size = TwipsToPixels(kIconSizeTwips, frame.DotsPerInch());
    return {TwipsToPixels(icon.leftTwips, frame.DotsPerInch()),
            static_cast<int>(std::lround(topUnits * frame.UnitHeight())), size, size};
}

}  // namespace cyc
