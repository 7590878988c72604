// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "draw/style_targets.h"

#include <cstdint>

#include "draw/look.h"
#include "model/core/cycle_model.h"

namespace cyc {
namespace {

// The curve slot a target edits, or 0 for the grid and all curves.
int SlotOf(StyleTarget target) {
    // The grid and all curves share 0, and callers tell them apart by testing for
    // StyleTarget::Grid.
    switch (target) {
        case StyleTarget::Physical:
            return 1;
        case StyleTarget::Emotional:
            return 2;
        case StyleTarget::Intellectual:
            return 3;
        case StyleTarget::Intuitional:
            return 4;
        case StyleTarget::AllCurves:
        case StyleTarget::Grid:
            break;
    }
    return 0;
}

// The rows are evenly spaced in twips, as kStyleSampleTop shows: 120, 480, 840, and so on.
constexpr int kMarkerRowStep = 360;

}  // namespace

bool IsOfferedStyle(int style) {
    return style >= kSolid && style <= kBoldSolid && style != kInvisible;
}

std::optional<int> CurrentStyle(const AppState& state, StyleTarget target) {
    // The stored value is returned unchecked; StyleMarkerTop does the range test.
    if (const int slot = SlotOf(target); slot != 0) return state.CurveStyle[slot];
    if (target == StyleTarget::Grid) return state.GridStyle;
    return std::nullopt;
}

Colour StyleSampleColour(const AppState& state, StyleTarget target) {
    if (const int slot = SlotOf(target); slot != 0) return state.CurveColor[slot];
    if (target == StyleTarget::Grid) return state.GridColor;
    return Palette(0);
}

std::optional<int> StyleMarkerTop(const AppState& state, StyleTarget target) {
    const std::optional<int> style = CurrentStyle(state, target);
    // A damaged settings file can hold any number; such a style has no row to point at.
    if (!style || *style < kSolid || *style > kBoldSolid) return std::nullopt;
    if (*style == kBoldSolid) return kStyleSampleTop[kBoldSolid];
    // Every row but bold is computed: style 3 gives 120 + 360 * 3 = 1200, which matches
    // kStyleSampleTop[3].
    return kStyleSampleTop[0] + kMarkerRowStep * *style;
}

bool ApplyStyleChoice(AppState& state, StyleTarget target, int style) {
    if (!IsOfferedStyle(style)) return false;
    // Narrowing cannot overflow, since only offered codes get this far.
    const auto code = static_cast<std::int16_t>(style);
    if (const int slot = SlotOf(target); slot != 0) {
        state.CurveStyle[slot] = code;
    } else if (target == StyleTarget::Grid) {
        state.GridStyle = code;
    } else {
        // AllCurves writes every slot from kFirstSlot to kLastSlot; the grid keeps its own style.
        for (int each = kFirstSlot; each <= kLastSlot; ++each) state.CurveStyle[each] = code;
    }
    return true;
}

void DrawStyleSample(Canvas& canvas, const AppState& state, StyleTarget target, int box) {
    // The chart's background, so that the sample shows the line as the chart will.
    canvas.Clear(state.BackColor);
    canvas.SetDrawColour(StyleSampleColour(state, target));
    // The box number is used directly as the line style code, so box k shows style k.
    canvas.SetLineStyle(box);
    // Only Bold Solid gets the thick pen; every other style is drawn thin.
    canvas.SetPenWidth(box == kBoldSolid ? look::kBoldPen : look::kThinPen);
    canvas.Line({0, 100}, {2000, 100});
}

FontSpec StyleDialogFont() {
    return FontSpec{look::kSansFace, look::kTextPoints, true};
}

void DrawStyleMarker(Canvas& canvas, const AppState& state, StyleTarget target) {
    const std::optional<int> top = StyleMarkerTop(state, target);
    // Nothing is written for all curves or for a style out of range.
    if (!top) return;
    canvas.SetFont(StyleDialogFont());
    canvas.SetDrawColour(Palette(0));
    // The x is fixed; only the row's top varies with the style.
    canvas.MoveTo({kStyleMarkerLeft, static_cast<double>(*top)});
    canvas.PrintText(">>");
}

}  // namespace cyc
