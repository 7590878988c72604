// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>
#include <vector>

#include "draw/canvas.h"
#include "model/commands/chart_port.h"
#include "model/core/app_state.h"
#include "model/core/calendar_names.h"
#include "model/core/chart_frame.h"
#include "model/core/clock.h"

namespace cyc {

enum class MouseButton { Left, Right, Middle };

// Everything a press or move on the chart needs besides the state.
struct ReadoutContext {
    AppState& state;
    ChartPort& port;
    const Clock& clock;
    const CalendarNames& names;
};

// What a press or move starts besides the readout. It is taken only once the readout's
// drawing is finished: completing a pick ends in a refresh, and a refresh replaces the
// very picture the readout is being written on.
enum class PickStep { None, Cancel, Complete };

// A press on the chart at (x, y) in chart units. Writes the readout under the chart on
// `screen` (the on-screen picture, scale set to `frame`) and says whether the press
// completes or cancels a pending pick.
[[nodiscard]] PickStep PressOnChart(Canvas& screen, const ChartFrame& frame,
                                    const ReadoutContext& context, MouseButton button, double x,
                                    double y);

// What a press at (x, y) does besides drawing: the days lived at a pressed day inside the
// plot, and the pick step that follows. PressOnChart draws and then does this; a caller
// without a screen (the command line) does this alone.
[[nodiscard]] PickStep PickStepOfPress(const ChartFrame& frame, const ReadoutContext& context,
                                       MouseButton button, double x, double y);

// A move over the chart: only while a pick is pending, the date under the pointer, or the
// pick's end when the pointer leaves the plot.
[[nodiscard]] PickStep MoveOverChart(Canvas& screen, const ChartFrame& frame,
                                     const ReadoutContext& context, double x, double y);

// Completes or cancels the pending pick as a press or move asked, at day position x. Call
// it with no painter open on the chart's pictures.
void TakePickStep(const ReadoutContext& context, PickStep step, double x);

// The line of values at position x, as the readout writes it: the items and their x.
struct ReadoutItem {
    double x;
    std::string text;
};
std::vector<ReadoutItem> ReadoutValueItems(const AppState& state, double x);

}  // namespace cyc
