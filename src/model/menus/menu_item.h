// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <cstddef>
#include <cstdint>

namespace cyc {

// Every menu and menu item of the chart window, in the order the menus show them.
enum class MenuItem : std::uint8_t {
    // Values count up from 0 in the order listed, and each value is its item's index in arrays
    // sized kMenuItemCount, so adding or moving an item shifts the index of every item after it.
    FileMenu,
    New,
    PrintMenu,
    PrinterSetup,
    PrintMonths,
    PrintChart,
    CopyChart,
    EntireYearMenu,
    EntireYearPreview,
    Export,
    SaveSettings,
    SaveSettingsOnExit,
    Exit,
    DatesMenu,
    Dates,
    BookMenu,
    BookTake,
    BookView,
    BookAdd,
    BookEdit,
    BookDelete,
    ViewMenu,
    Background,
    CurveColoursMenu,
    PhysicalColour,
    EmotionalColour,
    IntellectualColour,
    IntuitionalColour,
    AllColours,
    CurveStylesMenu,
    PhysicalStyle,
    EmotionalStyle,
    IntellectualStyle,
    IntuitionalStyle,
    AllStyles,
    GridMenu,
    NarrowGrid,
    MediumGrid,
    WideGrid,
    NoGrid,
    GridColour,
    GridStyle,
    DaysAhead,
    ShowMenu,
    NextMonth,
    PreviousMonth,
    Calendar,
    EntireYear,
    RiskyDays,
    Amplitudes,
    Compatibility,
    AllCurves,
    MainCyclesOnly,
    ShowPhysical,
    ShowEmotional,
    ShowIntellectual,
    ShowIntuitional,
    AllSecondaryCurves,
    ShowPassion,
    ShowWisdom,
    ShowMastery,
    ZodiacSign,
    OptionsMenu,
    OnePerson,
    TwoPersons,
    FindClosestMenu,
    GoodDays,
    BadDays,
    SimilarDays,
    Interpretations,
    AdjustCycles,
    ToolTips,
    Reminders,
    SecondaryBiorhythms,
    IChingBiorhythms,
    HelpMenu,
    About,
    AboutBiorhythms,
    HelpIndex,
    // Not an item: it marks the end of the list, and the menu tree gives it to separators and
    // rules, which name no item.
    Count
};

// Count sits just past the last item, so this is the number of items; the one-byte underlying type
// allows at most 256 values.
inline constexpr std::size_t kMenuItemCount = static_cast<std::size_t>(MenuItem::Count);

// Turns an item into its array index; Count gives kMenuItemCount, one past the last valid index.
constexpr std::size_t IndexOf(MenuItem item) {
    return static_cast<std::size_t>(item);
}

}  // namespace cyc
