#include "chart/draw_curves.h"

#include <cmath>

#include "core/cycle_math.h"

namespace cyc {
namespace {

struct Band {
    double centre;
    double amplitude;
};

Band BandOf(const AppState& state, Person person) {
    const bool secondary = state.SecondaryMode == 1;
    if (state.PersonMode != 2) return {5, secondary ? 5.0 : 4.9};
    return {person == Person::First ? 2.0 : 8.0, secondary ? 2.0 : 1.96};
}

constexpr double kStartLabelX[] = {0, 0.5, 0.3, 0.3, 0.3};
constexpr double kEndLabelOffset[] = {0, -1, -0.7, -0.7, -0.5};

}  // namespace

std::string CurveLabel(const AppState& state, int slot) {
    if (state.SecondaryMode == 1 && slot <= 3) return kSecondaryNames[static_cast<std::size_t>(slot)].substr(0, 1);
    if (slot == 4) return "Iu";
    return state.CycleName[slot].substr(0, slot == 3 ? 2 : 1);
}

void DrawCurve(Canvas& canvas, AppState& state, int slot) {
    const bool secondary = state.SecondaryMode == 1;
    if (!state.SlotShown(slot) || !state.HasChart() || (slot == 4 && secondary)) return;

    const int style = state.CurveStyle[slot];
    canvas.SetLineStyle(style);
    canvas.SetPenWidth(style == kBoldSolid ? 2 : 1);
    const std::string label = CurveLabel(state, slot);
    const int days = state.DaysShown;
    const bool keepDayValues = state.PersonMode == 1 && !secondary;

    const int persons = (state.PersonMode == 2 && state.SecondBirthDate != 0) ? 2 : 1;
    for (int p = 1; p <= persons; ++p) {
        const Person person = p == 1 ? Person::First : Person::Second;
        const Band band = BandOf(state, person);
        auto y = [&](double t) { return band.centre - band.amplitude * PlottedValue(state, slot, person, t); };
        const double y0 = y(0);
        if (!secondary) {
            canvas.MoveTo({kStartLabelX[slot], y0});
            canvas.PrintText(label);
        }
        if (keepDayValues) {
            for (int i = 0; i <= days && i < kDayArraySize; ++i) {
                state.DayValue[slot][i] = -CycleValue(state, slot, Person::First, i);
            }
        }
        canvas.MoveTo({0, y0});
        for (int step = 0; step <= 2 * days; ++step) {
            const double t = step * 0.5;
            const double yt = y(t);
            // The first point is where the pen already stands; it only stores a value.
            if (step > 0) canvas.LineTo({t, yt}, state.CurveColor[slot]);
            if (slot == 4 && state.PersonMode == 1) {
                const auto k = static_cast<int>(std::nearbyint(t));
                if (k >= 0 && k < kDayArraySize) state.DayValue[4][k] = yt - 5;
            }
        }
        canvas.MoveTo({days + kEndLabelOffset[slot], y(days)});
        canvas.PrintText(label);
    }
    canvas.SetLineStyle(kSolid);
    canvas.SetPenWidth(1);
}

}  // namespace cyc
