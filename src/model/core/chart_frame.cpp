// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/core/chart_frame.h"

#include <algorithm>
#include <cmath>

#include "model/core/twips.h"

namespace cyc {

// Only Paper takes the page coordinates. Window and Picture both use the chart's top, bottom and
// right margin.
ChartFrame::ChartFrame(const AppState& state, double deviceWidth, double deviceHeight,
                       double dotsPerInch, Surface surface)
    : surface_(surface),
      days_(state.DaysShown()),
      top_(surface == Surface::Paper ? kPageTop : kChartTop),
      right_(state.DaysShown() +
             (surface == Surface::Paper ? kPageRightMargin : kChartRightMargin)),
      bottom_(surface == Surface::Paper ? kPageBottom : kChartBottom),
      deviceWidth_(deviceWidth),
      deviceHeight_(deviceHeight),
      dpi_(dotsPerInch) {
    // Only a window gets a text scale; every other surface keeps 1. For example, 1128 by 708
    // pixels at 96 dots per inch gives ratios 2 and 2, so the scale is 2. The same size at 192
    // dots per inch gives 1.
    if (surface == Surface::Window) {
        const double perDesignPixel = dotsPerInch / 96.0;
        const double width = deviceWidth / perDesignPixel / kChartDesignWidth;
        const double height = deviceHeight / perDesignPixel / kChartDesignHeight;
        textScale_ = std::max(1.0, std::min(width, height));
    }
}

ChartFrame ChartFrame::WindowPicture() const {
    // The copy keeps the text scale worked out for the window.
    ChartFrame picture = *this;
    picture.surface_ = Surface::Picture;
    return picture;
}

int ChartFrame::DayAt(double x) {
    // Any x from d - 1 up to but not including d gives day d: 0.3 gives 1, and 30.0 gives 31.
    return static_cast<int>(std::floor(x + 1));
}

bool ChartFrame::InPlot(double x, double y) const {
    // The bounds are strict, so the lines y = 0 and y = 10 themselves lie outside the plot.
    return y > kPlotTop && y < kPlotBottom && DayAt(x) <= days_;
}

double ChartFrame::TwipsToUserWidth(double twips) const {
    // Twips go to inches, then to device pixels, then to user units. 1440 twips at 96 dots per
    // inch is 96 pixels, which on a 600-pixel width with scale width 30.05 is about 4.8 units.
    return twips / kTwipsPerInch * dpi_ * ScaleWidth() / deviceWidth_;
}

double ChartFrame::TwipsToUserHeight(double twips) const {
    return twips / kTwipsPerInch * dpi_ * ScaleHeight() / deviceHeight_;
}

int ChartScaleWidth(const AppState& state) {
    // A 31-day month gives 31.05, which rounds to 31.
    return static_cast<int>(std::lround(state.DaysShown() + kChartRightMargin));
}

int ChartScaleHeight() {
    return static_cast<int>(std::lround(kChartBottom - kChartTop));
}

}  // namespace cyc
