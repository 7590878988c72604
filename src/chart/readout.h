#pragma once

#include "canvas/canvas.h"
#include "chart/chart_port.h"
#include "core/app_state.h"
#include "core/calendar_names.h"
#include "core/clock.h"
#include "core/menu_state.h"

namespace cyc {

enum class MouseButton { Left, Right, Middle };

// Everything a press or move on the chart needs besides the state.
struct ReadoutContext {
    AppState& state;
    MenuState& menus;
    ChartPort& port;
    const Clock& clock;
    const CalendarNames& names;
};

// A press on the chart at (x, y) in chart units. Writes the readout under the chart on
// `screen` (the on-screen picture, scale set to the chart's) and completes or cancels a
// pending pick.
void PressOnChart(Canvas& screen, const ReadoutContext& context, MouseButton button, double x,
                  double y);

// A move over the chart: only while a pick is pending, the date under the pointer.
void MoveOverChart(Canvas& screen, const ReadoutContext& context, double x, double y);

// The line of values at position x, as the readout writes it: the items and their x.
struct ReadoutItem {
    double x;
    std::string text;
};
std::vector<ReadoutItem> ReadoutValueItems(const AppState& state, double x);

}  // namespace cyc
