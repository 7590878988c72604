// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include "core/app_state.h"

namespace cyc {

// The chart's user coordinates: x from 0 to DaysShown + 0.05, y from -2 (top) to 12.
constexpr double kChartTop = -2;
constexpr double kChartBottom = 12;
constexpr double kChartRightMargin = 0.05;

// The chart's frame on one device (a window's inside, a page, a picture file): its user
// coordinates and how they meet the device's logical pixels. Built from the state and the
// device size, it is the one place that knows the chart's scale; the drawing, the
// window's hit tests, the readout, the toolbar layout and the command line use it.
class ChartFrame {
  public:
    ChartFrame(const AppState& state, double deviceWidth, double deviceHeight,
               double dotsPerInch = 96);

    double Left() const { return 0; }
    double Top() const { return kChartTop; }
    double Right() const { return right_; }
    double Bottom() const { return kChartBottom; }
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
    int days_;
    double right_;
    double deviceWidth_;
    double deviceHeight_;
    double dpi_;
};

// The surface's width and height in user units rounded to whole numbers, as the chart
// keeps them (ChartScaleWidth, ChartScaleHeight): DaysShown and 14.
int ChartScaleWidth(const AppState& state);
int ChartScaleHeight();

}  // namespace cyc
