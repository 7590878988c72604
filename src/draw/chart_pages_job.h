// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <vector>

#include "draw/print_job.h"
#include "model/core/app_state.h"
#include "model/core/calendar_names.h"

namespace cyc {

// One print job for the charts of `months`, one page each in their order, in the
// orientation of the printer set-up.
PrintJob ChartPagesJob(std::vector<AppState> months, const CalendarNames& names, bool landscape);

}  // namespace cyc
