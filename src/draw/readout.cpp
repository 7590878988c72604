// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "draw/readout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "draw/draw_chart.h"
#include "model/commands/day_pick.h"
#include "model/core/colour_sets.h"
#include "model/core/cycle_labels.h"
#include "model/core/cycle_math.h"
#include "model/core/date_format.h"
#include "model/core/translate.h"

namespace cyc {
namespace {

// The readout's band below the chart in chart units, x from 0.5 to 10 and y from 10.4 to 11.5; the
// values' line at y = 11 lies inside it, so one erase clears both lines.
constexpr UserPoint kAreaTopLeft{0.5, 10.4};
constexpr UserPoint kAreaBottomRight{10, 11.5};

// Filling with the chart's background wipes the previous readout. Moving the pen to the band's top
// left lets the next Print start the date line there.
void EraseReadout(Canvas& screen, const AppState& state) {
    screen.Box(kAreaTopLeft, kAreaBottomRight, state.BackColor, true);
    screen.MoveTo(kAreaTopLeft);
}

int ClickedDay(double x) {
    return ChartFrame::DayAt(x);
}

// The year and month come from the chart month on show, and the day comes from x, so a press
// always names a day of that month.
Date ClickedDate(const AppState& state, double x) {
    return MakeDate(state.ChartMonth.Year, state.ChartMonth.Month, ClickedDay(x));
}

// Only year, month and day are compared, so the time of day never matters.
bool IsToday(const Clock& clock, Date date) {
    const Moment now = clock.Now();
    return date == MakeDate(now.year, now.month, now.day);
}

// The day number and the weekday both come from the same x, so they always agree.
void WriteDateLine(Canvas& screen, const ReadoutContext& context, double x) {
    const Date date = ClickedDate(context.state, x);
    screen.Print({Translate("Chart", "Date:"), ClickedDay(x), ",  ",
                  context.names.WeekdayName(WeekdayOf(date))});
}

// Where the values' line ends: the risky days and compatibility start at x = 10, and the
// readout's wipe reaches no further either.
constexpr double kValuesRight = kAreaBottomRight.x - 0.2;

// The values on the readout's second line. A value never runs into the one before it: its
// own leading blank keeps them apart. When they would pass the end of the line (a small
// window, wide values such as "-1.00"), they are packed from the line's start, in a
// smaller size of the font if even that is too wide.
void WriteValues(Canvas& screen, const std::vector<ReadoutItem>& items) {
    if (items.empty()) return;
    // Kept so the caller's font can be restored after any shrinking.
    const FontSpec font = screen.Font();
    std::vector<double> places;
    // First pass: each item goes at its own x, or just past the end of the item before if that is
    // further right. For example, an item at 0.5 that is 3.0 wide ends at 3.5, so the next item,
    // asking for 3, goes at 3.5.
    double freeX = 0;
    for (const ReadoutItem& item : items) {
        places.push_back(std::max(item.x, freeX));
        freeX = places.back() + screen.TextWidth(item.text);
    }
    // Only when the first pass overflows: the items' own x values are then dropped, except the
    // first one's.
    if (freeX > kValuesRight) {
        const double start = items.front().x;
        const auto packedWidth = [&screen, &items] {
            double width = 0;
            for (const ReadoutItem& item : items) width += screen.TextWidth(item.text);
            return width;
        };
        const double room = kValuesRight - start;
        FontSpec smaller = font;
        // Each step multiplies the size by 0.93, for at most 12 steps, so the font never gets
        // smaller than about 0.42 of its size (0.93^12). The font is set on the canvas at each
        // step because packedWidth measures with the canvas's current font.
        for (int attempt = 0; attempt < 12 && packedWidth() > room; ++attempt) {
            smaller.pointSize *= 0.93;
            screen.SetFont(smaller);
        }
        // Places are worked out again with the final font, each item starting where the one before
        // ends.
        double next = start;
        for (std::size_t i = 0; i < items.size(); ++i) {
            places[i] = next;
            next += screen.TextWidth(items[i].text);
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        screen.MoveTo({places[i], 11});
        screen.PrintText(items[i].text);
    }
    // WriteValues may have left a smaller font on the canvas; the caller's font is put back.
    screen.SetFont(font);
}

// A press above or below the plot while a pick is pending ends the pick.
bool PressCancelsPick(const AppState& state, double y) {
    return state.PickAnalysis() && (y < ChartFrame::kPlotTop || y > ChartFrame::kPlotBottom);
}

}  // namespace

// The positions are indexed by slot, and index 0 is unused. Hidden slots are skipped, so there can
// be from none to three items with secondary cycles, or from none to four without. Values are
// always those of the first person.
std::vector<ReadoutItem> ReadoutValueItems(const AppState& state, double x) {
    std::vector<ReadoutItem> items;
    if (state.SecondaryShown()) {
        const double positions[] = {0, 0.5, 3.5, 6};
        const std::string labels[] = {"", SecondaryLetter("P") + "  ", SecondaryLetter("W") + "  ",
                                      " " + SecondaryLetter("M") + "  "};
        for (int slot = 1; slot <= 3; ++slot) {
            if (!state.SlotShown(slot)) continue;
            const double value = SecondaryValue(state, slot, Person::First, x);
            items.push_back({positions[slot], labels[slot] + FormatTwoDecimals(value)});
        }
        return items;
    }
    const double positions[] = {0, 0.5, 3, 5, 7};
    for (int slot = 1; slot <= 4; ++slot) {
        if (!state.SlotShown(slot)) continue;
        const std::string label =
            slot == 4 ? " " + CycleLetters("Iu") + "  " : " " + SlotMarkLetters(state, slot);
        items.push_back({positions[slot],
                         label + FormatTwoDecimals(CycleValue(state, slot, Person::First, x))});
    }
    return items;
}

PickStep PickStepOfPress(const ChartFrame& frame, const ReadoutContext& context, MouseButton button,
                         double x, double y) {
    AppState& state = context.state;
    if (!state.HasChart()) return PickStep::None;
    if (PressCancelsPick(state, y)) return PickStep::Cancel;
    if (button == MouseButton::Left && frame.InPlot(x, y)) {
        // For example, 10000 days lived and x = 3.7 give 10003. Because the cancel test runs
        // first, a cancelling press never changes the stored day.
        state.DayPick.daysLived = static_cast<std::int32_t>(state.FirstDaysLived() + std::floor(x));
    }
    // A left press outside the plot that does not cancel still completes a pending pick, with the
    // day left as it was.
    return context.state.PickPending && button == MouseButton::Left ? PickStep::Complete
                                                                    : PickStep::None;
}

PickStep PressOnChart(Canvas& screen, const ChartFrame& frame, const ReadoutContext& context,
                      MouseButton button, double x, double y) {
    const AppState& state = context.state;
    // A cancelling press draws nothing, not even the erase.
    if (state.HasChart() && !PressCancelsPick(state, y)) {
        screen.SetFont(ChartFontIn(frame));
        EraseReadout(screen, state);
        // A right or middle press erases the readout and writes nothing in its place.
        if (button == MouseButton::Left) {
            screen.SetDrawColour(
                InkOn(state.BackColor,
                      IsToday(context.clock, ClickedDate(state, x)) ? Palette(4) : Palette(0)));
            if (frame.InPlot(x, y)) {
                WriteDateLine(screen, context, x);
                if (state.AmplitudesOn && state.OnePerson()) {
                    screen.SetDrawColour(InkOn(state.BackColor, Palette(1)));
                    WriteValues(screen, ReadoutValueItems(state, x));
                    // Later text in this band expects the default ink, so it is set back after the
                    // values.
                    screen.SetDrawColour(InkOn(state.BackColor, Palette(0)));
                }
            }
        }
        // Reached for every erase, so a readout that was only erased is finished too.
        screen.Finish();
    }
    // The step is computed but not taken here; the caller takes it after the drawing ends.
    return PickStepOfPress(frame, context, button, x, y);
}

PickStep MoveOverChart(Canvas& screen, const ChartFrame& frame, const ReadoutContext& context,
                       double x, double y) {
    const AppState& state = context.state;
    if (!state.HasChart() || !context.state.PickPending) return PickStep::None;
    // Unlike a press, a move ends the pick only above y = -1.7, not above kPlotTop, so the pointer
    // can rise a little above the plot while picking.
    if (state.PickAnalysis() && (y < -1.7 || y > ChartFrame::kPlotBottom)) return PickStep::Cancel;
    screen.SetFont(ChartFontIn(frame));
    EraseReadout(screen, state);
    screen.SetDrawColour(InkOn(
        state.BackColor, IsToday(context.clock, ClickedDate(state, x)) ? Palette(4) : Palette(5)));
    if (frame.InPlot(x, y)) WriteDateLine(screen, context, x);
    screen.Finish();
    // A move never completes a pick; only a left press does.
    return PickStep::None;
}

void TakePickStep(const ReadoutContext& context, PickStep step, double x) {
    switch (step) {
        case PickStep::None:
            break;
        case PickStep::Cancel:
            CancelPendingPick(context.state, context.port);
            break;
        case PickStep::Complete:
            // Only completing uses x; cancelling needs no position.
            CompletePick(context.state, context.port, x);
            break;
    }
}

}  // namespace cyc
