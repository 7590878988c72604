// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/menus/toolbar_layout.h"

#include <cmath>
#include <stdexcept>

#include "model/core/twips.h"

namespace cyc {

// Finds toolbar icons and places them on the chart. ToolbarIconAt searches kToolbarIcons in order
// and throws out_of_range for an id the table lacks. ToolbarIconRect turns an icon's twip offset
// and size into chart user coordinates, and ToolbarIconPlace turns them into whole pixels, both
// through ChartFrame.
const ToolbarIcon& ToolbarIconAt(ToolbarIconId id) {
    for (const ToolbarIcon& icon : kToolbarIcons) {
        if (icon.id == id) return icon;
    }
    throw std::out_of_range("no toolbar icon");
}

UserRect ToolbarIconRect(const ChartFrame& frame, ToolbarIconId id, double top) {
    const ToolbarIcon& icon = ToolbarIconAt(id);
    const double left = frame.Left() + frame.TwipsToUserWidth(icon.leftTwips);
    return {left, top, left + frame.TwipsToUserWidth(kIconSizeTwips),
            top + frame.TwipsToUserHeight(kIconSizeTwips)};
}

PixelRect ToolbarIconPlace(const ChartFrame& frame, ToolbarIconId id, bool pressed) {
    const ToolbarIcon& icon = ToolbarIconAt(id);
    // The offset is counted from the frame's top, so a pressed icon moves down kIconPressOffset
    // units before the value is scaled to pixels.
    const double topUnits = kToolbarTop - frame.Top() + (pressed ? kIconPressOffset : 0);
    const int size = TwipsToPixels(kIconSizeTwips, frame.DotsPerInch());
    return {TwipsToPixels(icon.leftTwips, frame.DotsPerInch()),
            static_cast<int>(std::lround(topUnits * frame.UnitHeight())), size, size};
}

}  // namespace cyc
