// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "draw/draw_year.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "draw/recording_canvas.h"
#include "model/core/calendar_names.h"
#include "model/core/cycle_math.h"
#include "model/core/defaults.h"
#include "model/core/view_colours.h"
#include "model/menus/menu_tree.h"

namespace cyc {
namespace {

using Kind = RecordedOp::Kind;

const EnglishCalendarNames kNames;

// The default first person (1964-11-18, 9 h) with a chart month in `year`.
AppState YearOf(int year, int month = 6) {
    AppState state;
    state.FirstBirthEntered = true;
    SetChartMonth(state, year, month);
    state.YearBackColor = 0xFFFFFF;
    return state;
}

RecordingCanvas Draw(AppState& state, YearMode mode) {
    RecordingCanvas canvas(665, 356);
    DrawYear(canvas, state, kNames, mode);
    return canvas;
}

// The cycle value written out from first principles: days from the birth moment to the
// start of `date` plus t, on the program's full turn.
double Sine(double period, Date date, double t, Date birth = MakeDate(1964, 11, 18), int hour = 9) {
    return std::sin(6.283186 / period * (date - birth + t - hour / 24.0));
}

// The curve of one colour in month `month`'s box: its one-day segments, in order.
std::vector<RecordedOp> MonthCurve(const RecordingCanvas& canvas, Colour colour, int month) {
    const double x0 = 31.0 * ((month - 1) % 4);
    const double centre = 20 + 20.0 * ((month - 1) / 4);
    std::vector<RecordedOp> segments;
    for (const RecordedOp& op : canvas.Lines()) {
        if (op.pen.colour == colour && op.b.x - op.a.x == 1 && op.a.x >= x0 && op.b.x <= x0 + 31 &&
            std::abs(op.a.y - centre) <= 9.5 + 1e-9) {
            segments.push_back(op);
        }
    }
    return segments;
}

bool HasLine(const RecordingCanvas& canvas, UserPoint a, UserPoint b) {
    const auto lines = canvas.Lines();
    return std::any_of(lines.begin(), lines.end(), [&](const RecordedOp& op) {
        return std::abs(op.a.x - a.x) < 1e-9 && std::abs(op.a.y - a.y) < 1e-9 &&
               std::abs(op.b.x - b.x) < 1e-9 && std::abs(op.b.y - b.y) < 1e-9;
    });
}

// The window's year grows its text with the window beyond the designed size; a smaller
// window or a picture for elsewhere keeps the designed 8 points.
TEST(DrawYearCharts, WindowTextGrowsWithALargerWindowOnly) {
    struct Case {
        double width;
        double height;
        bool scaled;
        double pointSize;
    };
    for (const Case& c : {Case{665, 356, true, 8}, Case{500, 300, true, 8},
                          Case{1330, 1068, true, 16}, Case{1330, 712, false, 8}}) {
        SCOPED_TRACE(c.width);
        AppState state = YearOf(2024);
        RecordingCanvas canvas(c.width, c.height);
        DrawYear(canvas, state, kNames, YearMode::Charts,
                 c.scaled ? Surface::Window : Surface::Picture);
        const auto texts = canvas.Texts();
        ASSERT_FALSE(texts.empty());
        for (const RecordedOp& text : texts) EXPECT_NEAR(text.font.pointSize, c.pointSize, 1e-9);
        // Lines grow in step with the text.
        EXPECT_NEAR(canvas.PenScale(), c.pointSize / 8, 1e-9);
    }
}

TEST(DrawYearCharts, FebruaryOfACommonYearRunsTwentyEightDaysFromItsBoxEdge) {
    AppState state = YearOf(2023);
    state.CurveColor[1] = MakeColour(1, 2, 3);  // a colour only slot 1 uses
    const RecordingCanvas canvas = Draw(state, YearMode::Charts);
    // February is the second box of the first row: x from 31 to 59 around y = 20.
    const auto february = MonthCurve(canvas, state.CurveColor[1], 2);
    ASSERT_EQ(february.size(), 28u);
    EXPECT_EQ(february.front().a.x, 31);
    EXPECT_EQ(february.back().b.x, 59);
    const Date first = MakeDate(2023, 2, 1);
    for (int t = 0; t < 28; ++t) {
        EXPECT_NEAR(february[t].a.y, 20 - 9.5 * Sine(23, first, t), 1e-9) << t;
        // One run per month: joined within the month, not onto January's curve.
        EXPECT_EQ(february[t].continues, t > 0) << t;
        EXPECT_EQ(february[t].pen.width, 1);
    }
    EXPECT_NEAR(february.back().b.y, 20 - 9.5 * Sine(23, first, 28), 1e-9);
}

TEST(DrawYearCharts, ThirtyOneDayMonthsReachTheNextBoxLineAndShortOnesStopShort) {
    AppState state = YearOf(2024);
    state.CurveColor[3] = MakeColour(9, 8, 7);
    const RecordingCanvas canvas = Draw(state, YearMode::Charts);
    // Month m sits in row (m-1)/4, column (m-1)%4; each curve ends at x0 + its length.
    for (int month = 1; month <= 12; ++month) {
        const double x0 = 31.0 * ((month - 1) % 4);
        const auto segments = MonthCurve(canvas, state.CurveColor[3], month);
        const int length = DaysInMonth(2024, month);
        ASSERT_EQ(static_cast<int>(segments.size()), length) << month;
        EXPECT_EQ(segments.back().b.x, x0 + length) << month;
        EXPECT_EQ(segments.front().pen.style, kDot);  // slot 3's default style
    }
}

TEST(DrawYearCharts, EveryBoxHasItsTickNumbersAndADailyTickUpToDay31) {
    AppState state = YearOf(2023);  // February has 28 days, April 30
    const RecordingCanvas canvas = Draw(state, YearMode::Charts);
    for (double y0 : {20.0, 40.0, 60.0}) {
        for (int column = 0; column < 4; ++column) {
            const double x0 = 31.0 * column;
            for (int t : {7, 14, 21, 28}) {
                const std::string number = " " + std::to_string(t) + " ";
                const auto texts = canvas.Texts();
                EXPECT_TRUE(
                    std::any_of(texts.begin(), texts.end(),
                                [&](const RecordedOp& op) {
                                    return op.text == number && op.a == UserPoint{x0 + t - 0.5, y0};
                                }))
                    << number << " at box " << column << "," << y0;
                EXPECT_TRUE(HasLine(canvas, {x0 + t, y0}, {x0 + t, y0 - 0.9}));
            }
            EXPECT_TRUE(HasLine(canvas, {x0, y0}, {x0, y0 - 0.9}));
            for (int t = 0; t <= 31; ++t) {
                EXPECT_TRUE(HasLine(canvas, {x0 + t, y0}, {x0 + t, y0 - 0.4})) << x0 + t;
            }
        }
    }
}

TEST(DrawYearCharts, BoxLinesTitleMonthNamesAndFooterAreWhereTheyBelong) {
    AppState state = YearOf(2024);
    const RecordingCanvas canvas = Draw(state, YearMode::Charts);
    EXPECT_EQ(canvas.ScaleLeft(), -3);
    EXPECT_EQ(canvas.ScaleWidth(), 130);
    EXPECT_EQ(canvas.ScaleHeight(), 80);
    for (int k = 0; k <= 4; ++k) EXPECT_TRUE(HasLine(canvas, {31.0 * k, 10}, {31.0 * k, 70}));
    for (int k = 0; k <= 6; ++k) {
        EXPECT_TRUE(HasLine(canvas, {0, 10.0 + 10 * k}, {124, 10.0 + 10 * k}));
    }

    const RecordedOp* title = canvas.FindText("Biorhythms - Year 2024");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->a, (UserPoint{0, 4}));
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->font.family, "Times New Roman");
    EXPECT_EQ(title->font.pointSize, 8);
    const RecordedOp* october = canvas.FindText("October");
    ASSERT_NE(october, nullptr);
    EXPECT_EQ(october->a, (UserPoint{10 + 31, 50}));
    EXPECT_TRUE(october->font.bold);

    const RecordedOp* born = canvas.FindText("Born on: 1964 Nov 18  9 h");
    ASSERT_NE(born, nullptr);
    EXPECT_EQ(born->a, (UserPoint{0, 73}));
    EXPECT_TRUE(born->font.bold);
    EXPECT_EQ(born->pen.colour, Palette(0));

    // Legend: a 14-long sample per curve on y = 73 and its name below, not bold.
    const std::vector<std::pair<std::string, double>> legend = {
        {"Physical", 62}, {"Emotional", 78}, {"Intellectual", 94}, {"Intuitional", 110}};
    for (int slot = 1; slot <= 4; ++slot) {
        const auto& [name, x] = legend[slot - 1];
        const RecordedOp* label = canvas.FindText(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->a, (UserPoint{x, 74}));
        EXPECT_FALSE(label->font.bold);
        const auto lines = canvas.Lines();
        // A structured binding is captured by name: older compilers cannot capture it.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&, x = x](const RecordedOp& op) {
            return op.a == UserPoint{x, 73} && op.b == UserPoint{x + 14, 73} &&
                   op.pen.colour == state.CurveColor[slot] &&
                   op.pen.style == state.CurveStyle[slot];
        })) << name;
    }
}

TEST(DrawYearCharts, OnlyShownSlotsGetCurvesAndLegendAndBoldSolidStaysThin) {
    AppState state = YearOf(2024);
    state.AllCurvesShown = false;
    state.CurveShown[2] = true;
    state.CurveStyle[2] = kBoldSolid;
    const RecordingCanvas canvas = Draw(state, YearMode::Charts);
    EXPECT_EQ(canvas.FindText("Physical"), nullptr);
    ASSERT_NE(canvas.FindText("Emotional"), nullptr);
    EXPECT_EQ(canvas.FindText("Emotional")->a, (UserPoint{78, 74}));
    const auto january = MonthCurve(canvas, state.CurveColor[2], 1);
    ASSERT_FALSE(january.empty());
    EXPECT_EQ(january.front().pen.width, 1);
    EXPECT_TRUE(MonthCurve(canvas, state.CurveColor[1], 1).empty());
}

TEST(DrawYearCharts, WithADateBookNameTheNameFollowsAtTheLeftEdge) {
    AppState state = YearOf(2024);
    state.NamesFromBook = true;
    state.FirstName = "Ada Lovelace";
    RecordingCanvas canvas = Draw(state, YearMode::Charts);
    const RecordedOp* born = canvas.FindText("Born on: 1964 Nov 18  9 h");
    const RecordedOp* name = canvas.FindText("Ada Lovelace");
    ASSERT_NE(born, nullptr);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->a.x, -3);
    EXPECT_GT(name->a.y, 73);

    canvas = Draw(state, YearMode::Calendars);
    name = canvas.FindText("Ada Lovelace");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->a.x, 3);
    EXPECT_GT(name->a.y, 27);
}

TEST(DrawYearCharts, IChingFamilyHasItsTitleAndNoFourthCurve) {
    AppState state = YearOf(2024);
    SetCycleFamily(state, CycleFamily::IChing);
    state.AllCurvesShown = true;  // even so: there is no fourth I-Ching cycle
    const RecordingCanvas canvas = Draw(state, YearMode::Charts);
    EXPECT_NE(canvas.FindText("I-Ching Biorhythms - Year 2024"), nullptr);
    EXPECT_NE(canvas.FindText("Spiritual"), nullptr);
    EXPECT_EQ(canvas.FindText("Intuitional"), nullptr);
    EXPECT_TRUE(MonthCurve(canvas, state.CurveColor[4], 1).empty());
    const auto aesthetic = MonthCurve(canvas, state.CurveColor[1], 1);
    ASSERT_EQ(aesthetic.size(), 31u);
    EXPECT_NEAR(aesthetic[0].a.y, 20 - 9.5 * Sine(43, MakeDate(2024, 1, 1), 0), 1e-9);
}

TEST(DrawYearCharts, SecondaryCurvesAreAveragesOfTheSecondaryChoice) {
    AppState state = YearOf(2024);
    state.Secondary = true;
    state.CurveColor = {0, MakeColour(1, 0, 0), MakeColour(2, 0, 0), MakeColour(3, 0, 0),
                        MakeColour(4, 0, 0)};
    state.AllSecondaryShown = true;
    RecordingCanvas canvas = Draw(state, YearMode::Charts);
    EXPECT_NE(canvas.FindText("Secondary Biorhythms - Year 2024"), nullptr);
    const Date may = MakeDate(2024, 5, 1);  // row 1, column 0: zero line 40
    const double periods[] = {0, 23, 28, 33};
    const int partner[] = {0, 2, 3, 1};
    const char* names[] = {"", "Passion", "Wisdom", "Mastery"};
    for (int slot = 1; slot <= 3; ++slot) {
        const auto segments = MonthCurve(canvas, state.CurveColor[slot], 5);
        ASSERT_EQ(segments.size(), 31u) << slot;
        for (int t : {0, 10, 30}) {
            const double a = Sine(periods[slot], may, t);
            const double b = Sine(periods[partner[slot]], may, t);
            EXPECT_NEAR(segments[t].a.y, 40 - 9.5 * (a + b) / 2, 1e-9) << slot << " " << t;
        }
        const RecordedOp* label = canvas.FindText(names[slot]);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->a, (UserPoint{46.0 + 16 * slot, 74}));
        EXPECT_EQ(label->pen.colour, Palette(1));
    }
    EXPECT_TRUE(MonthCurve(canvas, state.CurveColor[4], 1).empty());
    EXPECT_EQ(canvas.FindText("Intuitional"), nullptr);
    EXPECT_EQ(canvas.FindText("Born on: 1964 Nov 18  9 h")->pen.colour, Palette(1));

    // Only Wisdom checked: one curve, in slot 2's column.
    state.AllSecondaryShown = false;
    state.SecondaryCurveShown[2] = true;
    canvas = Draw(state, YearMode::Charts);
    EXPECT_EQ(canvas.FindText("Passion"), nullptr);
    EXPECT_NE(canvas.FindText("Wisdom"), nullptr);
    EXPECT_EQ(canvas.FindText("Mastery"), nullptr);
    EXPECT_TRUE(MonthCurve(canvas, state.CurveColor[1], 1).empty());
}

TEST(DrawYearCharts, MonthsBeforeTheBirthAreDrawnFromNegativeDaysLived) {
    AppState state;
    state.FirstBirth = {2024, 6, 15, 0};
    state.FirstBirthEntered = true;
    SetChartMonth(state, 2024, 6);
    state.CurveColor[1] = MakeColour(1, 2, 3);
    const RecordingCanvas canvas = Draw(state, YearMode::Charts);
    const auto january = MonthCurve(canvas, state.CurveColor[1], 1);
    ASSERT_EQ(january.size(), 31u);
    const Date first = MakeDate(2024, 1, 1);
    EXPECT_LT(first - state.FirstBirthDate(), 0);
    EXPECT_NEAR(january[0].a.y, 20 - 9.5 * Sine(23, first, 0, state.FirstBirthDate(), 0), 1e-9);
    // The calendars compute their marks from the same negative counts.
    EXPECT_NO_THROW(Draw(state, YearMode::Calendars));
}

TEST(DrawYear, NoChartDrawsNothingAndTheCaptionStillNamesTheYear) {
    AppState state;
    RecordingCanvas canvas = Draw(state, YearMode::Charts);
    EXPECT_TRUE(canvas.Ops().empty());
    EXPECT_EQ(YearCaption(state), "Year 0101");
    EXPECT_EQ(YearCaption(YearOf(2024)), "Year 2024");
}

// The drawing only reads: a damaged colour paints white and is mended where the settings
// are read.
TEST(DrawYear, BackgroundOutsideTheColourRangePaintsWhiteAndIsMendedOnReading) {
    struct Case {
        Colour stored;
        Colour painted;
        Colour mended;
    };
    // 0, the value before any colour is chosen, paints the window's white and stays 0.
    for (const Case& c : {Case{0x1000000, 0xFFFFFF, 0xFFFFFF}, Case{-1, 0xFFFFFF, 0xFFFFFF},
                          Case{0x123456, 0x123456, 0x123456}, Case{0, 0xFFFFFF, 0},
                          Case{0xFFFFFF, 0xFFFFFF, 0xFFFFFF}}) {
        for (YearMode mode : {YearMode::Charts, YearMode::Calendars}) {
            AppState state = YearOf(2024);
            state.YearBackColor = c.stored;
            const RecordingCanvas canvas = Draw(state, mode);
            ASSERT_FALSE(canvas.Ops().empty());
            EXPECT_EQ(canvas.Ops().front().kind, Kind::Clear);
            EXPECT_EQ(canvas.Ops().front().pen.colour, c.painted) << c.stored;
            EXPECT_EQ(state.YearBackColor, c.stored);
            MendBackgroundColours(state);
            EXPECT_EQ(state.YearBackColor, c.mended) << c.stored;
        }
    }
}

// --- Calendar mode -------------------------------------------------------------------

// A copy: the recording hands out its texts as a fresh list on every call.
std::optional<RecordedOp> LabelOfDay(const RecordingCanvas& canvas, int day, UserPoint at) {
    for (const RecordedOp& op : canvas.Texts()) {
        if (op.a == at && op.text.rfind(" " + std::to_string(day), 0) == 0) return op;
    }
    return std::nullopt;
}

TEST(DrawYearCalendars, LongMonthsStartingFridayOrSaturdayUseTheSixthRow) {
    struct Case {
        int year;
        int month;
        int weekday;  // of the 1st, Sunday = 1
        int lastColumn;
    };
    // March 2024 starts on a Friday, January 2022 and October 2022 on a Saturday.
    for (const Case& c : {Case{2024, 3, 6, 1}, Case{2022, 1, 7, 2}, Case{2022, 10, 7, 2}}) {
        ASSERT_EQ(WeekdayOf(MakeDate(c.year, c.month, 1)), c.weekday);
        AppState state = YearOf(c.year);
        const RecordingCanvas canvas = Draw(state, YearMode::Calendars);
        const int band = (c.month - 1) / 4;
        const int place = (c.month - 1) % 4;
        const UserPoint last{8.0 * place + c.lastColumn + 2, 8.0 * band + 10};
        ASSERT_TRUE(LabelOfDay(canvas, 31, last).has_value()) << c.year << "-" << c.month;
        // Day 1 sits in row 1 under its weekday.
        EXPECT_TRUE(
            LabelOfDay(canvas, 1, {8.0 * place + c.weekday + 2, 8.0 * band + 5}).has_value());
        EXPECT_FALSE(LabelOfDay(canvas, 31, last)->font.bold);
        EXPECT_EQ(LabelOfDay(canvas, 31, last)->pen.colour, Palette(0));
    }
}

TEST(DrawYearCalendars, MondayFirstRotatesEveryHeadAndMovesTheDays) {
    AppState state = YearOf(2025);
    state.FirstDayOfWeek = WeekStart::Monday;
    const RecordingCanvas canvas = Draw(state, YearMode::Calendars);
    // Every month's head starts with Monday and ends with Sunday.
    for (int month = 1; month <= 12; ++month) {
        const double x = 8.0 * ((month - 1) % 4) + 2;
        const double y = 8.0 * ((month - 1) / 4) + 4;
        int found = 0;
        for (const RecordedOp& op : canvas.Texts()) {
            if (op.a == UserPoint{x + 1, y}) {
                EXPECT_EQ(op.text, "Mon") << month;
                ++found;
            }
            if (op.a == UserPoint{x + 7, y}) {
                EXPECT_EQ(op.text, "Sun") << month;
                ++found;
            }
        }
        EXPECT_EQ(found, 2) << month;
    }
    // June 2025 starts on a Sunday: day 1 in column 7 of row 1, day 30 in column 1 of row 6.
    // September starts on a Monday: day 1 in column 1.
    struct Case {
        int month, day, column, row;
    };
    for (const Case& c :
         {Case{6, 1, 7, 1}, Case{6, 30, 1, 6}, Case{9, 1, 1, 1}, Case{9, 7, 7, 1}}) {
        const double x = 8.0 * ((c.month - 1) % 4) + 2 + c.column;
        const double y = 8.0 * ((c.month - 1) / 4) + 4 + c.row;
        EXPECT_TRUE(LabelOfDay(canvas, c.day, {x, y}).has_value()) << c.month << "-" << c.day;
    }
}

TEST(DrawYearCalendars, DayLabelsCarrySignChangesOfTheFirstPersonsCycles) {
    // On 2025-11-13 the default person is 22274.625 days old at the start of the day. The
    // 23-day cycle: sin(phase) = 0.236 there and -0.035 a day later, so it falls through
    // zero; the 33-day cycle goes from -0.071 to 0.119 and rises through zero; the 28-
    // and 38-day cycles keep their signs.
    AppState state = YearOf(2025);
    const Date day = MakeDate(2025, 11, 13);
    ASSERT_GT(Sine(23, day, 0), 0);
    ASSERT_LT(Sine(23, day, 1), 0);
    ASSERT_LT(Sine(33, day, 0), 0);
    ASSERT_GT(Sine(33, day, 1), 0);
    ASSERT_EQ(Sine(28, day, 0) > 0, Sine(28, day, 1) > 0);
    ASSERT_EQ(Sine(38, day, 0) > 0, Sine(38, day, 1) > 0);
    EXPECT_EQ(YearCalendarDayLabel(state, 2025, 11, 13), " 13P-In+");

    // On 2029-06-15 the 43-day cycle falls through zero and the 53-day one rises.
    const Date iching = MakeDate(2029, 6, 15);
    ASSERT_GT(Sine(43, iching, 0), 0);
    ASSERT_LT(Sine(43, iching, 1), 0);
    ASSERT_LT(Sine(53, iching, 0), 0);
    ASSERT_GT(Sine(53, iching, 1), 0);
    ASSERT_EQ(Sine(48, iching, 0) > 0, Sine(48, iching, 1) > 0);
    AppState ichingState = YearOf(2029);
    SetCycleFamily(ichingState, CycleFamily::IChing);
    EXPECT_EQ(YearCalendarDayLabel(ichingState, 2029, 6, 15), " 15A-Sp+");

    // The drawing writes the same label in its cell: Thursday, third row of November.
    const RecordingCanvas canvas = Draw(state, YearMode::Calendars);
    const std::optional<RecordedOp> label =
        LabelOfDay(canvas, 13, {8.0 * 2 + 5 + 2, 8.0 * 2 + 3 + 4});
    ASSERT_TRUE(label.has_value());
    EXPECT_EQ(label->text, " 13P-In+");
}

TEST(DrawYearCalendars, MarksAreComputedWhateverTheChartShows) {
    // Each day gets a mark for a cycle exactly when the formula's sign changes over it,
    // also with curves hidden, risky days off and in secondary mode.
    AppState state = YearOf(2024);
    state.AllCurvesShown = false;
    state.RiskyDaysChecked = false;
    state.Secondary = true;
    const double periods[] = {0, 23, 28, 33, 38};
    const char* letters[] = {"", "P", "E", "In", "Iu"};
    int iuMarks = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= DaysInMonth(2024, month); ++day) {
            const Date date = MakeDate(2024, month, day);
            std::string expected = " " + std::to_string(day);
            for (int slot = 1; slot <= 4; ++slot) {
                const double now = Sine(periods[slot], date, 0);
                const double next = Sine(periods[slot], date, 1);
                if ((now > 0) == (next > 0)) continue;
                expected += std::string(letters[slot]) + (now > next ? "-" : "+");
                iuMarks += slot == 4;
            }
            ASSERT_EQ(YearCalendarDayLabel(state, 2024, month, day), expected)
                << month << "/" << day;
        }
    }
    EXPECT_GT(iuMarks, 0);

    SetCycleFamily(state, CycleFamily::IChing);
    state.Secondary = false;
    const RecordingCanvas canvas = Draw(state, YearMode::Calendars);
    for (const RecordedOp& op : canvas.Texts()) {
        EXPECT_EQ(op.text.find("Iu"), std::string::npos) << op.text;
    }
}

TEST(DrawYearCalendars, HeadsTitleLegendsAndFrame) {
    AppState state = YearOf(2024);
    RecordingCanvas canvas = Draw(state, YearMode::Calendars);
    EXPECT_EQ(canvas.ScaleLeft(), 2);
    EXPECT_EQ(canvas.ScaleWidth(), 33);
    EXPECT_EQ(canvas.ScaleHeight(), 30);

    const RecordedOp* july = canvas.FindText("July");
    ASSERT_NE(july, nullptr);
    EXPECT_EQ(july->a, (UserPoint{8.0 * 2 + 3, 8.0 * 1 + 3}));
    EXPECT_TRUE(july->font.bold);
    int headers = 0;
    for (const RecordedOp& op : canvas.Texts()) {
        if (op.text != "Wed") continue;
        ++headers;
        EXPECT_FALSE(op.font.bold);
        EXPECT_EQ(std::fmod(op.a.x - 2 - 4, 8), 0);
        EXPECT_EQ(std::fmod(op.a.y - 4, 8), 0);
    }
    EXPECT_EQ(headers, 12);

    const RecordedOp* title = canvas.FindText("Biorhythms - Year 2024");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->a, (UserPoint{3, 1}));
    EXPECT_TRUE(title->font.bold);
    const RecordedOp* born = canvas.FindText("Born on: 1964 Nov 18  9 h");
    ASSERT_NE(born, nullptr);
    EXPECT_EQ(born->a, (UserPoint{3, 27}));
    EXPECT_TRUE(born->font.bold);

    const RecordedOp* legend = canvas.FindText(
        "P - Physical,  E - Emotional,  In - Intellectual,  Iu - Intuitional Cycle");
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(legend->a, (UserPoint{13, 27}));
    EXPECT_FALSE(legend->font.bold);
    const RecordedOp* signs =
        canvas.FindText("+:  Cycle enters Positive Phase;  -:  Cycle enters Negative Phase");
    ASSERT_NE(signs, nullptr);
    EXPECT_EQ(signs->a.x, 13);
    EXPECT_NEAR(signs->a.y, 27 + canvas.TextHeight(), 1e-9);

    EXPECT_TRUE(HasLine(canvas, {2.2, 2.5}, {34.8, 2.5}));
    EXPECT_TRUE(HasLine(canvas, {2.2, 2.5}, {2.2, 27}));
    EXPECT_TRUE(HasLine(canvas, {34.8, 2.5}, {34.8, 27}));
    EXPECT_TRUE(HasLine(canvas, {2.2, 27}, {34.8, 27}));

    // Secondary mode keeps the plain title; the I-Ching family has its own title and legend.
    state.Secondary = true;
    canvas = Draw(state, YearMode::Calendars);
    EXPECT_NE(canvas.FindText("Biorhythms - Year 2024"), nullptr);
    state.Secondary = false;
    SetCycleFamily(state, CycleFamily::IChing);
    canvas = Draw(state, YearMode::Calendars);
    EXPECT_NE(canvas.FindText("I-Ching Biorhythms - Year 2024"), nullptr);
    EXPECT_NE(canvas.FindText("A - Aesthetic,  S - Self-Awareness,  Sp - Spiritual Cycle"),
              nullptr);
}

}  // namespace
}  // namespace cyc
