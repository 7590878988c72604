// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>

#include "model/core/app_state.h"

namespace cyc {

// The label a curve carries at its ends: P, E, In, Iu (A, S, Sp in the I-Ching family;
// P, W, M in secondary mode).
std::string CurveLabel(const AppState& state, int slot);

// The name the chart's legend gives a slot in the present family and mode.
std::string LegendName(const AppState& state, int slot);

// The letters that mark a slot in the calendar and the readout: P, E, In and Iu in the
// primary family, A, S, Sp in the I-Ching family (taken from the slot names).
// A cycle's letters (of the primary, intuitional or I-Ching cycles) in the user's language.
std::string CycleLetters(const std::string& english);
// A secondary cycle's letter in the user's language.
std::string SecondaryLetter(const std::string& english);

std::string SlotMarkLetters(const AppState& state, int slot);

}  // namespace cyc
