// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "core/chart_frame.h"

#include <cmath>

#include "core/twips.h"

namespace cyc {

ChartFrame::ChartFrame(const AppState& state, double deviceWidth, double deviceHeight,
                       double dotsPerInch)
    : days_(state.DaysShown),
      right_(state.DaysShown + kChartRightMargin),
      deviceWidth_(deviceWidth),
      deviceHeight_(deviceHeight),
      dpi_(dotsPerInch) {}

int ChartFrame::DayAt(double x) {
    // Day d covers x from d - 1 to d, so x in [0, 1) gives 1, and a point left of the chart at x
    // in [-1, 0) gives 0.
    return static_cast<int>(std::floor(x + 1));
}

bool ChartFrame::InPlot(double x, double y) const {
    // Both y bounds are strict, so the lines y = 0 and y = 10 are outside the plot; x is bounded
    // only on the right, by the last day shown.
    return y > kPlotTop && y < kPlotBottom && DayAt(x) <= days_;
}

double ChartFrame::TwipsToUserWidth(double twips) const {
    // Twips become inches, then device pixels through the dots per inch, and the pixels become
    // user units through the scale over the device width.
    return twips / kTwipsPerInch * dpi_ * ScaleWidth() / deviceWidth_;
}

double ChartFrame::TwipsToUserHeight(double twips) const {
    return twips / kTwipsPerInch * dpi_ * ScaleHeight() / deviceHeight_;
}

int ChartScaleWidth(const AppState& state) {
    return static_cast<int>(std::lround(state.DaysShown + kChartRightMargin));
}

int ChartScaleHeight() {
    return static_cast<int>(std::lround(kChartBottom - kChartTop));
}

}  // namespace cyc
