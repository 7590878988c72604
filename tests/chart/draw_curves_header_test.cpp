// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "draw/draw_chart.h"
#include "draw/recording_canvas.h"
#include "draw/zodiac.h"
#include "model/core/calendar_names.h"
#include "model/core/chart_figures.h"
#include "support/chart_fixture.h"

namespace cyc {
namespace {

// The second person's line: at 5.3, or lower where the day numbers above it reach further.
double SecondLineY(const Canvas& canvas) {
    // With a text height of 0.2 this gives 5.3; with 0.45 it gives 5.45.
    return std::max(5.3, 5 + canvas.TextHeight());
}

using test::ChartFor;
using test::SetSecondPerson;

// One constant set of names serves every drawing in this file.
const EnglishCalendarNames kNames;

// Draws on a 564 by 376 recording canvas with DrawChart's default surface argument.
RecordingCanvas Draw(AppState& state) {
    RecordingCanvas canvas(564, 376);
    DrawChart(canvas, state, kNames);
    return canvas;
}

// Curve segments (half-day steps) grouped by colour, in drawing order.
std::map<Colour, std::vector<RecordedOp>> CurveSegments(const RecordingCanvas& canvas,
                                                        const AppState& state) {
    // A line is a curve segment when its pen matches the colour of one of slots 1 to 4 and it
    // spans exactly half a unit in x; the map orders its keys by Colour, while each vector keeps
    // drawing order, and a segment whose colour two slots shared would be pushed once per matching
    // slot.
    std::map<Colour, std::vector<RecordedOp>> curves;
    for (const RecordedOp& op : canvas.Lines()) {
        for (int slot = 1; slot <= 4; ++slot) {
            if (op.pen.colour == state.CurveColor[slot] &&
                std::fabs(op.b.x - op.a.x - 0.5) < 1e-9) {
                curves[op.pen.colour].push_back(op);
            }
        }
    }
    return curves;
}

// Returns the texts whose y exactly equals the given value, in drawing order.
std::vector<std::string> TextsAt(const RecordingCanvas& canvas, double y) {
    std::vector<std::string> texts;
    for (const RecordedOp& op : canvas.Texts()) {
        if (op.a.y == y) texts.push_back(op.text);
    }
    return texts;
}

TEST(DrawCurve, OnePersonDecemberStartsAtTheBirthHourPhase) {
    // The default person's birth at 9 h on 18 November 1964 puts day 1 of December 12 days and 15
    // hours, that is 12.625 days, into the physical cycle.
    AppState state = ChartFor(1964, 12);
    const RecordingCanvas canvas = Draw(state);
    const auto curves = CurveSegments(canvas, state);
    const auto& physical = curves.at(state.CurveColor[1]);
    // 31 days in half-day steps give 62 segments.
    ASSERT_EQ(physical.size(), 62u);
    // v0 is the physical value at that phase of 12.625 days on its 23-day period.
    const double v0 = std::sin(6.283186 / 23 * 12.625);
    // The curve is drawn about the axis at 5 with amplitude 4.9, so values of 1 and -1 land at 0.1
    // and 9.9, inside the grid.
    EXPECT_DOUBLE_EQ(physical.front().a.y, 5 - 4.9 * v0);
    EXPECT_DOUBLE_EQ(physical.front().b.x, 0.5);
    EXPECT_DOUBLE_EQ(physical.back().b.x, 31);
    // The first segment starts a new path; each later one continues it.
    EXPECT_FALSE(physical.front().continues);
    EXPECT_TRUE(physical[1].continues);
    // The figures keep slot 1's first value as -v0: the sign is flipped, with no 4.9 scale.
    EXPECT_DOUBLE_EQ(ComputeChartFigures(state).DayValue[1][0], -v0);
    // Labels: start at (0.5, y0), end at (31 - 1, y(31)), in black.
    const RecordedOp* start = canvas.FindText("P");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->a, (UserPoint{0.5, 5 - 4.9 * v0}));
    EXPECT_EQ(start->pen.colour, Palette(0));
    const RecordedOp* end = canvas.FindText("Iu");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->a, (UserPoint{0.3, 5 - 4.9 * CycleValue(state, 4, Person::First, 0)}));
}

TEST(DrawCurve, StylesAndWidthsFollowEachSlot) {
    AppState state = ChartFor(2024, 2);
    // Index 0 is unused; slots 1 to 4 take their styles in order.
    state.CurveStyle = {0, kBoldSolid, kDash, kDot, kDashDotDot};
    const RecordingCanvas canvas = Draw(state);
    const auto curves = CurveSegments(canvas, state);
    ASSERT_EQ(curves.size(), 4u);
    for (int slot = 1; slot <= 4; ++slot) {
        const auto& segments = curves.at(state.CurveColor[slot]);
        EXPECT_EQ(segments.size(), 58u) << slot;  // 29-day month
        EXPECT_EQ(segments[0].pen.style, state.CurveStyle[slot]);
        // Only slot 1, styled kBoldSolid here, is drawn two wide.
        EXPECT_EQ(segments[0].pen.width, slot == 1 ? 2 : 1);
    }
}

TEST(ChartFigures, SlotFourKeepsItsHalfDayValuesWithEvenRounding) {
    AppState state = ChartFor(2024, 2);
    const ChartFigures figures = ComputeChartFigures(state);
    // Slot 4's figures are scaled by -4.9, like the drawn curve, without its axis offset.
    auto y4 = [&](double t) { return -4.9 * CycleValue(state, 4, Person::First, t); };
    // Each half-day time t writes index round-half-even(t), and later times overwrite earlier
    // ones: index 0 takes 0 and then 0.5; index 1 takes only 1, since 1.5 rounds to 2; index 2
    // takes 1.5, 2 and 2.5, keeping 2.5; index 3 takes 3, since 3.5 rounds to 4.
    EXPECT_NEAR(figures.DayValue[4][0], y4(0.5), 1e-12);  // 0.5 rounds to 0
    EXPECT_NEAR(figures.DayValue[4][1], y4(1), 1e-12);
    EXPECT_NEAR(figures.DayValue[4][2], y4(2.5), 1e-12);  // 1.5 and 2.5 round to 2; 2.5 is last
    EXPECT_NEAR(figures.DayValue[4][3], y4(3), 1e-12);
}

TEST(DrawCurve, SecondaryModeDrawsThreeAveragesWithEndLabelsOnly) {
    AppState state = ChartFor(2024, 2);
    state.Secondary = true;
    // Risky days are switched off so that no risky-day list is drawn.
    state.RiskyDaysChecked = false;
    const RecordingCanvas canvas = Draw(state);
    const auto curves = CurveSegments(canvas, state);
    // Three averaged curves reuse the colours of slots 1 to 3; slot 4's colour is never drawn.
    EXPECT_EQ(curves.size(), 3u);
    EXPECT_EQ(curves.count(state.CurveColor[4]), 0u);
    // The first average is the mean of cycles 1 and 2 at t 0, and it is drawn with amplitude 5
    // rather than 4.9.
    const double passion0 =
        (CycleValue(state, 1, Person::First, 0) + CycleValue(state, 2, Person::First, 0)) / 2;
    EXPECT_DOUBLE_EQ(curves.at(state.CurveColor[1]).front().a.y, 5 - 5 * passion0);
    EXPECT_EQ(ComputeChartFigures(state).DayValue[1][0], -1);  // not computed
    for (const char* label : {"P", "W", "M"}) {
        const RecordedOp* text = canvas.FindText(label);
        ASSERT_NE(text, nullptr) << label;
        EXPECT_GT(text->a.x, 27) << label;  // the end only
    }
    // The legend line at y 10.5 names the three averages in order.
    EXPECT_EQ(TextsAt(canvas, 10.5), (std::vector<std::string>{"Passion", "Wisdom", "Mastery"}));
    EXPECT_EQ(canvas.FindText("Risky Days:"), nullptr);
}

TEST(DrawCurve, TwoPersonsWithoutASecondBirthDrawOnlyTheUpperBand) {
    // Two persons are shown, but no second birth is set.
    AppState state = ChartFor(2024, 2, 2);
    state.RiskyDaysChecked = false;
    const RecordingCanvas canvas = Draw(state);
    for (const auto& [colour, segments] : CurveSegments(canvas, state)) {
        EXPECT_EQ(segments.size(), 58u);
        // Every segment stays in the upper band: axis at 2, amplitude 1.96, so no point lies below
        // 3.96.
        for (const RecordedOp& op : segments) EXPECT_LE(op.b.y, 2 + 1.96 + 1e-12);
    }
    // No second line, but both band axes.
    EXPECT_EQ(TextsAt(canvas, SecondLineY(canvas)).size(), 0u);
    int bandAxes = 0;
    for (const RecordedOp& op : canvas.Lines()) {
        // The band axes are horizontal lines in Palette(0) that span the whole 29-day month at y 2
        // and at y 8.
        if (op.pen.colour == Palette(0) && op.a.x == 0 && op.b.x == 29 &&
            (op.a.y == 2 || op.a.y == 8) && op.a.y == op.b.y) {
            ++bandAxes;
        }
    }
    EXPECT_EQ(bandAxes, 2);
}

TEST(DrawHeader, OnePersonTitleBirthLineLegendAndRiskyDays) {
    AppState state = ChartFor(1964, 12);
    const RecordingCanvas canvas = Draw(state);
    const RecordedOp* title = canvas.FindText("December 1964");
    ASSERT_NE(title, nullptr);
    // The month title is bold and stands at (15, -0.6).
    EXPECT_EQ(title->a, (UserPoint{15, -0.6}));
    EXPECT_TRUE(title->font.bold);
    const RecordedOp* born = canvas.FindText(" Born on: 1964 Nov 18  9 h");
    ASSERT_NE(born, nullptr);
    // The birth line starts at x 0.2 and, unlike the title, is not bold.
    EXPECT_EQ(born->a, (UserPoint{0.2, -0.5}));
    EXPECT_FALSE(born->font.bold);
    // The legend header sits at (11, 10.3), with the cycle names below it at 10.5.
    EXPECT_EQ(canvas.FindText("Cycles:")->a, (UserPoint{11, 10.3}));
    EXPECT_EQ(TextsAt(canvas, 10.5),
              (std::vector<std::string>{"Physical", "Emotional", "Intellectual", "Intuitional"}));
    // The risky-days header is at (10, 11), on the same row as the lists.
    EXPECT_EQ(canvas.FindText("Risky Days:")->a, (UserPoint{10, 11}));

    // Each slot's list starts at its column and steps one unit per day.
    const double firstX[] = {0, 15, 18.5, 22.5, 25.5};
    const ChartFigures figures = ComputeChartFigures(state);
    for (int slot = 1; slot <= 4; ++slot) {
        std::vector<int> days;
        // A RiskyDay entry of -1 means that index has no risky day; index i stands for day i + 1.
        for (int i = 0; i < kDayArraySize; ++i) {
            if (figures.RiskyDay[slot][i] != -1) days.push_back(i + 1);
        }
        ASSERT_FALSE(days.empty()) << slot;
        for (std::size_t k = 0; k < days.size(); ++k) {
            bool found = false;
            for (const RecordedOp& op : canvas.Texts()) {
                // The k-th risky day of a slot is drawn at firstX + k; for example, physical days
                // 11 and 22 appear at x 15 and 16.
                found |= op.a.y == 11 && op.a.x == firstX[slot] + k &&
                         op.text == " " + std::to_string(days[k]) + " ";
            }
            EXPECT_TRUE(found) << "slot " << slot << " day " << days[k];
        }
    }
}

TEST(ChartFigures, RiskyDaysOfTheDefaultPersonInDecember1964) {
    AppState state = ChartFor(1964, 12);
    const ChartFigures figures = ComputeChartFigures(state);
    // Physical phase at the start of day d is 12.625 + d - 1: it crosses 11.5 * k at
    // 23 (day 11) and 34.5 (day 22).
    std::vector<int> physical;
    for (int i = 0; i < kDayArraySize; ++i) {
        if (figures.RiskyDay[1][i] != -1) physical.push_back(i + 1);
    }
    // Day 11 runs from phase 22.625 to 23.625, crossing 23; day 22 runs from 33.625 to 34.625,
    // crossing 34.5.
    EXPECT_EQ(physical, (std::vector<int>{11, 22}));
}

TEST(DrawHeader, TwoPersonsBornTogetherAreFullyCompatible) {
    AppState state = ChartFor(2024, 3, 2);
    state.RiskyDaysChecked = false;
    state.CompatibilityOn = true;
    // With both persons born at the same moment, every slot is fully in phase.
    test::SetSecondPerson(state, state.FirstBirth);
    const RecordingCanvas canvas = Draw(state);
    EXPECT_EQ(canvas.FindText("Compatibility:")->a, (UserPoint{10, 11}));
    int full = 0;
    // One " 100  %" text is drawn for each of the four slots.
    for (const RecordedOp& op : canvas.Texts()) full += op.text == " 100  %";
    EXPECT_EQ(full, 4);
    // The first birth line keeps its place at -0.5, and a second line starts at (0.2,
    // SecondLineY).
    EXPECT_EQ(canvas.FindText(" Born on: 1964 Nov 18  9 h")->a.y, -0.5);
    EXPECT_NE(std::find_if(canvas.Texts().begin(), canvas.Texts().end(),
                           [&](const RecordedOp& op) {
                               return op.a == UserPoint{0.2, SecondLineY(canvas)};
                           }),
              canvas.Texts().end());
}

TEST(DrawHeader, PercentagesAreCutForThreeSlotsAndRoundedForTheFourth) {
    AppState state = ChartFor(2024, 3, 2);
    state.RiskyDaysChecked = false;
    state.CompatibilityOn = true;
    // The stated values fit 100 - 200 × shift / period: slot 3 with period 33 gives 100 - 200 ×
    // 4.75 / 33 = 71.21..., cut to 71, and slot 4 gives exactly 75.
    test::SetSecondPersonBehind(state, 4.75);  // slot 3: 71.21..., slot 4: 75
    state.CyclePeriod[3] = 33;
    const RecordingCanvas canvas = Draw(state);
    // The texts at y 11 start with the "Compatibility:" header, so index k is slot k.
    EXPECT_EQ(TextsAt(canvas, 11)[3], " 71  %");
    EXPECT_EQ(TextsAt(canvas, 11)[4], " 75  %");
}

TEST(DrawHeader, TheFourthPercentageAtAnExactHalfGoesToTheEvenNeighbour) {
    // D = 7.125 days: 7.125 / 38 = 0.1875 exactly, so slot 4 is 62.5 %, shown as 62; a
    // shift of 9.5 days gives 50 %, and 2.375 days gives 87.5 %, shown as 88.
    const struct {
        double shift;
        const char* shown;
    } cases[] = {{7.125, " 62  %"}, {9.5, " 50  %"}, {2.375, " 88  %"}};
    for (const auto& c : cases) {
        AppState state = ChartFor(2024, 3, 2);
        state.RiskyDaysChecked = false;
        state.CompatibilityOn = true;
        test::SetSecondPersonBehind(state, c.shift);
        const RecordingCanvas canvas = Draw(state);
        // Index 4 is slot 4's percentage; the header takes index 0.
        EXPECT_EQ(TextsAt(canvas, 11)[4], c.shown) << c.shift;
    }
}

TEST(DrawHeader, NamesFromTheDateBookReplaceTheBirthLines) {
    AppState state = ChartFor(2024, 3, 2);
    // With names taken from the date book, the names are drawn in place of the birth lines.
    state.NamesFromBook = true;
    state.FirstName = "Ada";
    state.SecondName = "Grace";
    const RecordingCanvas canvas = Draw(state);
    for (const char* name : {"Ada", "Grace"}) {
        const RecordedOp* text = canvas.FindText(name);
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->font.bold);
        // Both names are bold and drawn in Palette(1).
        EXPECT_EQ(text->pen.colour, Palette(1));
    }
    // The first name takes the first birth line's place; the second takes the second line's height
    // from SecondLineY.
    EXPECT_EQ(canvas.FindText("Ada")->a, (UserPoint{0.2, -0.5}));
    EXPECT_EQ(canvas.FindText("Grace")->a, (UserPoint{0.2, SecondLineY(canvas)}));
}

TEST(Zodiac, SignBoundaries) {
    const struct {
        int month, day;
        char glyph;
    } cases[] = {{11, 18, '8'}, {11, 21, '8'}, {11, 22, '9'}, {1, 19, '0'}, {1, 20, '-'},
                 {2, 29, '='},  {12, 22, '0'}, {3, 21, '1'},  {3, 20, '='}, {12, 21, '9'}};
    for (const auto& c : cases) {
        // Year 2000 is a leap year, so 29 February is a valid case.
        EXPECT_EQ(ZodiacGlyphOf(MakeDate(2000, c.month, c.day)), c.glyph)
            << c.month << "/" << c.day;
    }
    // The glyph '8' names Scorpio, which is also the default person's sign.
    EXPECT_EQ(ZodiacSignName('8'), "Scorpio");
    EXPECT_EQ(ZodiacSymbol('1'), "\u2648");
    EXPECT_EQ(ZodiacSymbol('='), "\u2653");
}

TEST(Zodiac, EverySignStartsOnItsDayAndTheDayBeforeBelongsToThePreviousSign) {
    // Each sign's first day, its glyph, and the glyph of the sign before it.
    const struct {
        int month, day;
        char glyph, before;
    } starts[] = {{3, 21, '1', '='},  {4, 21, '2', '1'},  {5, 22, '3', '2'}, {6, 21, '4', '3'},
                  {7, 23, '5', '4'},  {8, 23, '6', '5'},  {9, 23, '7', '6'}, {10, 23, '8', '7'},
                  {11, 22, '9', '8'}, {12, 22, '0', '9'}, {1, 20, '-', '0'}, {2, 19, '=', '-'}};
    for (const auto& s : starts) {
        // 1999 is not a leap year and 2000 is, so each boundary must hold in both kinds of year.
        for (const int year : {1999, 2000}) {
            const Date first = MakeDate(year, s.month, s.day);
            EXPECT_EQ(ZodiacGlyphOf(first), s.glyph) << year << "-" << s.month << "-" << s.day;
            // first - 1 is the day before; every sign starts the day after the previous sign ends.
            EXPECT_EQ(ZodiacGlyphOf(first - 1), s.before)
                << "the day before " << year << "-" << s.month << "-" << s.day;
        }
    }
    EXPECT_EQ(ZodiacGlyphOf(MakeDate(2000, 1, 1)), '0');  // Capricorn runs over the new year
    EXPECT_EQ(ZodiacGlyphOf(MakeDate(2000, 12, 31)), '0');
}

TEST(Zodiac, GlyphsAppearOnlyWhenOnAndOnlyForEnteredPersons) {
    AppState state = ChartFor(2024, 3, 2);
    // Zodiac glyphs are off by default, so none is drawn.
    const RecordingCanvas off = Draw(state);
    EXPECT_EQ(off.FindText(ZodiacSymbol('8')), nullptr);
    state.ZodiacOn = true;
    const RecordingCanvas first = Draw(state);
    const RecordedOp* glyph = first.FindText(ZodiacSymbol('8'));
    ASSERT_NE(glyph, nullptr);
    // The first person's glyph stands at (29, -1.2) in a 20-point font.
    EXPECT_EQ(glyph->a, (UserPoint{29, -1.2}));
    EXPECT_EQ(glyph->font.pointSize, 20);
    int glyphs = 0;
    for (const RecordedOp& op : first.Texts()) glyphs += op.font.pointSize == 20;
    // Exactly one 20-point text is drawn: with no second birth entered, only the first person gets
    // a glyph.
    EXPECT_EQ(glyphs, 1);
    // A second birth on 20 January falls on the first day of the sign with glyph '-', per the
    // boundary table.
    test::SetSecondPerson(state, {1990, 1, 20, 0});
    const RecordingCanvas both = Draw(state);
    // The second glyph stands just below the day numbers of the axis, not on them.
    EXPECT_EQ(both.FindText(ZodiacSymbol('-'))->a, (UserPoint{29, 5 + both.TextHeight()}));
}

}  // namespace
}  // namespace cyc
