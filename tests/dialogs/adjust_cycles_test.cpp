// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "draw/adjust_cycles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "draw/recording_canvas.h"
#include "model/core/cycle_math.h"

namespace cyc {
namespace {

// Each case gives a slot, a bar position in minutes and the four expected texts. The period is the
// base plus minutes over 1440, to four decimals; the days, hours and minutes are read back from
// that printed period, not from the bar. For slot 2 at 735 minutes, 28.510416 prints as 28.5104,
// whose fraction is 734.98 minutes, rounded to 12 hours 15 minutes.
TEST(AdjustCyclesTest, RowShowsPeriodAndTheDaysHoursMinutesReadBackFromIt) {
    struct Case {
        int slot;
        int minutes;
        AdjustRowTexts texts;
    };
    const std::vector<Case> cases{
        {1, 0, {"23.0000", "23", "0", "00"}},
        {1, 10, {"23.0069", "23", "0", "10"}},
        {1, -10, {"22.9931", "22", "23", "50"}},
        {1, -1440, {"22.0000", "22", "0", "00"}},
        {1, 1440, {"24.0000", "24", "0", "00"}},
        {4, -1440, {"37.0000", "37", "0", "00"}},
        {4, 1440, {"39.0000", "39", "0", "00"}},
        {1, 17, {"23.0118", "23", "0", "17"}},
        {2, 735, {"28.5104", "28", "12", "15"}},
        {3, -1, {"32.9993", "32", "23", "59"}},
        // 23.00625 exactly: the half of the last digit goes up, as the digits read.
        {1, 9, {"23.0063", "23", "0", "09"}},
        // Two hours read back from "23.0833" are 1 hour and 59.95 minutes: the rounded
        // minute carries into the hour.
        {1, 120, {"23.0833", "23", "2", "00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + ", " + std::to_string(c.minutes));
        EXPECT_EQ(RowTextsForMinutes(c.slot, c.minutes), c.texts);
    }
}

// Checks every slot at every bar position: the read-back parts must add up to the base period in
// minutes plus the bar's minutes. A carry such as the two-hour case thus never gains or loses a
// minute. Minutes must have two digits and stay below 60, and hours below 24.
TEST(AdjustCyclesTest, DaysHoursMinutesAlwaysAddUpToTheBarPosition) {
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        for (int minutes = -kAdjustLimit; minutes <= kAdjustLimit; ++minutes) {
            const AdjustRowTexts texts = RowTextsForMinutes(slot, minutes);
            const int total = std::stoi(texts.days) * 1440 + std::stoi(texts.hours) * 60 +
                              std::stoi(texts.minutes);
            // The base periods are whole days, so the cast loses nothing.
            ASSERT_EQ(total, static_cast<int>(BasePeriod(slot)) * 1440 + minutes)
                << "slot " << slot << ", " << texts.period;
            ASSERT_EQ(texts.minutes.size(), 2u) << texts.period;
            ASSERT_LT(std::stoi(texts.minutes), 60) << texts.period;
            ASSERT_LT(std::stoi(texts.hours), 24) << texts.period;
        }
    }
}

// The pattern has at least two integer digits with zero padding and four decimals, with the sign
// in front of the padding. A value that rounds to zero prints without a minus sign.
TEST(AdjustCyclesTest, PeriodTextPattern) {
    EXPECT_EQ(FormatPeriodText(38.0), "38.0000");
    EXPECT_EQ(FormatPeriodText(9.5), "09.5000");
    EXPECT_EQ(FormatPeriodText(123.45678), "123.4568");
    EXPECT_EQ(FormatPeriodText(-5.0), "-05.0000");
    EXPECT_EQ(FormatPeriodText(-0.00001), "00.0000");
    // The single-precision slot 4 value still prints as its whole-minute reading.
    EXPECT_EQ(FormatPeriodText(SinglePrecision(38.0 + 17.0 / 1440)), "38.0118");
}

// Periods round to the nearest whole minute on both sides of zero: 10.4 gives 10, 10.6 gives 11
// and -10.6 gives -11. Values beyond the bar's reach stop at its nearer end, and NaN gives zero,
// the centre.
TEST(AdjustCyclesTest, BarPositionFromPeriod) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        int slot;
        double period;
        int minutes;
    };
    const std::vector<Case> cases{
        {1, 23.0, 0},
        {2, 28.0 + 10.0 / 1440, 10},
        {3, 33.0 - 10.0 / 1440, -10},
        {4, SinglePrecision(38.0 + 17.0 / 1440), 17},
        {1, 23.0 + 10.4 / 1440, 10},
        {1, 23.0 + 10.6 / 1440, 11},
        {1, 23.0 - 10.6 / 1440, -11},
        {1, 22.0, -1440},
        {4, 39.0, 1440},
        // Out of reach of the bar: its nearest end, never an overflowing conversion.
        {1, 43.0, 1440},
        {1, -1e300, -1440},
        {1, nan, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + ", " + std::to_string(c.period));
        EXPECT_EQ(MinutesFromPeriod(c.slot, c.period), c.minutes);
    }
}

// Minutes are given in slot order 1 to 4. Each slot stores its base plus minutes over 1440, and
// slot 4 is then rounded to single precision, which the inequality with the double value shows.
TEST(AdjustCyclesTest, OkStoresFullPrecisionAndSlotFourInSinglePrecision) {
    AppState state;
    StoreAdjustedPeriods(state, {17, -10, 1440, 17});
    EXPECT_EQ(state.CyclePeriod[1], 23.0 + 17.0 / 1440);
    EXPECT_EQ(state.CyclePeriod[2], 28.0 - 10.0 / 1440);
    EXPECT_EQ(state.CyclePeriod[3], 34.0);
    EXPECT_EQ(state.CyclePeriod[4], SinglePrecision(38.0 + 17.0 / 1440));
    EXPECT_NE(state.CyclePeriod[4], 38.0 + 17.0 / 1440);
    // 23 + 17/1440 is 23.0118055..., which lies within 1e-6 of 23.011806.
    EXPECT_NEAR(state.CyclePeriod[1], 23.011806, 1e-6);

    // Reset then OK: the base periods exactly.
    StoreAdjustedPeriods(state, {0, 0, 0, 0});
    EXPECT_EQ(state.CyclePeriod[1], 23.0);
    EXPECT_EQ(state.CyclePeriod[2], 28.0);
    EXPECT_EQ(state.CyclePeriod[3], 33.0);
    EXPECT_EQ(state.CyclePeriod[4], 38.0);
}

// Opening reads each period as the nearest bar minute and OK stores that minute back, so one round
// moves a period by at most half a minute. The 1e-6 of slack covers slot 4's single precision.
// Offsets of 0.99 and -0.999 days (about 1426 and -1439 minutes) still lie within the bar's day
// each way.
TEST(AdjustCyclesTest, OpeningAndConfirmingKeepsPeriodsWithinHalfAMinute) {
    const std::vector<double> offsets{0.0,           0.3 / 1440, -0.49 / 1440, 10.2 / 1440,
                                      -733.7 / 1440, 0.99,       -0.999};
    for (const double offset : offsets) {
        AppState state;
        for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
            state.CyclePeriod[slot] = BasePeriod(slot) + offset;
        }
        // Slot 4 starts in single precision, as a stored slot 4 value is.
        state.CyclePeriod[4] = SinglePrecision(state.CyclePeriod[4]);
        const AppState before = state;
        StoreAdjustedPeriods(state, MinutesFromState(state));
        for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
            SCOPED_TRACE("slot " + std::to_string(slot) + ", offset " + std::to_string(offset));
            EXPECT_LE(std::fabs(state.CyclePeriod[slot] - before.CyclePeriod[slot]),
                      0.5 / 1440 + 1e-6);
            // A second round changes nothing: the stored period is on a whole minute.
            const double settled = state.CyclePeriod[slot];
            StoreAdjustedPeriods(state, MinutesFromState(state));
            // A period already on a whole minute reads back to the same minute and is stored
            // unchanged.
            EXPECT_EQ(state.CyclePeriod[slot], settled);
        }
    }
}

// The canvas matches the narrow dialog: 368 by 274 pixels at 96 DPI map to 5520 by 4110 twips. The
// colour, dashed line and bold font set beforehand must not reach the scale, which draws in colour
// 0, solid, width 1, with a plain font.
TEST(AdjustCyclesTest, HourScaleInTwips) {
    RecordingCanvas canvas(368, 274, 96);
    canvas.SetScale(0, 0, 5520, 4110);
    canvas.SetDrawColour(Palette(12));
    canvas.SetLineStyle(kDash);
    canvas.SetFont(FontSpec{"Arial", 8.25, true});
    DrawHourScale(canvas);

    const std::vector<RecordedOp> lines = canvas.Lines();
    // One axis line and seven ticks.
    ASSERT_EQ(lines.size(), 8u);
    // The axis spans 590 to 3740 twips, six steps of 525.
    EXPECT_EQ(lines[0].a, (UserPoint{590, 3060}));
    EXPECT_EQ(lines[0].b, (UserPoint{3740, 3060}));
    for (int j = 0; j < 7; ++j) {
        const double x = 590 + 525 * j;
        EXPECT_EQ(lines[j + 1].a, (UserPoint{x, 3060})) << j;
        // Each tick rises 60 twips above the axis.
        EXPECT_EQ(lines[j + 1].b, (UserPoint{x, 3000})) << j;
    }
    for (const RecordedOp& line : lines) {
        EXPECT_EQ(line.pen, (Pen{0, kSolid, 1}));
    }

    // Seven labels run from -24 to 24 hours in steps of 8, matching the bar's day each way. Each
    // is drawn 70 twips left of its tick, and the unit "h" follows after the last.
    const std::vector<std::string> labels{"-24 ", "-16 ", "-8 ", " 0 ", " 8 ", " 16 ", " 24 "};
    const std::vector<RecordedOp> texts = canvas.Texts();
    ASSERT_EQ(texts.size(), 8u);
    for (int j = 0; j < 7; ++j) {
        EXPECT_EQ(texts[j].text, labels[j]);
        EXPECT_EQ(texts[j].a, (UserPoint{520.0 + 525 * j, 3100})) << labels[j];
    }
    EXPECT_EQ(texts[7].text, "h");
    EXPECT_EQ(texts[7].a, (UserPoint{3950, 3100}));
    for (const RecordedOp& text : texts) {
        EXPECT_EQ(text.pen.colour, 0);
        EXPECT_EQ(text.font, (FontSpec{"Arial", 8.25, false}));
    }
}

}  // namespace
}  // namespace cyc
