// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/core/defaults.h"

#include "model/core/cycle_math.h"
#include "model/files/settings_file.h"

namespace cyc {

void ApplyDefaults(AppState& state, const Clock& clock, const std::filesystem::path& settingsFile) {
    const Moment now = clock.Now();
    AppState fresh;
    fresh.SecondBirth = {static_cast<std::int16_t>(now.year), static_cast<std::int16_t>(now.month),
                         static_cast<std::int16_t>(now.day), static_cast<std::int16_t>(now.hour)};
    // Fields owned by the process rather than by the defaults survive.
    fresh.ChartMonth = state.ChartMonth;
    // The week option lives in the Qt settings, not in the settings file.
    fresh.FirstDayOfWeek = state.FirstDayOfWeek;
    fresh.LocaleFirstWeekday = state.LocaleFirstWeekday;
    state = fresh;

    ReadSettings(settingsFile, state);
}

void SetCycleFamily(AppState& state, CycleFamily family) {
    if (family == state.Family) return;
    state.Family = family;
    if (family == CycleFamily::IChing) {
        for (int slot = 1; slot <= 3; ++slot) {
            state.SavedPrimaryPeriod[slot] = state.CyclePeriod[slot];
            state.CyclePeriod[slot] = kIChingPeriods[static_cast<std::size_t>(slot)];
            state.CycleName[slot] = kIChingNames[static_cast<std::size_t>(slot)];
        }
        state.SavedPrimaryPeriod[3] = SinglePrecision(state.SavedPrimaryPeriod[3]);
    } else {
        for (int slot = 1; slot <= 3; ++slot) {
            state.CyclePeriod[slot] = state.SavedPrimaryPeriod[slot];
            state.CycleName[slot] = kPrimaryNames[static_cast<std::size_t>(slot)];
        }
    }
}

}  // namespace cyc
