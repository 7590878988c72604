// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <array>
#include <string>

#include "model/core/chart_frame.h"
#include "model/menus/menu_view.h"

namespace cyc {

// Toolbar icons of the chart window, indexed like the Image1 control array.
constexpr double kIconSizeTwips = 375;
constexpr double kIconDesignTopTwips = 60;
constexpr double kToolbarTop = -1.8;      // chart user units
constexpr double kIconPressOffset = 0.2;  // chart user units

struct ToolbarIcon {
    int index;
    double leftTwips;
    const char* designedToolTip;
};

// Left to right; icons 6 and 10, and 7 and 11, share a place.
inline constexpr std::array<ToolbarIcon, kToolbarIconCount> kToolbarIcons = {{
    {0, 70, " Exit "},
    {1, 445, " New "},
    {2, 820, " Print "},
    {8, 1195, " Enter Date "},
    {13, 1570, " DataBase "},
    {3, 1945, " Previous Month "},
    {4, 2320, " Next Month "},
    {5, 2695, " Calendar "},
    {6, 3070, " One Person Mode "},
    {10, 3070, " One Person Mode "},
    {7, 3445, "  Two Persons Mode "},
    {11, 3445, "  Two Persons Mode "},
    {12, 3820, "  Find Similar Days "},
    {14, 4200, "  Biorhythms Interpretations "},
    {9, 4570, " About this Program "},
}};

const ToolbarIcon& ToolbarIconAt(int index);

// An icon's rectangle in the chart's user coordinates, with its top at `top`.
struct UserRect {
    double left, top, right, bottom;
};
UserRect ToolbarIconRect(const ChartFrame& frame, int index, double top = kToolbarTop);

// Where an icon widget sits on the chart window's inside, in whole logical pixels; a
// pressed icon sits a little lower.
struct PixelRect {
    int left, top, width, height;
};
PixelRect ToolbarIconPlace(const ChartFrame& frame, int index, bool pressed);

}  // namespace cyc
