// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "draw/draw_curves.h"

#include <algorithm>
#include <array>
#include <vector>

#include "draw/fitted_text.h"
#include "draw/look.h"
#include "draw/zodiac.h"
#include "model/core/cycle_math.h"

namespace cyc {
namespace {

// One person's vertical strip: a curve value v is plotted at y = centre − amplitude × v.
struct Band {
    double centre;
    double amplitude;
};

Band BandOf(const AppState& state, Person person) {
    const bool secondary = state.SecondaryShown();
    // With one person the band spans the whole plot around y 5. With two persons the first is
    // centred at 2 and the second at 8. The amplitude is trimmed slightly unless the secondary
    // mode is shown; for example, v = 1 for the first person gives y = 2 − 1.96 = 0.04.
    if (!state.TwoPersons()) return {5, secondary ? 5.0 : 4.9};
    return {person == Person::First ? 2.0 : 8.0, secondary ? 2.0 : 1.96};
}

// Both tables are indexed by slot 1..4, and entry 0 is unused. The offsets are in day units.
constexpr double kStartLabelX[] = {0, 0.5, 0.3, 0.3, 0.3};
constexpr double kEndLabelOffset[] = {0, -1, -0.7, -0.7, -0.5};

double CurveY(const AppState& state, int slot, Person person, double t) {
    const Band band = BandOf(state, person);
    return band.centre - band.amplitude * PlottedValue(state, slot, person, t);
}

// Slot 4 is left out whenever the secondary mode is shown; DrawCurve skips the same slot.
bool CurveDrawn(const AppState& state, int slot) {
    return state.SlotShown(slot) && !(slot == 4 && state.SecondaryShown());
}

// The day numbers under the axis, which a label must not cover (nor the zodiac signs).
std::vector<TextBox> DayLabelBoxes(const Canvas& canvas, const AppState& state) {
    std::vector<TextBox> boxes;
    // Returns no boxes when the spacing is below one, matching DrawDayAxis, which writes no
    // numbers then.
    if (state.GridSpacing < 1) return boxes;
    for (int x = 0; x <= state.DaysShown(); x += state.GridSpacing) {
        // Applies the same left-edge skip as DrawDayAxis, so the boxes match the numbers actually
        // drawn.
        if (x - 1.0 >= canvas.ScaleLeft()) {
            boxes.push_back(TextBoxAt(canvas, {x - 1.0, 5}, FormatPrintedNumber(x)));
        }
    }
    return boxes;
}

// Where the curve labels of one person at one end go: at their usual places, an end
// label pulled inside the plot, and a label that would cover an earlier one or a day
// number moved up or down by whole lines until it is clear (or left where it was when
// no line nearby is clear).
std::array<UserPoint, kLastSlot + 1> LabelPlaces(Canvas& canvas, const AppState& state,
                                                 const ChartFigures& figures, Person person,
                                                 bool atEnd) {
    // Slots that are not drawn keep the zero point.
    std::array<UserPoint, kLastSlot + 1> places{};
    std::vector<TextBox> taken = DayLabelBoxes(canvas, state);
    for (const TextBox& sign : ZodiacSignBoxes(canvas, state, figures.zodiac))
        taken.push_back(sign);
    if (state.TwoPersons()) {
        // The second person's line under the axis (a date line of the widest form).
        const std::string line =
            state.NamesFromBook ? state.SecondName : " Born on: 0000 Mmm 00  00 h";
        // Reserves the place where DrawHeader writes the second person's line, at the same y.
        taken.push_back(TextBoxAt(canvas, {0.2, std::max(5.3, 5 + canvas.TextHeight())}, line));
    }
    const int days = state.DaysShown();
    const double height = canvas.TextHeight();
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        if (!CurveDrawn(state, slot)) continue;
        const std::string& label = figures.curveLabel[static_cast<std::size_t>(slot)];
        const double width = canvas.TextWidth(label);
        UserPoint place{kStartLabelX[slot], CurveY(state, slot, person, 0)};
        if (atEnd) {
            // Keeps the label's right edge within the last day. Example: 30 days, offset −0.7 and
            // width 1.2 give min(29.3, 28.8) = 28.8.
            place = {std::min(days + kEndLabelOffset[slot], days - width),
                     CurveY(state, slot, person, days)};
        }
        // Nearer offsets are tried first, alternating sides, up to three text lines away.
        for (const double lines : {0.0, 1.0, -1.0, 2.0, -2.0, 3.0, -3.0}) {
            const UserPoint tried{place.x, place.y + lines * height};
            const TextBox box = TextBoxAt(canvas, tried, label);
            // A try that would leave the plot's rows (0 to 10.25) is rejected without checking
            // overlaps.
            if (box.top < 0 || box.bottom > 10.25) continue;
            const bool clear = std::none_of(taken.begin(), taken.end(), [&](const TextBox& other) {
                return BoxesOverlap(box, other);
            });
            if (clear) {
                place = tried;
                break;
            }
        }
        places[static_cast<std::size_t>(slot)] = place;
        // The final place is recorded even when no try was clear, so later slots still steer
        // around it.
        taken.push_back(TextBoxAt(canvas, place, label));
    }
    return places;
}

}  // namespace

void DrawCurve(Canvas& canvas, const AppState& state, const ChartFigures& figures, int slot,
               const ChartLook& look) {
    const bool secondary = state.SecondaryShown();
    // The same checks as CurveDrawn, plus a chart must exist.
    if (!state.SlotShown(slot) || !state.HasChart() || (slot == 4 && secondary)) return;

    const int style = state.CurveStyle[slot];
    canvas.SetLineStyle(style);
    canvas.SetPenWidth(style == kBoldSolid ? look.boldPenWidth : 1);
    const std::string& label = figures.curveLabel[static_cast<std::size_t>(slot)];
    const int days = state.DaysShown();

    // The second person is drawn only once a second person has been entered.
    const int persons = state.SecondPersonEntered() ? 2 : 1;
    for (int p = 1; p <= persons; ++p) {
        const Person person = p == 1 ? Person::First : Person::Second;
        const Band band = BandOf(state, person);
        auto y = [&](double t) {
            return band.centre - band.amplitude * PlottedValue(state, slot, person, t);
        };
        const double y0 = y(0);
        // The secondary mode shows no start label; the end label below is always written.
        if (!secondary) {
            canvas.MoveTo(
                LabelPlaces(canvas, state, figures, person, false)[static_cast<std::size_t>(slot)]);
            canvas.PrintText(label);
        }
        canvas.MoveTo({0, y0});
        // The curve is sampled every half day; for example, 30 days give 60 segments ending at t =
        // 30.
        for (int step = 1; step <= 2 * days; ++step) {
            const double t = step * 0.5;
            canvas.LineTo({t, y(t)}, state.CurveColor[slot]);
        }
        canvas.MoveTo(
            LabelPlaces(canvas, state, figures, person, true)[static_cast<std::size_t>(slot)]);
        canvas.PrintText(label);
    }
    // The style and pen are reset so that later drawing is not dashed or bold.
    canvas.SetLineStyle(kSolid);
    canvas.SetPenWidth(look::kThinPen);
}

}  // namespace cyc
