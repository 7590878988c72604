// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include "model/core/app_state.h"
#include "model/core/surface.h"

namespace cyc {

// The chart's user coordinates: x from 0 to DaysShown + 0.05, y from -2 (top) to 12.
constexpr double kChartTop = -2;
constexpr double kChartBottom = 12;
constexpr double kChartRightMargin = 0.05;
// On paper: x from 0 to DaysShown + 2, y from -1 (top) to 13, stretched over the printable
// area, so the chart's proportions follow the paper.
constexpr double kPageTop = -1;
constexpr double kPageBottom = 13;
constexpr double kPageRightMargin = 2;
// The chart's inside at the designed window size, below the menu bar, in pixels at 96
// dots per inch; a larger window draws larger text.
constexpr double kChartDesignWidth = 564;
constexpr double kChartDesignHeight = 354;

// The chart's frame on one device (a window's inside, a page, a picture file): the surface
// it is drawn for, its user coordinates, how they meet the device's logical pixels and
// how large its text is. Built from the state and the device size, it is the one place
// that knows the chart's scale; the drawing, the window's hit tests, the readout, the
// toolbar layout, printing and the command line use it.
class ChartFrame {
  public:
    ChartFrame(const AppState& state, double deviceWidth, double deviceHeight,
               double dotsPerInch = 96, Surface surface = Surface::Window);

    Surface DrawnOn() const { return surface_; }
    // The window's picture as Print and Copy give it: the same frame and text size,
    // without the window's own marks.
    ChartFrame WindowPicture() const;
    // How much larger than designed the text is: in a window 1 up to the designed inside
    // size, beyond that the smaller of the width and height ratios, so that text grows
    // with the window and still fits where it did; 1 on paper and in files.
    double TextScale() const { return textScale_; }

    double Left() const { return 0; }
    double Top() const { return top_; }
    double Right() const { return right_; }
    double Bottom() const { return bottom_; }
    double ScaleWidth() const { return Right() - Left(); }
    double ScaleHeight() const { return Bottom() - Top(); }

    double DeviceWidth() const { return deviceWidth_; }
    double DeviceHeight() const { return deviceHeight_; }
    double DotsPerInch() const { return dpi_; }

    // User coordinates to device pixels and back.
    double DeviceX(double x) const { return (x - Left()) * deviceWidth_ / ScaleWidth(); }
    double DeviceY(double y) const { return (y - Top()) * deviceHeight_ / ScaleHeight(); }
    double UserX(double deviceX) const { return Left() + deviceX * ScaleWidth() / deviceWidth_; }
    double UserY(double deviceY) const { return Top() + deviceY * ScaleHeight() / deviceHeight_; }
    // Device pixels of one user unit down.
    double UnitHeight() const { return deviceHeight_ / ScaleHeight(); }

    // Hit tests. The plot lies between y = 0 and y = 10; day d of the month between x = d - 1
    // and x = d, so the strip right of the last day belongs to no day of the month.
    static constexpr double kPlotTop = 0;
    static constexpr double kPlotBottom = 10;
    static int DayAt(double x);
    bool InPlot(double x, double y) const;

    // A length in twips (1/1440 inch) of the device in user units.
    double TwipsToUserWidth(double twips) const;
    double TwipsToUserHeight(double twips) const;

  private:
    Surface surface_;
    int days_;
    double top_;
    double right_;
    double bottom_;
    double textScale_ = 1;
    double deviceWidth_;
    double deviceHeight_;
    double dpi_;
};

// The surface's width and height in user units rounded to whole numbers, as the chart
// keeps them (ChartScaleWidth, ChartScaleHeight): DaysShown and 14.
int ChartScaleWidth(const AppState& state);
int ChartScaleHeight();

}  // namespace cyc
