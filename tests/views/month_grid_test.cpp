// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/calendar/month_grid.h"

#include <gtest/gtest.h>

#include <string>

namespace cyc {
namespace {

int RowsUsed(const MonthGridTable& grid) {
    int rows = 0;
    for (int r = 1; r <= kCalendarRows; ++r) {
        for (int c = 1; c <= kCalendarColumns; ++c) {
            if (grid[r][c] != 0) rows = r;
        }
    }
    return rows;
}

TEST(MonthGrid, FirstWeekdayAndLengthOfMonths) {
    struct Case {
        YearMonth month;
        int firstWeekday;
        int length;
    };
    const Case cases[] = {
        {{2025, 3}, 7, 31},   // starts on a Saturday
        {{2026, 2}, 1, 28},   // starts on a Sunday
        {{2024, 2}, 5, 29},   // leap year
        {{1900, 2}, 5, 28},   // a century that is not a leap year
        {{2024, 12}, 1, 31},  // December runs into January of the next year
        {{101, 1}, 7, 31},    // the choosers' first month
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month.Year) + "-" + std::to_string(c.month.Month));
        EXPECT_EQ(FirstWeekday(c.month), c.firstWeekday);
        EXPECT_EQ(MonthLength(c.month), c.length);
    }
}

TEST(MonthGrid, LongMonthStartingOnSaturdayUsesAllSixRows) {
    const MonthGridTable grid = MonthGrid({2025, 3});
    EXPECT_EQ(grid[1][7], 1);
    EXPECT_EQ(grid[2][1], 2);
    EXPECT_EQ(grid[6][1], 30);
    EXPECT_EQ(grid[6][2], 31);
    EXPECT_EQ(CellOfDay(7, 31), (GridCell{6, 2}));
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(grid[1][c], 0) << c;
    for (int c = 3; c <= 7; ++c) EXPECT_EQ(grid[6][c], 0) << c;
}

TEST(MonthGrid, FebruaryStartingOnSundayFillsExactlyFourRows) {
    const MonthGridTable grid = MonthGrid({2026, 2});
    EXPECT_EQ(grid[1][1], 1);
    EXPECT_EQ(grid[4][7], 28);
    EXPECT_EQ(RowsUsed(grid), 4);
    for (int r = 5; r <= 6; ++r) {
        for (int c = 1; c <= 7; ++c) EXPECT_EQ(grid[r][c], 0) << r << "," << c;
    }
    // Every day appears exactly once.
    int sum = 0;
    for (int r = 1; r <= 6; ++r) {
        for (int c = 1; c <= 7; ++c) sum += grid[r][c];
    }
    EXPECT_EQ(sum, 28 * 29 / 2);
}

}  // namespace
}  // namespace cyc
