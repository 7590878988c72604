// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <array>
#include <optional>

#include "draw/canvas.h"
#include "model/commands/style_target.h"
#include "model/core/app_state.h"
#include "model/core/colour.h"
#include "model/core/translate.h"

namespace cyc {

// Layout of the style dialog in twips of its inside area.
constexpr int kStyleDialogWidth = 3585;
// The samples end at 2460; the colour sets take the row below them.
constexpr int kStyleDialogHeight = 3195;
constexpr int kStyleSampleCount = 7;  // one sample box per line style code
constexpr int kStyleSampleLeft = 360;
constexpr int kStyleSampleWidth = 1335;
constexpr int kStyleSampleHeight = 255;
// Box 5 (invisible) sits below the inside area: the style exists but is never offered.
constexpr std::array<int, kStyleSampleCount> kStyleSampleTop{120, 480, 840, 1200, 1560, 2520, 1920};
constexpr int kStyleLabelLeft = 1800;
constexpr int kStyleLabelWidth = 1815;
constexpr int kStyleFirstLabelWidth = 1695;
constexpr int kStyleMarkerLeft = 60;

// The colour sets below the samples: a caption, then one button per set (in the order of
// kColourSets), each wide enough for its caption in the dialog's font.
constexpr int kColourSetCaptionTop = 2400;
constexpr int kColourSetButtonTop = 2700;
constexpr int kColourSetButtonHeight = 375;
struct ColourSetButtonPlace {
    int left;
    int width;
};
constexpr std::array<ColourSetButtonPlace, 3> kColourSetButtons{{
    {120, 855},
    {1035, 1665},
    {2760, 705},
}};

// The offered styles from top to bottom, each with the caption beside its sample.
struct StyleRow {
    int style;
    const char* caption;
};
constexpr std::array<StyleRow, 6> kStyleRows{{
    {0, CYC_TRANSLATABLE("StyleDialog", "Solid")},
    {1, CYC_TRANSLATABLE("StyleDialog", "Dash")},
    {2, CYC_TRANSLATABLE("StyleDialog", "Dot")},
    {3, CYC_TRANSLATABLE("StyleDialog", "Dash - Dot")},
    {4, CYC_TRANSLATABLE("StyleDialog", "Dash - Dot - Dot")},
    {6, CYC_TRANSLATABLE("StyleDialog", "Bold Solid")},
}};

// A style the dialog lets the user pick: every code but 5 (invisible).
bool IsOfferedStyle(int style);

// The style of what `target` names; empty for "all curves", which have no single style.
std::optional<int> CurrentStyle(const AppState& state, StyleTarget target);

// The colour the samples are drawn in: the colour of what is being edited, black for all
// curves together.
Colour StyleSampleColour(const AppState& state, StyleTarget target);

// Top of the ">>" marker beside the current style's row, in twips; empty when no row is
// marked. Bold Solid (6) sits in the sixth row, where style 5 would land too.
std::optional<int> StyleMarkerTop(const AppState& state, StyleTarget target);

// Stores `style` in what the dialog edits (all four curves for StyleTarget::AllCurves).
// Returns false, changing nothing, for a style that is not offered.
bool ApplyStyleChoice(AppState& state, StyleTarget target, int style);

// Sample box `box` (0..6) in the chart's colours. The canvas scale is the box in twips; the
// line is longer than the box on purpose, so that it runs off the right edge.
void DrawStyleSample(Canvas& canvas, const AppState& state, StyleTarget target, int box);

// The ">>" marker on the dialog surface, whose canvas scale is its inside area in twips.
void DrawStyleMarker(Canvas& canvas, const AppState& state, StyleTarget target);

// The dialog's own font, which the marker is written in too.
FontSpec StyleDialogFont();

}  // namespace cyc
