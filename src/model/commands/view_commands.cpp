// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

// Colours, line styles and grid of the View menu.
#include "model/commands/chart_commands.h"

namespace cyc {

void ChartCommands::ChooseBackground() {
    state_.BackColor = port_.ChooseColour(state_.BackColor);
    port_.RefreshChart();
}

void ChartCommands::ChooseCurveColour(int slot) {
    state_.CurveColor[slot] = port_.ChooseColour(state_.CurveColor[slot]);
    port_.RefreshChart();
}

void ChartCommands::ChooseAllCurveColours() {
    // A cancelled dialog keeps its colour and the next one still opens.
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        state_.CurveColor[slot] = port_.ChooseColour(state_.CurveColor[slot]);
    }
    port_.RefreshChart();
}

void ChartCommands::ChooseGridColour() {
    state_.GridColor = port_.ChooseColour(state_.GridColor);
    port_.RefreshChart();
}

void ChartCommands::EditStyle(StyleTarget target) {
    port_.OpenStyleDialog(target);
}

void ChartCommands::SetGrid(GridChoice choice) {
    switch (choice) {
        case GridChoice::Narrow:
            state_.GridSpacing = 2;
            break;
        case GridChoice::Medium:
            state_.GridSpacing = 4;
            break;
        case GridChoice::Wide:
            state_.GridSpacing = 7;
            break;
        case GridChoice::None:
            break;
    }
    state_.GridShown = choice != GridChoice::None;
    port_.RefreshChart();
}

}  // namespace cyc
