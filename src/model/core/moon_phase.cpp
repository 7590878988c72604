// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/core/moon_phase.h"

#include <cmath>

namespace cyc {
namespace {

constexpr double kMoonTurn = 2 * 3.141593;
constexpr double kSynodicMonth = 29.53;
constexpr double kInnerBand = 0.33;
constexpr double kOuterBand = 0.66;

constexpr int kFirstMoonYear = 1900;
constexpr int kLastMoonYear = 2150;

int RisingIndex(double s) {
    if (s < -kOuterBand) return 0;
    if (s < -kInnerBand) return 1;
    if (s < 0) return 2;
    if (s < kInnerBand) return 3;
    if (s < kOuterBand) return 4;
    return 5;
}

int FallingIndex(double s) {
    if (s > kOuterBand) return 6;
    if (s > kInnerBand) return 7;
    if (s > 0) return 8;
    if (s > -kInnerBand) return 9;
    if (s > -kOuterBand) return 10;
    return 11;
}

}  // namespace

int MoonPhaseIndex(Date date) {
    // Counted from 10 January 1900 to two days after the day: the model's phase origin
    // falls on 8 January 1900.
    const double n = static_cast<double>(date) + 2 - MakeDate(1900, 1, 10);
    const double s0 = std::sin(n * kMoonTurn / kSynodicMonth);
    const double s1 = std::sin((n + 1) * kMoonTurn / kSynodicMonth);
    if (s0 < s1) return RisingIndex(s0);
    if (s0 > s1) return FallingIndex(s0);
    return 0;
}

const char* MoonPhaseName(int index) {
    // Pictures 0, 3, 6 and 9 are the four main phases; the two pictures after each lie
    // between it and the next.
    static constexpr const char* kNames[kMoonPictureCount] = {
        "new moon",       "waxing crescent", "waxing crescent", "first quarter",
        "waxing gibbous", "waxing gibbous",  "full moon",       "waning gibbous",
        "waning gibbous", "last quarter",    "waning crescent", "waning crescent"};
    if (index < 0 || index >= kMoonPictureCount) return "";
    return kNames[index];
}

bool MoonPhaseAvailable(int year) {
    return year >= kFirstMoonYear && year <= kLastMoonYear;
}

}  // namespace cyc
