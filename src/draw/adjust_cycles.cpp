// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "draw/adjust_cycles.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "draw/look.h"
#include "model/core/cycle_math.h"

namespace cyc {
namespace {

constexpr double kBaseFirst = 23.0;
constexpr double kBaseStep = 5.0;

// Nearest integer, an exact half going to the even neighbour.
double RoundHalfEven(double value) {
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction > 0.5) return lower + 1;
    if (fraction < 0.5) return lower;
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

// Nearest integer of a non-negative value meant as a decimal, halves going up. A value
// written with few decimals (23.00625) lands a hair either side of its half in binary;
// both sides count as the half the digits show.
double RoundDecimalHalfUp(double value) {
    const double lower = std::floor(value);
    if (std::fabs(value - lower - 0.5) < 1e-6) return lower + 1;
    return std::round(value);
}

std::string Padded(long long value, int digits) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*lld", digits, value);
    return buffer;
}

}  // namespace

double BasePeriod(int slot) {
    return kBaseFirst + kBaseStep * (slot - kFirstSlot);
}

int MinutesFromPeriod(int slot, double period) {
    const double minutes = (period - BasePeriod(slot)) * kMinutesPerDay;
    if (std::isnan(minutes)) return 0;
    // Clamp before converting: a wild period must not overflow the integer.
    if (minutes >= kAdjustLimit) return kAdjustLimit;
    if (minutes <= -kAdjustLimit) return -kAdjustLimit;
    return static_cast<int>(RoundHalfEven(minutes));
}

double PeriodFromMinutes(int slot, int minutes) {
    return static_cast<double>(minutes) / kMinutesPerDay + BasePeriod(slot);
}

std::string FormatPeriodText(double period) {
    const double scaled = std::fabs(period) * 10000.0;
    if (!std::isfinite(scaled) || scaled >= 9e15) {
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, "%07.4f", period);
        return buffer;
    }
    const auto units = static_cast<long long>(RoundDecimalHalfUp(scaled));
    std::string text = period < 0 && units != 0 ? "-" : "";
    text += Padded(units / 10000, 2);
    text += '.';
    text += Padded(units % 10000, 4);
    return text;
}

AdjustRowTexts RowTextsFromPeriodText(const std::string& periodText) {
    // Read the way the text was written: a point, whatever the user's locale says.
    double value = 0;
    const char* first = periodText.data();
    const char* last = first + periodText.size();
    if (std::from_chars(first, last, value).ec != std::errc() || !std::isfinite(value)) {
        value = 0;
    }
    double days = std::floor(value);
    const double dayHours = (value - days) * 24.0;
    double hours = std::floor(dayHours);
    double minutes = RoundDecimalHalfUp((dayHours - hours) * 60.0);
    // Four decimals of a day are a little coarser than a minute, so a whole hour can read
    // back as 59.99... minutes; a rounded 60 belongs to the next hour (and day).
    if (minutes >= 60) {
        minutes -= 60;
        hours += 1;
    }
    if (hours >= 24) {
        hours -= 24;
        days += 1;
    }

    AdjustRowTexts texts;
    texts.period = periodText;
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", days);
    texts.days = buffer;
    texts.hours = Padded(static_cast<long long>(hours), 1);
    texts.minutes = Padded(static_cast<long long>(minutes), 2);
    return texts;
}

AdjustRowTexts RowTextsForMinutes(int slot, int minutes) {
    return RowTextsFromPeriodText(FormatPeriodText(PeriodFromMinutes(slot, minutes)));
}

AdjustMinutes MinutesFromState(const AppState& state) {
    AdjustMinutes minutes{};
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        minutes[static_cast<std::size_t>(slot - kFirstSlot)] =
            MinutesFromPeriod(slot, state.CyclePeriod[static_cast<std::size_t>(slot)]);
    }
    return minutes;
}

void StoreAdjustedPeriods(AppState& state, const AdjustMinutes& minutes) {
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        const int value = minutes[static_cast<std::size_t>(slot - kFirstSlot)];
        state.CyclePeriod[static_cast<std::size_t>(slot)] = PeriodFromMinutes(slot, value);
    }
    state.CyclePeriod[kLastSlot] = SinglePrecision(state.CyclePeriod[kLastSlot]);
}

void DrawHourScale(Canvas& canvas) {
    using L = HourScaleLayout;
    canvas.SetDrawColour(0);
    canvas.SetLineStyle(kSolid);
    canvas.SetPenWidth(look::kThinPen);
    // The dialog's face, without its bold.
    canvas.SetFont(FontSpec{look::kSansFace, look::kTextPoints, false});

    const double right = L::kLeft + L::kStep * (L::kTicks - 1);
    canvas.Line({L::kLeft, L::kLineY}, {right, L::kLineY});
    for (int j = 0; j < L::kTicks; ++j) {
        const double x = L::kLeft + L::kStep * j;
        canvas.Line({x, L::kLineY}, {x, L::kTickTopY});
        canvas.MoveTo({x - L::kLabelOffset, L::kLabelY});
        canvas.Print({L::kFirstHour + L::kHoursPerTick * j});
    }
    canvas.MoveTo({L::kUnitX, L::kLabelY});
    canvas.PrintText("h");
}

}  // namespace cyc
