// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/core/moon_phase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "model/calendar/month_grid.h"
#include "model/calendar/moon_places.h"
#include "model/core/dates.h"

namespace cyc {
namespace {

TEST(MoonPhaseIndex, JanuaryTwentyTwentyFour) {
    // Day of January 2024 and its picture: new moon around the 11th, full moon around the
    // 25th, as the sky had them.
    const int expected[32] = {-1, 8, 8, 9, 10, 10, 11, 11, 11, 11, 0, 0, 0, 0, 1, 1,
                              2,  2, 3, 4, 4,  5,  5,  5,  6,  6,  6, 6, 6, 7, 7, 8};
    for (int day = 1; day <= 31; ++day) {
        EXPECT_EQ(MoonPhaseIndex(MakeDate(2024, 1, day)), expected[day]) << day;
    }
}

TEST(MoonPhaseIndex, RunsThroughAllTwelvePicturesInOrder) {
    // Over a synodic month the picture only ever stays or moves on by one, wrapping at 12.
    int seen[kMoonPictureCount] = {};
    const Date start = MakeDate(2030, 1, 1);
    int previous = MoonPhaseIndex(start);
    for (Date date = start + 1; date < start + 400; ++date) {
        const int index = MoonPhaseIndex(date);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, kMoonPictureCount);
        ++seen[index];
        const int step = (index - previous + kMoonPictureCount) % kMoonPictureCount;
        EXPECT_TRUE(step == 0 || step == 1) << date << ": " << previous << " -> " << index;
        previous = index;
    }
    for (int i = 0; i < kMoonPictureCount; ++i) EXPECT_GT(seen[i], 0) << i;
}

TEST(MoonPhaseAvailable, OnlyForTheModelsYears) {
    EXPECT_FALSE(MoonPhaseAvailable(1899));
    EXPECT_TRUE(MoonPhaseAvailable(1900));
    EXPECT_TRUE(MoonPhaseAvailable(2150));
    EXPECT_FALSE(MoonPhaseAvailable(2151));
    EXPECT_FALSE(MoonPhaseAvailable(101));
}

TEST(NextMoonIconIndex, WrapsAfterTheLastPicture) {
    EXPECT_EQ(NextMoonIconIndex(0), 1);
    EXPECT_EQ(NextMoonIconIndex(10), 11);
    EXPECT_EQ(NextMoonIconIndex(11), 0);
    EXPECT_EQ(NextMoonIconIndex(-5), 0);  // a damaged value starts over
}

class MoonPress : public ::testing::Test {
  protected:
    MoonPress() {
        calendar.ShownMonth = {2024, 1};  // Monday the 1st; the 31st in row 5
        calendar.MonthGrid = MonthGrid(calendar.ShownMonth);
    }
    CalendarState calendar;
};

TEST_F(MoonPress, ADayCellShowsItsPictureAtTheCellsCorner) {
    // 25 January 2024 (full moon) is in row 4, column 5.
    EXPECT_EQ(MoonPictureForPress(calendar, 5.5, 4.5), (MoonPicturePlace{6, 4, 5}));
    // 11 January (new moon), row 2, column 5.
    EXPECT_EQ(MoonPictureForPress(calendar, 5.01, 2.99), (MoonPicturePlace{0, 2, 5}));
}

TEST(MoonPressWeekStart, APressPicksTheDayOfItsCellWithMondayFirst) {
    // June 2025 starts on a Sunday: with Monday first, the 1st stands alone at the end of
    // row 1 and the 2nd opens row 2.
    CalendarState calendar;
    calendar.ShownMonth = {2025, 6};
    calendar.MonthGrid = MonthGrid(calendar.ShownMonth, 2);
    struct Case {
        double x, y;
        int day;
    };
    for (const Case& c :
         {Case{7.5, 1.5, 1}, Case{1.5, 2.5, 2}, Case{3.5, 4.5, 18}, Case{1.5, 6.5, 30}}) {
        SCOPED_TRACE(c.day);
        const std::optional<MoonPicturePlace> place = MoonPictureForPress(calendar, c.x, c.y);
        ASSERT_TRUE(place.has_value());
        EXPECT_EQ(place->index, MoonPhaseIndex(MakeDate(2025, 6, c.day)));
        EXPECT_EQ(place->column, static_cast<int>(c.x));
        EXPECT_EQ(place->row, static_cast<int>(c.y));
    }
    // Row 1 before the 1st is empty now.
    EXPECT_EQ(MoonPictureForPress(calendar, 1.5, 1.5), std::nullopt);
}

TEST_F(MoonPress, GridLinesBelongToTheCellOnTheirLeftAndAbove) {
    // The line between columns 4 and 5 is drawn at x = 4.95: a press on it is in column 4.
    EXPECT_EQ(MoonPictureForPress(calendar, 4.95, 4.5)->column, 4);
    EXPECT_EQ(MoonPictureForPress(calendar, 5.5, 3.95)->row, 3);
}

TEST_F(MoonPress, NothingOutsideTheDaysOrOutsideTheGrid) {
    const double misses[][2] = {
        {1.5, 1.5},  // Sunday 31 December: an empty cell of row 1
        {3.5, 6.5},  // row 6 is empty this month
        {3.5, 7.5},  // below the grid
        {0.5, 3.5},  // left of the grid
        {8.0, 3.5},  // right of the grid
        {3.5, 0.5},  // the weekday header
        {std::numeric_limits<double>::quiet_NaN(), 2.5},
        {std::numeric_limits<double>::infinity(), 2.5},
    };
    for (const auto& p : misses) {
        EXPECT_FALSE(MoonPictureForPress(calendar, p[0], p[1]).has_value()) << p[0] << "," << p[1];
    }
}

}  // namespace
}  // namespace cyc
