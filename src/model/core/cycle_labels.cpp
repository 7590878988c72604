// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/core/cycle_labels.h"

#include "model/core/translate.h"

namespace cyc {

namespace {

// The letters of the cycles in the user's language (P, E, In, Iu in English); the
// secondary cycles' letters have a context of their own, as "P" there stands for Passion.
[[maybe_unused]] constexpr const char* kLetterTexts[] = {
    CYC_TRANSLATABLE("CycleLetter", "P"),     CYC_TRANSLATABLE("CycleLetter", "E"),
    CYC_TRANSLATABLE("CycleLetter", "In"),    CYC_TRANSLATABLE("CycleLetter", "Iu"),
    CYC_TRANSLATABLE("CycleLetter", "A"),     CYC_TRANSLATABLE("CycleLetter", "S"),
    CYC_TRANSLATABLE("CycleLetter", "Sp"),    CYC_TRANSLATABLE("SecondaryLetter", "P"),
    CYC_TRANSLATABLE("SecondaryLetter", "W"), CYC_TRANSLATABLE("SecondaryLetter", "M"),
};

}  // namespace

std::string CurveLabel(const AppState& state, int slot) {
    if (state.SecondaryShown() && slot <= 3)
        return SecondaryLetter(kSecondaryNames[static_cast<std::size_t>(slot)].substr(0, 1));
    return SlotMarkLetters(state, slot);
}

std::string CycleLetters(const std::string& english) {
    return Translate("CycleLetter", english.c_str());
}

std::string SecondaryLetter(const std::string& english) {
    return Translate("SecondaryLetter", english.c_str());
}

std::string LegendName(const AppState& state, int slot) {
    if (slot == 4) return kIntuitionalName;
    if (state.SecondaryShown()) return kSecondaryNames[static_cast<std::size_t>(slot)];
    return state.CycleName[static_cast<std::size_t>(slot)];
}

std::string SlotMarkLetters(const AppState& state, int slot) {
    if (slot == 4) return CycleLetters("Iu");
    return CycleLetters(
        state.CycleName[static_cast<std::size_t>(slot)].substr(0, slot == 3 ? 2 : 1));
}

}  // namespace cyc
