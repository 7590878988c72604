// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>

#include "model/core/app_state.h"
#include "model/core/translate.h"

namespace cyc {

inline const std::string kStartBeforeBirthTitle = CYC_TRANSLATABLE("Message", "Warning");
// Line feed then carriage return between the two parts: the message is worded so.
inline const std::string kPreviousMonthRefusal = CYC_TRANSLATABLE(
    "Message", "Please Re-Enter Dates. \n\r Start Date is Earlier Than Birth Date!");

// Said where a step, a print or a search would go past the last month.
inline const std::string kLastMonthTitle = CYC_TRANSLATABLE("Message", "Warning");
inline const std::string kLastMonthMessage =
    CYC_TRANSLATABLE("Message", "December 3001 is the last month the program can show.");

enum class StepResult { Ignored, Moved, Refused };

// Whether `month` is December of the latest year, the last month a chart may show.
bool IsLastChartMonth(const YearMonth& month);

// One month on. Ignored (nothing changes) without a chart or past year 3001; refused on
// the last month, so no chart goes past the program's years.
StepResult StepToNextMonth(AppState& state);

// One month back; refused on a birth month (either person's in two-person mode).
StepResult StepToPreviousMonth(AppState& state);

}  // namespace cyc
