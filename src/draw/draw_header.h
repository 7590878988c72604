// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include "draw/canvas.h"
#include "model/commands/chart_look.h"
#include "model/core/app_state.h"
#include "model/core/calendar_names.h"
#include "model/core/chart_figures.h"

namespace cyc {

// The legend's columns per slot.
struct LegendColumn {
    double sampleFrom;
    double sampleTo;
    double nameX;
    double riskyX;
    double percentX;
};
const LegendColumn& LegendColumnOf(int slot);

// Title, who the chart is for, band axes, the "Cycles:" legend and either the risky days
// or the compatibility percentages.
void DrawHeader(Canvas& canvas, const AppState& state, const ChartFigures& figures,
                const CalendarNames& names, const ChartLook& look = {});

// `ink` as the chart writes it: lifted on a dark background in a window, as given on paper.
Colour ChartInk(const AppState& state, const ChartLook& look, Colour ink);

}  // namespace cyc
