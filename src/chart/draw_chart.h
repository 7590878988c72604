#pragma once

#include "canvas/canvas.h"
#include "core/app_state.h"
#include "core/calendar_names.h"

namespace cyc {

// The chart's user coordinates: x from 0 to DaysShown + 0.05, y from -2 (top) to 12.
constexpr double kChartTop = -2;
constexpr double kChartBottom = 12;
constexpr double kChartRightMargin = 0.05;

// The font the chart writes in; an empty family is the desktop's user-interface font.
FontSpec ChartFont();

struct ChartDrawOptions {
    // Set while the window's picture is printed or copied: no sunken frames.
    bool captureMode = false;
};

// Redraws the whole month chart from the state. Writes ChartScaleWidth/Height, the
// per-day values, the risky days and the compatibility fields.
void DrawChart(Canvas& canvas, AppState& state, const CalendarNames& names,
               const ChartDrawOptions& options = {});

void SetChartScale(Canvas& canvas, AppState& state);
void DrawGrid(Canvas& canvas, const AppState& state);
void DrawDayAxis(Canvas& canvas, const AppState& state);
void ClearDayArrays(AppState& state);
void DrawSunkenFrames(Canvas& canvas, const AppState& state, Colour dark, Colour light);

}  // namespace cyc
