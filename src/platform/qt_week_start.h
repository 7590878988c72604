// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include "model/core/app_state.h"

namespace cyc {

// The first day of the week is kept in the desktop's settings store for this program
// (QSettings), apart from the settings file, whose records stay as they always were.
WeekStart StoredWeekStart();
void StoreWeekStart(WeekStart start);

// The first weekday of the system's locale, 1 = Sunday ... 7 = Saturday.
int SystemFirstWeekday();

// Both of the above into the state, as the program starts.
void LoadWeekStart(AppState& state);

}  // namespace cyc
