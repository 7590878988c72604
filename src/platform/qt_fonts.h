// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

namespace cyc {

// Windows font names the program asks for ("MS Sans Serif") get their usual metric
// look-alikes where they are missing, so that text fits the layouts made for them.
// Safe to call more than once; a substitute chosen elsewhere is left alone.
void SubstituteClassicFonts();

}  // namespace cyc
