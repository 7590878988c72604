#pragma once

#include <string>

#include "canvas/canvas.h"
#include "core/app_state.h"

namespace cyc {

// The label a curve carries at its ends: P, E, In, Iu (A, S, Sp in the I-Ching family;
// P, W, M in secondary mode).
std::string CurveLabel(const AppState& state, int slot);

// Draws one curve slot for one or two persons. In one-person mode outside secondary mode
// it also fills DayValue[slot] for the calendar.
void DrawCurve(Canvas& canvas, AppState& state, int slot);

}  // namespace cyc
