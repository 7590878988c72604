// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <array>
#include <string>

#include "model/core/translate.h"

namespace cyc {

// Curve slots are numbered 1 to 4; arrays indexed by slot keep index 0 unused so that
// code and documents speak of the same numbers.
constexpr int kSlotCount = 4;
constexpr int kFirstSlot = 1;
constexpr int kLastSlot = 4;

template <typename T>
using PerSlot = std::array<T, kSlotCount + 1>;

// The full turn used by every cycle formula of the program. It is deliberately not
// 2*pi to full precision: every value the program has ever shown was computed with it.
constexpr double kFullTurn = 6.283186;

enum class CycleFamily { Primary, IChing };

// Line style codes shared by curves and grid.
enum LineStyleCode : int {
    kSolid = 0,
    kDash = 1,
    kDot = 2,
    kDashDot = 3,
    kDashDotDot = 4,
    kInvisible = 5,
    kBoldSolid = 6,
};

inline constexpr std::array<double, 4> kPrimaryPeriods = {0, 23.0, 28.0, 33.0};
inline constexpr std::array<double, 4> kIChingPeriods = {0, 43.0, 48.0, 53.0};
constexpr double kIntuitionalPeriod = 38.0;

// The names are stored and compared in English; the drawings look them up under "Cycle".
inline const std::array<std::string, 4> kPrimaryNames = {"", CYC_TRANSLATABLE("Cycle", "Physical"),
                                                         CYC_TRANSLATABLE("Cycle", "Emotional"),
                                                         CYC_TRANSLATABLE("Cycle", "Intellectual")};
inline const std::array<std::string, 4> kIChingNames = {"", CYC_TRANSLATABLE("Cycle", "Aesthetic"),
                                                        CYC_TRANSLATABLE("Cycle", "S-Awareness"),
                                                        CYC_TRANSLATABLE("Cycle", "Spiritual")};
inline const std::array<std::string, 4> kSecondaryNames = {"", CYC_TRANSLATABLE("Cycle", "Passion"),
                                                           CYC_TRANSLATABLE("Cycle", "Wisdom"),
                                                           CYC_TRANSLATABLE("Cycle", "Mastery")};
inline const std::string kIntuitionalName = CYC_TRANSLATABLE("Cycle", "Intuitional");

}  // namespace cyc
