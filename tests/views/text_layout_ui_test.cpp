// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

// Texts of the chart, the month calendar and the year view at their designed sizes, measured
// with the fonts the windows really use: no two texts may cover each other, and none may
// reach past its window's edge.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "draw/canvas.h"
#include "draw/draw_calendar.h"
#include "draw/draw_chart.h"
#include "draw/draw_year.h"
#include "draw/readout.h"
#include "model/core/calendar_names.h"
#include "model/core/clock.h"
#include "model/core/defaults.h"
#include "model/menus/menu_tree.h"
#include "platform/qt_canvas.h"
#include "support/chart_fixture.h"
#include "support/fake_chart_port.h"

namespace cyc {
namespace {

const EnglishCalendarNames kNames;

struct PlacedText {
    std::string text;
    QRectF box;  // device pixels, the ink's advance without leading or trailing blanks
};

// Measures and keeps every text as the window's own canvas would draw it (same fonts,
// same metrics), without painting. A filled box covers the texts under it, as it does on
// screen (the readout clears its panel before writing).
class MeasuringCanvas final : public Canvas {
  public:
    MeasuringCanvas(double width, double height)
        : Canvas(width, height, 96),
          device_(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32) {}

    const std::vector<PlacedText>& Texts() const { return texts_; }

  protected:
    void DoClear(Colour) override { texts_.clear(); }
    void DoLine(UserPoint, UserPoint, const Pen&, bool) override {}
    void DoBox(UserPoint a, UserPoint b, Colour, bool filled) override {
        if (!filled) return;
        const QRectF area =
            QRectF(QPointF(DeviceX(a.x), DeviceY(a.y)), QPointF(DeviceX(b.x), DeviceY(b.y)))
                .normalized()
                .adjusted(-0.5, -0.5, 0.5, 0.5);
        std::erase_if(texts_, [&](const PlacedText& t) { return area.contains(t.box); });
    }
    void DoText(UserPoint topLeft, std::string_view text, const FontSpec& font, Colour) override {
        const QString all = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        const QString trimmed = all.trimmed();
        if (trimmed.isEmpty()) return;
        const QFontMetricsF metrics(ToQFont(font), &device_);
        const qsizetype lead = all.indexOf(trimmed);
        const double x = DeviceX(topLeft.x) + metrics.horizontalAdvance(all.left(lead));
        texts_.push_back(
            {std::string(text),
             QRectF(x, DeviceY(topLeft.y), metrics.horizontalAdvance(trimmed), metrics.height())});
    }
    double MeasureWidth(std::string_view text, const FontSpec& font) const override {
        return QFontMetricsF(ToQFont(font), &device_)
            .horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    double MeasureHeight(const FontSpec& font) const override {
        return QFontMetricsF(ToQFont(font), &device_).height();
    }

  private:
    QImage device_;
    std::vector<PlacedText> texts_;
};

std::string Describe(const PlacedText& t) {
    const QRectF& b = t.box;
    return "\"" + t.text + "\" at " + std::to_string(b.x()) + "," + std::to_string(b.y()) + " " +
           std::to_string(b.width()) + "x" + std::to_string(b.height());
}

// Whole-pixel rounding of the metrics may let neighbours share a fraction of a pixel.
constexpr double kTolerance = 0.5;
// Two texts side by side on one line read as one ("8 2031" for "8 20 31") unless a gap
// about a blank's width parts them.
constexpr double kWordGap = 2;

void ExpectNoCollisions(const MeasuringCanvas& canvas) {
    const auto& texts = canvas.Texts();
    ASSERT_FALSE(texts.empty());
    const QRectF window(-kTolerance, -kTolerance, canvas.DeviceWidth() + 2 * kTolerance,
                        canvas.DeviceHeight() + 2 * kTolerance);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_TRUE(window.contains(texts[i].box)) << Describe(texts[i]) << " leaves the window";
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const QRectF& a = texts[i].box;
            const QRectF& b = texts[j].box;
            const bool sameLine = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) >
                                  0.5 * std::min(a.height(), b.height());
            const double gap = sameLine ? kWordGap : kTolerance;
            const QRectF shared = a.adjusted(-gap / 2, 0, gap / 2, 0)
                                      .intersected(b.adjusted(-gap / 2, 0, gap / 2, 0));
            EXPECT_FALSE(shared.width() > kTolerance && shared.height() > kTolerance)
                << Describe(texts[i]) << " runs into " << Describe(texts[j]);
        }
    }
}

struct LayoutCase {
    const char* name;
    CycleFamily family;
    bool secondary;
    int persons;
    int year;
    int month;
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

AppState StateFor(const LayoutCase& c) {
    AppState state = test::ChartFor(c.year, c.month, c.persons);
    if (c.persons == 2) test::SetSecondPerson(state, BirthMoment{1971, 3, 30, 18});
    SetCycleFamily(state, c.family);
    state.Secondary = c.secondary;
    state.RiskyDaysChecked = true;
    state.CompatibilityOn = true;
    state.ZodiacOn = true;
    state.AmplitudesOn = true;
    return state;
}

class TextLayout : public ::testing::TestWithParam<LayoutCase> {};

// The chart at a size, then a click on every day: the readout writes the date and, with
// amplitudes on, the values (the widest, "-1.00", among them) beside the risky days.
void ExpectChartAndReadoutApart(AppState state, double width, double height) {
    MeasuringCanvas canvas(width, height);
    DrawChart(canvas, state, kNames);
    ExpectNoCollisions(canvas);
    if (!state.OnePerson()) return;

    test::FakeChartPort port;
    FixedClock clock(Moment{2026, 12, 13, 15});
    const ReadoutContext context{state, port, clock, kNames};
    const ChartFrame frame = ChartFrameOf(canvas, state);
    for (int day = 1; day <= state.DaysShown(); ++day) {
        SCOPED_TRACE("click on day " + std::to_string(day));
        SetChartScale(canvas, frame);
        EXPECT_EQ(PressOnChart(canvas, frame, context, MouseButton::Left, day - 0.5, 3),
                  PickStep::None);
        ExpectNoCollisions(canvas);
    }
}

// The inside of each window at its designed size, in logical pixels.
TEST_P(TextLayout, ChartAndItsReadoutAtTheDesignedSize) {
    ExpectChartAndReadoutApart(StateFor(GetParam()), 564, 376);
}

// The smallest inside the chart window allows.
TEST_P(TextLayout, ChartAndItsReadoutAtTheSmallestSize) {
    ExpectChartAndReadoutApart(StateFor(GetParam()), 467, 400);
}

TEST_P(TextLayout, MonthCalendarAtTheDesignedSize) {
    AppState state = StateFor(GetParam());
    MeasuringCanvas canvas(330, 190);
    FixedClock clock(Moment{2026, 12, 13, 15});
    DrawCalendar(canvas, ComputeCalendarFigures(CalendarState{}, state, clock, kNames));
    ExpectNoCollisions(canvas);
}

TEST_P(TextLayout, YearViewAtTheDesignedSize) {
    AppState state = StateFor(GetParam());
    if (!state.OnePerson()) return;  // the year view is for one person
    for (const YearMode mode : {YearMode::Charts, YearMode::Calendars}) {
        SCOPED_TRACE(mode == YearMode::Charts ? "charts" : "calendars");
        MeasuringCanvas canvas(665, 356);
        DrawYear(canvas, state, kNames, mode);
        ExpectNoCollisions(canvas);
    }
}

// A day with two or three crossings in the year's calendars ("21P-E+Iu+") has to shrink to
// its cell, a day wide; where the screen has room the window opens twice as large, and the
// smallest label is legible there.
TEST(YearCalendarLabels, TheSmallestDayLabelIsLegibleInTheWindowOpenedLarge) {
    const AppState state =
        StateFor(LayoutCase{"PrimaryOnePerson", CycleFamily::Primary, false, 1, 2026, 1});
    MeasuringCanvas canvas(665 * 2.0, 356 * 2.0);
    DrawYear(canvas, state, kNames, YearMode::Calendars, Surface::Window);
    double smallest = 1e9;
    for (const PlacedText& text : canvas.Texts()) {
        // Day labels: a blank, the day, perhaps marks ("P+", "In-").
        if (text.text.size() < 2 || text.text[0] != ' ' ||
            !std::isdigit(static_cast<unsigned char>(text.text[1])))
            continue;
        smallest = std::min(smallest, text.box.height());
    }
    EXPECT_GE(smallest, 8.0) << "the smallest label's line, in pixels";
}

INSTANTIATE_TEST_SUITE_P(
    FamiliesAndPersons, TextLayout,
    ::testing::Values(LayoutCase{"PrimaryOnePerson", CycleFamily::Primary, false, 1, 2026, 12},
                      LayoutCase{"PrimaryTwoPersons", CycleFamily::Primary, false, 2, 2026, 12},
                      LayoutCase{"IChingOnePerson", CycleFamily::IChing, false, 1, 2024, 5},
                      LayoutCase{"IChingTwoPersons", CycleFamily::IChing, false, 2, 2024, 5},
                      LayoutCase{"SecondaryOnePerson", CycleFamily::Primary, true, 1, 2025, 2},
                      LayoutCase{"SecondaryTwoPersons", CycleFamily::Primary, true, 2, 2025, 2},
                      LayoutCase{"PrimaryOnePersonLongMonth", CycleFamily::Primary, false, 1, 2024,
                                 10}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cyc
