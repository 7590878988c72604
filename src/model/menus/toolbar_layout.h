// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/core/chart_frame.h"
#include "model/core/translate.h"
#include "model/menus/menu_item.h"
#include "model/menus/menu_view.h"
#include "model/menus/toolbar_icon_id.h"

namespace cyc {

constexpr double kIconSizeTwips = 375;
constexpr double kIconDesignTopTwips = 60;
constexpr double kToolbarTop = -1.8;      // chart user units
constexpr double kIconPressOffset = 0.2;  // chart user units

struct ToolbarIcon {
    ToolbarIconId id;
    double leftTwips;
    const char* designedToolTip;
    // The menu item whose action the icon runs and shares.
    MenuItem action;
    // The icon's name in one word, as its widget's object name uses it ("iconExit").
    const char* name;
    constexpr int Index() const { return IconIndex(id); }
};

// Left to right; icons 6 and 10, and 7 and 11, share a place.
inline constexpr std::array<ToolbarIcon, kToolbarIconCount> kToolbarIcons = {{
    {ToolbarIconId::Exit, 70, CYC_TRANSLATABLE("Toolbar", " Exit "), MenuItem::Exit, "Exit"},
    {ToolbarIconId::New, 445, CYC_TRANSLATABLE("Toolbar", " New "), MenuItem::New, "New"},
    {ToolbarIconId::Print, 820, CYC_TRANSLATABLE("Toolbar", " Print "), MenuItem::PrintMonths,
     "Print"},
    {ToolbarIconId::Dates, 1195, CYC_TRANSLATABLE("Toolbar", " Enter Date "), MenuItem::Dates,
     "Dates"},
    {ToolbarIconId::BookTake, 1570, CYC_TRANSLATABLE("Toolbar", " DataBase "), MenuItem::BookTake,
     "BookTake"},
    {ToolbarIconId::PreviousMonth, 1945, CYC_TRANSLATABLE("Toolbar", " Previous Month "),
     MenuItem::PreviousMonth, "PreviousMonth"},
    {ToolbarIconId::NextMonth, 2320, CYC_TRANSLATABLE("Toolbar", " Next Month "),
     MenuItem::NextMonth, "NextMonth"},
    {ToolbarIconId::Calendar, 2695, CYC_TRANSLATABLE("Toolbar", " Calendar "), MenuItem::Calendar,
     "Calendar"},
    {ToolbarIconId::OnePersonOn, 3070, CYC_TRANSLATABLE("Toolbar", " One Person Mode "),
     MenuItem::OnePerson, "OnePersonOn"},
    {ToolbarIconId::OnePersonOff, 3070, CYC_TRANSLATABLE("Toolbar", " One Person Mode "),
     MenuItem::OnePerson, "OnePersonOff"},
    {ToolbarIconId::TwoPersonsOn, 3445, CYC_TRANSLATABLE("Toolbar", "  Two Persons Mode "),
     MenuItem::TwoPersons, "TwoPersonsOn"},
    {ToolbarIconId::TwoPersonsOff, 3445, CYC_TRANSLATABLE("Toolbar", "  Two Persons Mode "),
     MenuItem::TwoPersons, "TwoPersonsOff"},
    {ToolbarIconId::SimilarDays, 3820, CYC_TRANSLATABLE("Toolbar", "  Find Similar Days "),
     MenuItem::SimilarDays, "SimilarDays"},
    {ToolbarIconId::Interpretations, 4200,
     CYC_TRANSLATABLE("Toolbar", "  Biorhythms Interpretations "), MenuItem::Interpretations,
     "Interpretations"},
    {ToolbarIconId::About, 4570, CYC_TRANSLATABLE("Toolbar", " About this Program "),
     MenuItem::About, "About"},
}};

const ToolbarIcon& ToolbarIconAt(ToolbarIconId id);

// An icon's rectangle in the chart's user coordinates, with its top at `top`.
struct UserRect {
    double left, top, right, bottom;
};
UserRect ToolbarIconRect(const ChartFrame& frame, ToolbarIconId id, double top = kToolbarTop);

// Where an icon widget sits on the chart window's inside, in whole logical pixels; a
// pressed icon sits a little lower.
struct PixelRect {
    int left, top, width, height;
};
PixelRect ToolbarIconPlace(const ChartFrame& frame, ToolbarIconId id, bool pressed);

}  // namespace cyc
