// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/core/chart_frame.h"

#include <gtest/gtest.h>

#include "support/chart_fixture.h"

namespace cyc {
namespace {

// On a window wider than high (and one higher than wide) each direction keeps its own
// scale: 31.05 user units across for a 31-day month, 14 down from y = -2 to y = 12. A frame
// that mixed up the width and the height would pass on a square window only.
TEST(ChartFrame, EachDirectionHasItsOwnScaleOnAWindowThatIsNotSquare) {
    const AppState may = test::ChartFor(2024, 5);
    ASSERT_EQ(may.DaysShown(), 31);
    struct Case {
        double width, height;
    };
    for (const Case& c : {Case{900, 300}, Case{320, 1000}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const ChartFrame frame(may, c.width, c.height, 96);
        EXPECT_DOUBLE_EQ(frame.ScaleWidth(), 31.05);
        EXPECT_DOUBLE_EQ(frame.ScaleHeight(), 14);
        EXPECT_DOUBLE_EQ(frame.DeviceX(31.05), c.width);
        EXPECT_DOUBLE_EQ(frame.DeviceX(10), 10 * c.width / 31.05);
        EXPECT_DOUBLE_EQ(frame.DeviceY(-2), 0);
        EXPECT_DOUBLE_EQ(frame.DeviceY(5), c.height / 2);
        EXPECT_DOUBLE_EQ(frame.DeviceY(12), c.height);
        EXPECT_DOUBLE_EQ(frame.UserX(c.width / 2), 31.05 / 2);
        EXPECT_DOUBLE_EQ(frame.UserY(c.height / 4), -2 + 3.5);
        EXPECT_DOUBLE_EQ(frame.UnitHeight(), c.height / 14);
        // One inch (1440 twips) is 96 pixels, whichever way it is measured.
        EXPECT_DOUBLE_EQ(frame.TwipsToUserWidth(1440), 96 * 31.05 / c.width);
        EXPECT_DOUBLE_EQ(frame.TwipsToUserHeight(1440), 96 * 14 / c.height);
    }
}

}  // namespace
}  // namespace cyc
