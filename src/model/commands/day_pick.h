// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>

#include "model/commands/chart_port.h"
#include "model/core/app_state.h"
#include "model/core/translate.h"

namespace cyc {

// The messages name the menu item as the menu shows it, without its access-key marker.
inline const std::string kSimilarDaysTitle = CYC_TRANSLATABLE("Message", "Similar Days");
inline const std::string kSimilarDaysNeedMainCycles = CYC_TRANSLATABLE(
    "Message",
    "Program finds Similar Days and Good/Bad Days based on 3 main cycles: Physical, Emotional "
    "and Intellectual. \rPlease uncheck Intuitional cycle in order to use this function (Select "
    "'Main 3 cycles only' under menu item Show).");
inline const std::string kInterpretationsTitle =
    CYC_TRANSLATABLE("Message", "Biorhythms interpretations");
inline const std::string kInterpretationsNeedMainCycles = CYC_TRANSLATABLE(
    "Message",
    "Program shows interpretations of Biorhythms based on 3 main cycles: Physical, Emotional and "
    "Intellectual. \rPlease uncheck Intuitional cycle in order to use this function (Select "
    "'Main 3 cycles only' under menu item Show).");

// Find Similar Days: switches a pending similar-day pick on or off.
void ToggleSimilarDayPick(AppState& state, ChartPort& port);

// Interpretations: switches a pending interpretation pick on or off.
void ToggleInterpretationPick(AppState& state, ChartPort& port);

// Good days or bad days: the chart window rests while the list is open.
void StartDaySearch(AppState& state, ChartPort& port, DayAnalysis analysis);

// A press or move outside the plot ends a pending pick: arrow pointer, no flag, no search.
void CancelPendingPick(AppState& state, ChartPort& port);

// A left click on day position `x` completes a pending pick: DayPick, SavedChartMonth, the
// chart window disabled and the result window opened.
void CompletePick(AppState& state, ChartPort& port, double x);

// Closing a day list or an interpretation: the chart goes back to the month it showed,
// the search ends and the chart window takes input again.
void EndDayAnalysis(AppState& state, ChartPort& port);

// The day analysis ends without touching the chart month: no search, no pending pick, and
// the chart window takes input again and redraws.
void ReturnToChart(AppState& state, ChartPort& port);

}  // namespace cyc
