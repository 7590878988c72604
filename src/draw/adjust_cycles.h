// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <array>
#include <string>

#include "draw/canvas.h"
#include "model/core/app_state.h"
#include "model/core/cycle_model.h"

namespace cyc {

// Adjust Cycles moves each of the four primary periods by up to one day either way, in whole
// minutes. A slot's adjustment is the value of its scroll bar.
constexpr int kMinutesPerDay = 1440;
constexpr int kAdjustLimit = kMinutesPerDay;

// Scroll values in bar order: index 0 is slot 1.
using AdjustMinutes = std::array<int, kSlotCount>;

// 23, 28, 33, 38: the unadjusted Physical, Emotional, Intellectual and Intuitional periods.
double BasePeriod(int slot);

// The bar position for a period: whole minutes away from the slot's base, ties to even.
// A period beyond a day from its base sits at the end of the bar; one that is not a number
// at all sits at 0.
int MinutesFromPeriod(int slot, double period);

// The period a bar position stands for, in full precision.
double PeriodFromMinutes(int slot, int minutes);

// "00.0000": at least two digits before the point, four after, halves rounded away from
// zero as the decimal digits read.
std::string FormatPeriodText(double period);

// What the four boxes of one row show.
struct AdjustRowTexts {
    std::string period;
    std::string days;
    std::string hours;
    std::string minutes;  // two digits, as "00"
    friend bool operator==(const AdjustRowTexts&, const AdjustRowTexts&) = default;
};

// The days, hours and minutes are read back from the four-decimal period text rather than
// worked out from the minutes, so they always agree with the period the user sees. The text
// keeps only four decimals, so a whole hour can come back as the hour before plus "60"
// minutes (120 minutes reads "23.0833", that is 1 hour and 59.95 minutes).
AdjustRowTexts RowTextsFromPeriodText(const std::string& periodText);

// The boxes of the row after its bar was set to `minutes`.
AdjustRowTexts RowTextsForMinutes(int slot, int minutes);

// The bar positions that show the current periods.
AdjustMinutes MinutesFromState(const AppState& state);

// OK: every slot takes the period of its bar; slot 4 is stored in single precision.
void StoreAdjustedPeriods(AppState& state, const AdjustMinutes& minutes);

// The hour scale under the last bar, in twips of the dialog's inside area: the caller sets
// the canvas scale so that one user unit is one twip.
struct HourScaleLayout {
    static constexpr double kLeft = 590;
    static constexpr double kStep = 525;
    static constexpr int kTicks = 7;
    static constexpr double kLineY = 3060;
    static constexpr double kTickTopY = 3000;
    static constexpr double kLabelY = 3100;
    // A label starts this far left of its tick, so that its digits sit about under it.
    static constexpr double kLabelOffset = 70;
    static constexpr double kUnitX = 3950;
    static constexpr int kFirstHour = -24;
    static constexpr int kHoursPerTick = 8;
};

void DrawHourScale(Canvas& canvas);

}  // namespace cyc
