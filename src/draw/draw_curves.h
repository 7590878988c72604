// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include "draw/canvas.h"
#include "model/commands/chart_look.h"
#include "model/core/app_state.h"
#include "model/core/chart_figures.h"

namespace cyc {

// Draws one curve slot for one or two persons, with its label at both ends.
void DrawCurve(Canvas& canvas, const AppState& state, const ChartFigures& figures, int slot,
               const ChartLook& look = {});

}  // namespace cyc
