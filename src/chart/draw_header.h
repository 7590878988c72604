#pragma once

#include "canvas/canvas.h"
#include "core/app_state.h"
#include "core/calendar_names.h"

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

// The name the legend gives a slot in the present family and mode.
std::string LegendName(const AppState& state, int slot);

// Title, who the chart is for, band axes, the "Cycles:" legend and either the risky days
// or the compatibility percentages. Computes RiskyDay and the compatibility fields.
void DrawHeader(Canvas& canvas, AppState& state, const CalendarNames& names);

}  // namespace cyc
