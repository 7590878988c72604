#include "chart/toolbar_layout.h"

#include <stdexcept>

namespace cyc {

// Linear search of kToolbarIcons; an index that is not in the table throws std::out_of_range.
const ToolbarIcon& ToolbarIconAt(int index) {
    for (const ToolbarIcon& icon : kToolbarIcons) {
        if (icon.index == index) return icon;
    }
    throw std::out_of_range("no toolbar icon");
}

// Left edge is the canvas's scale origin plus the icon's twip offset. Width and height each
// convert the same twip size on their own axis, so the icon keeps its size in twips even when the
// two scales differ.
UserRect ToolbarIconRect(const Canvas& canvas, int index, double top) {
    const ToolbarIcon& icon = ToolbarIconAt(index);
    const double left = canvas.ScaleLeft() + canvas.TwipsToUserWidth(icon.leftTwips);
    return {left, top, left + canvas.TwipsToUserWidth(kIconSizeTwips),
            top + canvas.TwipsToUserHeight(kIconSizeTwips)};
}

void SetDesignedToolbar(MenuState& menus) {
    for (const ToolbarIcon& icon : kToolbarIcons) {
        // Icons 7 and 10, the two-person pair, start hidden.
        menus.iconVisible[static_cast<std::size_t>(icon.index)] = icon.index != 7 && icon.index != 10;
        menus.iconToolTip[static_cast<std::size_t>(icon.index)] = icon.designedToolTip;
    }
}

}  // namespace cyc
