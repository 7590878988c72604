// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <filesystem>

#include "model/core/app_state.h"
#include "model/core/clock.h"

namespace cyc {

// Gives every field its value at start (the one-person look), then reads the settings
// file, which overwrites what it holds.
void ApplyDefaults(AppState& state, const Clock& clock, const std::filesystem::path& settingsFile);

// Turns the I-Ching family on or off: names, periods and the saved primary periods.
void SetCycleFamily(AppState& state, CycleFamily family);

}  // namespace cyc
