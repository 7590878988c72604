// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "draw/interpretation.h"

#include <array>

#include "draw/look.h"
#include "model/core/translate.h"
#include "model/search/day_search.h"

namespace cyc {
namespace {

// Indexed by the falling cycles: Physical 4, Emotional 2, Intellectual 1 (all rising: 0).
constexpr std::array<InterpretationEntry, 8> kInterpretations{{
    {CYC_TRANSLATABLE("Interpretation", "     Physical: + , Emotional: +, Intellectual: +"),
     CYC_TRANSLATABLE(
         "Interpretation",
         "You can undertake complex tasks and work that requires a lot of efforts and patience. "
         "Sports and exercise will be easy and pleasant. Good time to pass exams.")},
    {CYC_TRANSLATABLE("Interpretation", "     Physical: + , Emotional: +, Intellectual: -"),
     CYC_TRANSLATABLE(
         "Interpretation",
         "Good physical and mental mood. Good time to start diet treatment or procedures at a "
         "health "
         "center or spa. Body will be more resistant to pain and fatigue. Good time to do "
         "long-delayed tasks that require handwork or physical efforts.")},
    {CYC_TRANSLATABLE("Interpretation", "     Physical: + , Emotional: -, Intellectual: +"),
     CYC_TRANSLATABLE("Interpretation",
                      "Most likely mood will be bad. You may be more impatient with your friends "
                      "and colleagues. "
                      "However, you will feel efficient and smart both at work and at home.")},
    {CYC_TRANSLATABLE("Interpretation", "     Physical: + , Emotional: -, Intellectual: -"),
     CYC_TRANSLATABLE(
         "Interpretation",
         "During this time people can be irritated faster or become nervous because of trifles. It "
         "is more difficult to control anger. Do not try to solve difficult problems during this "
         "period. It is better to use energy for physical exercises.")},
    {CYC_TRANSLATABLE("Interpretation", "     Physical: - , Emotional: +, Intellectual: +"),
     CYC_TRANSLATABLE(
         "Interpretation",
         "Brain works at full capacity, people are open-minded and in a good mood. Friendships "
         "established during this time should be long lasting. While studying such topics as "
         "foreign language, good results will be reached.")},
    {CYC_TRANSLATABLE("Interpretation", "     Physical: - , Emotional: +, Intellectual: -"),
     CYC_TRANSLATABLE(
         "Interpretation",
         "Try not to overtire. It will be difficult to concentrate, thus you will spend much more "
         "time than usual for tasks that require thoroughness and accurateness. If possible, plan "
         "such tasks for another other period of time. Better spend the good mood of this day for "
         "meeting with friends, a trip, shopping, etc.")},
    {CYC_TRANSLATABLE("Interpretation", "     Physical: - , Emotional: -, Intellectual: +"),
     CYC_TRANSLATABLE(
         "Interpretation",
         "Not bad day for persons that perform headwork. However, you will lack energy. Try to "
         "avoid work that requires more considerable physical efforts.")},
    {CYC_TRANSLATABLE("Interpretation", "     Physical: - , Emotional: -, Intellectual: -"),
     CYC_TRANSLATABLE(
         "Interpretation",
         "If possible, try to spend more time for rest. However, lying in bed is not a good "
         "solution, better to take a walk or read a book. Symptoms of an illness, if there is one, "
         "may grow stronger. On such days, when all cycles are negative, vitamins and minerals are "
         "assimilated better than usual. This holds for those from food as well as for those taken "
         "as supplements. Medicine taken during such a period works better, too.")},
}};

// The days line starts this far below the top of the window's inside, under the text box.
constexpr double kFirstLineTopTwips = 2000;

}  // namespace

// Only a slope of exactly zero gives no entry; any tiny slope still has a sign. Otherwise each
// falling cycle sets one bit of the table index: Physical 4, Emotional 2, Intellectual 1. For
// example, Physical rising, Emotional falling and Intellectual rising give 0 + 2 + 0 = 2, the
// entry whose sign line reads "Physical: + , Emotional: -, Intellectual: +". A NaN slope compares
// false both ways, so it counts as rising.
std::optional<InterpretationEntry> InterpretationOf(double physicalSlope, double emotionalSlope,
                                                    double intellectualSlope) {
    // Negative zero also compares equal to zero here, so it too gives no entry.
    if (physicalSlope == 0 || emotionalSlope == 0 || intellectualSlope == 0) return std::nullopt;
    // The sum lies in 0 to 7, so it always indexes inside the eight-entry table.
    const std::size_t index = (physicalSlope < 0 ? 4u : 0u) + (emotionalSlope < 0 ? 2u : 0u) +
                              (intellectualSlope < 0 ? 1u : 0u);
    // The views in the entry point into the constant table, so they stay valid after the call.
    return kInterpretations[index];
}

// Slot 0 of the pick's slopes is not read; slots 1, 2 and 3 go in as Physical, Emotional and
// Intellectual, the order InterpretationOf expects.
std::optional<InterpretationEntry> InterpretationOfPick(const DayPickRecord& pick) {
    return InterpretationOf(pick.slopes[1], pick.slopes[2], pick.slopes[3]);
}

// The translated prefix is joined directly to the date text, so any spacing after the date comes
// from PickedDateText.
std::string InterpretationTitle(Date pickedDate, const CalendarNames& names) {
    return Translate("Interpretation", "Day: ") + PickedDateText(pickedDate, names);
}

// A new spec on each call: the dialog face at the common text size.
FontSpec InterpretationLineFont() {
    return FontSpec{look::kDialogFace, look::kTextPoints, false};
}

// The scale is set first so that the MoveTo position below is read in twips of the window's
// inside. The days line goes first, kFirstLineTopTwips below the top; the sign line follows
// wherever that print leaves the pen. A pick with a zero slope gets only the days line.
void DrawInterpretationLines(Canvas& canvas, const DayPickRecord& pick) {
    canvas.SetScale(0, 0, kInterpretationWidthTwips, kInterpretationHeightTwips);
    canvas.SetFont(InterpretationLineFont());
    canvas.SetDrawColour(Palette(1));
    canvas.MoveTo({0, kFirstLineTopTwips});
    // If the days lived carry a fraction, the cast drops it toward zero; for example, 9000.7
    // prints as 9000.
    canvas.Print({Translate("Interpretation", "     Days passed since Birthday: "),
                  static_cast<int>(pick.daysLived)});
    // The sign line is looked up in its untranslated source form. It is copied into a std::string
    // because Translate takes a C string and a string_view need not end in a null.
    if (const auto entry = InterpretationOfPick(pick))
        canvas.PrintText(Translate("Interpretation", std::string(entry->signLine).c_str()));
    // Called once, after every line is written.
    canvas.Finish();
}

}  // namespace cyc
