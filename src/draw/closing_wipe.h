// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include "draw/canvas.h"

namespace cyc {

// The closing wipe fills the chart window from top to bottom with thick purple lines,
// y = -2, -1.96, ... 12 in chart units. Lines are numbered from 0 so that a window can
// draw them in batches and show each batch.
int ClosingWipeLineCount();
void DrawClosingWipeLines(Canvas& canvas, int first, int last);

}  // namespace cyc
