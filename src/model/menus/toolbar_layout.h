// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <array>
#include <string>

#include "model/core/chart_frame.h"
#include "model/core/translate.h"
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
    {0, 70, CYC_TRANSLATABLE("Toolbar", " Exit ")},
    {1, 445, CYC_TRANSLATABLE("Toolbar", " New ")},
    {2, 820, CYC_TRANSLATABLE("Toolbar", " Print ")},
    {8, 1195, CYC_TRANSLATABLE("Toolbar", " Enter Date ")},
    {13, 1570, CYC_TRANSLATABLE("Toolbar", " DataBase ")},
    {3, 1945, CYC_TRANSLATABLE("Toolbar", " Previous Month ")},
    {4, 2320, CYC_TRANSLATABLE("Toolbar", " Next Month ")},
    {5, 2695, CYC_TRANSLATABLE("Toolbar", " Calendar ")},
    {6, 3070, CYC_TRANSLATABLE("Toolbar", " One Person Mode ")},
    {10, 3070, CYC_TRANSLATABLE("Toolbar", " One Person Mode ")},
    {7, 3445, CYC_TRANSLATABLE("Toolbar", "  Two Persons Mode ")},
    {11, 3445, CYC_TRANSLATABLE("Toolbar", "  Two Persons Mode ")},
    {12, 3820, CYC_TRANSLATABLE("Toolbar", "  Find Similar Days ")},
    {14, 4200, CYC_TRANSLATABLE("Toolbar", "  Biorhythms Interpretations ")},
    {9, 4570, CYC_TRANSLATABLE("Toolbar", " About this Program ")},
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
