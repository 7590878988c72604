/*
 * Draws one curve slot as a polyline for each person entered, sampling PlottedValue every half day
 * from day 0 to the last day shown, with the slot's label at the curve's ends. Each person's
 * values are fitted into a band. One person uses centre 5; two persons use centres 2 and 8, first
 * person on top.
 */
#include "chart/draw_curves.h"

#include "core/cycle_math.h"

namespace cyc {
namespace {

struct Band {
    double centre;
    double amplitude;
};

Band BandOf(const AppState& state, Person person) {
    const bool secondary = state.SecondaryShown();
    // Unless the secondary view is on, amplitudes sit just under the half-band: a value of 1 for
    // one person lands at 5 - 4.9 = 0.1, not on the grid's edge.
    if (!state.TwoPersons()) return {5, secondary ? 5.0 : 4.9};
    return {person == Person::First ? 2.0 : 8.0, secondary ? 2.0 : 1.96};
}

// Indexed by slot; index 0 goes unused because slots run from 1.
constexpr double kStartLabelX[] = {0, 0.5, 0.3, 0.3, 0.3};
constexpr double kEndLabelOffset[] = {0, -1, -0.7, -0.7, -0.5};

}  // namespace

void DrawCurve(Canvas& canvas, const AppState& state, const ChartFigures& figures, int slot,
               const ChartLook& look) {
    const bool secondary = state.SecondaryShown();
    // Slot 4 is not drawn while the secondary view is on.
    if (!state.SlotShown(slot) || !state.HasChart() || (slot == 4 && secondary)) return;

    const int style = state.CurveStyle[slot];
    canvas.SetLineStyle(style);
    canvas.SetPenWidth(style == kBoldSolid ? look.boldPenWidth : 1);
    const std::string& label = figures.curveLabel[static_cast<std::size_t>(slot)];
    const int days = state.DaysShown;

    const int persons = state.SecondPersonEntered() ? 2 : 1;
    for (int p = 1; p <= persons; ++p) {
        const Person person = p == 1 ? Person::First : Person::Second;
        const Band band = BandOf(state, person);
        auto y = [&](double t) {
            return band.centre - band.amplitude * PlottedValue(state, slot, person, t);
        };
        const double y0 = y(0);
        // The start label appears only outside the secondary view, while the end label is always
        // printed.
        if (!secondary) {
            canvas.MoveTo({kStartLabelX[slot], y0});
            canvas.PrintText(label);
        }
        canvas.MoveTo({0, y0});
        // There are 2 × days half-day steps: 30 days gives 60 segments, ending at t = 30.
        for (int step = 1; step <= 2 * days; ++step) {
            const double t = step * 0.5;
            canvas.LineTo({t, y(t)}, state.CurveColor[slot]);
        }
        canvas.MoveTo({days + kEndLabelOffset[slot], y(days)});
        canvas.PrintText(label);
    }
    canvas.SetLineStyle(kSolid);
    canvas.SetPenWidth(1);
}

}  // namespace cyc
