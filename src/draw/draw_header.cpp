// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "draw/draw_header.h"

#include <algorithm>
#include <string>

#include "draw/look.h"
#include "model/core/colour_sets.h"
#include "model/core/cycle_math.h"
#include "model/core/date_format.h"
#include "model/core/translate.h"

namespace cyc {
namespace {

constexpr LegendColumn kColumns[] = {
    {0, 0, 0, 0, 0},        {15, 18, 15, 15, 15},           {18.5, 21.5, 18.5, 18.5, 18.5},
    {22, 25, 22, 22.5, 22}, {25.5, 28.5, 25.5, 25.5, 25.5},
};

int LastLegendSlot(const AppState& state) {
    return state.SecondaryShown() ? 3 : kLastSlot;
}

// A person's line: the name from the date book in bold dark blue, or the birth date.
void WritePersonLine(Canvas& canvas, const AppState& state, const CalendarNames& names,
                     Person person, const ChartLook& look) {
    if (state.NamesFromBook && !look.birthDatesAlways) {
        canvas.SetBold(true);
        canvas.SetDrawColour(ChartInk(state, look, Palette(1)));
        canvas.PrintText(person == Person::First ? state.FirstName : state.SecondName);
        canvas.SetBold(false);
        canvas.SetDrawColour(ChartInk(state, look, Palette(0)));
        return;
    }
    const Date birth = person == Person::First ? state.FirstBirthDate() : state.SecondBirthDate();
    const int hour = person == Person::First ? state.FirstBirth.Hour : state.SecondBirth.Hour;
    // Paper starts the first line at the page's edge, without the blank.
    const std::string lead = look.birthDatesAlways && person == Person::First
                                 ? Translate("Chart", "Born on: ")
                                 : Translate("Chart", " Born on: ");
    canvas.Print({lead, FormatYearMonthDay(birth, names), " ", hour, "h"});
}

void DrawLegend(Canvas& canvas, const AppState& state, const ChartFigures& figures,
                const ChartLook& look) {
    canvas.SetBold(false);
    canvas.MoveTo({11, look.cyclesY});
    canvas.PrintText(Translate("Chart", "Cycles:"));
    // A long name (the I-Ching family's) may reach the next column: that name then
    // starts one blank after it.
    double freeX = 0;
    for (int slot = 1; slot <= LastLegendSlot(state); ++slot) {
        if (!state.SlotShown(slot)) continue;
        const LegendColumn& column = kColumns[slot];
        const int style = state.CurveStyle[slot];
        canvas.SetLineStyle(style);
        canvas.SetPenWidth(style == kBoldSolid ? look.boldPenWidth : 1);
        canvas.Line({column.sampleFrom, look.legendSampleY}, {column.sampleTo, look.legendSampleY},
                    state.CurveColor[slot]);
        canvas.SetPenWidth(look::kThinPen);
        const std::string name =
            Translate("Cycle", figures.legendName[static_cast<std::size_t>(slot)].c_str());
        const double nameX = std::max(column.nameX, freeX);
        canvas.MoveTo({nameX, look.legendNameY});
        canvas.PrintText(name);
        freeX = nameX + canvas.TextWidth(name + " ");
    }
    canvas.SetLineStyle(kSolid);
}

void DrawBandAxes(Canvas& canvas, const AppState& state, const ChartFigures& figures,
                  const ChartLook& look) {
    const double width = look.linesEndAtLastDay ? state.DaysShown() : figures.ChartScaleWidth;
    canvas.Line({0, 2}, {width, 2});
    canvas.Line({0, 8}, {width, 8});
    for (int x = 0; x <= state.DaysShown(); ++x) {
        canvas.Line({x * 1.0, 2}, {x * 1.0, 1.8});
        canvas.Line({x * 1.0, 8}, {x * 1.0, 7.8});
    }
}

void DrawRiskyDays(Canvas& canvas, const AppState& state, const ChartFigures& figures) {
    canvas.MoveTo({10, 11});
    canvas.PrintText(Translate("Chart", "Risky Days:"));
    // A day one column from the last one, or a column whose days reach past its start,
    // would run into the day before it in a narrow window ("8 2031" for "8 20 31"): a day
    // then starts right after the digits before it, and its own leading blank parts them.
    double freeX = 0;
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        if (!state.SlotShown(slot)) continue;
        const DayArray& risky = figures.RiskyDay[static_cast<std::size_t>(slot)];
        double p = kColumns[slot].riskyX - 1;
        for (int i = 0; i <= state.DaysShown() && i < kDayArraySize; ++i) {
            if (risky[static_cast<std::size_t>(i)] == -1) continue;
            p = std::max(p + 1, freeX);
            canvas.MoveTo({p, 11});
            canvas.Print({i + 1});
            freeX = p + canvas.TextWidth(" " + std::to_string(i + 1));
        }
    }
}

void DrawCompatibility(Canvas& canvas, const AppState& state, const ChartFigures& figures) {
    canvas.MoveTo({10, 11});
    canvas.PrintText(Translate("Chart", "Compatibility:"));
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        if (!state.SlotShown(slot)) continue;
        canvas.MoveTo({kColumns[slot].percentX, 11});
        canvas.Print({figures.percentShown[static_cast<std::size_t>(slot)], " %"});
    }
}

}  // namespace

Colour ChartInk(const AppState& state, const ChartLook& look, Colour ink) {
    return look.inkFollowsBackground ? InkOn(state.BackColor, ink) : ink;
}

const LegendColumn& LegendColumnOf(int slot) {
    return kColumns[slot];
}

void DrawHeader(Canvas& canvas, const AppState& state, const ChartFigures& figures,
                const CalendarNames& names, const ChartLook& look) {
    if (!state.HasChart()) return;
    canvas.MoveTo({15, -0.6});
    canvas.SetBold(true);
    canvas.PrintText(FormatMonthYear(state.ChartStart(), names));
    canvas.SetBold(false);

    canvas.MoveTo({look.personLineX, -0.5});
    WritePersonLine(canvas, state, names, Person::First, look);

    DrawLegend(canvas, state, figures, look);

    if (state.TwoPersons()) {
        // Below the day numbers of the axis, which reach lower than 5.3 in most fonts.
        canvas.MoveTo({look.personLineX, std::max(5.3, 5 + canvas.TextHeight())});
        canvas.SetBold(false);
        const bool nameWritten = state.NamesFromBook && !look.birthDatesAlways;
        if (nameWritten || state.SecondBirthEntered) {
            WritePersonLine(canvas, state, names, Person::Second, look);
        }
        DrawBandAxes(canvas, state, figures, look);
    }
    if (state.RiskyDaysListed()) DrawRiskyDays(canvas, state, figures);
    if (state.CompatibilityWritten()) DrawCompatibility(canvas, state, figures);
}

}  // namespace cyc
