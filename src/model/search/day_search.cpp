// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/search/day_search.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "model/core/cycle_math.h"
#include "model/core/date_format.h"
#include "model/core/translate.h"

namespace cyc {
namespace {

// Finds coming days for the good, bad and similar day searches, and formats their list. FindDays
// picks a test for the kind and hands it to Scan. Scan walks offsets from FirstSearchOffset up to
// LastSearchOffsetFrom(ChartStart), lists at most kMaxFoundDays hits and jumps SkipAfterFound days
// past each one. Every test reads the first person's cycles in slots 1 to 3. BadDayTest keeps the
// next day's values between calls, which pays off only when offsets come one after another, as
// Scan gives them. The text, title and colour helpers serve the list window, and ShowFoundMonth
// moves the chart to a listed day.
constexpr double kGoodLevel = 0.7;
constexpr double kBadLevel = -0.8;
constexpr double kSimilarBand = 0.2;

// Slots 1 to 3 at index 1 to 3, like the per-slot arrays of the state.
using SlotValues = std::array<double, 4>;

// Gives -1, 0 or +1. A value of exactly zero has its own sign, so a slot that touches the axis
// differs from both sides.
int Sign(double v) {
    return (v > 0) - (v < 0);
}

// Index 0 stays zero. Slots 1 to 3 are filled from CycleValue for the day `offset` days after
// ChartStart.
SlotValues ValuesAt(const AppState& state, int offset) {
    SlotValues y{};
    for (int slot = 1; slot <= 3; ++slot) {
        y[static_cast<std::size_t>(slot)] = CycleValue(state, slot, Person::First, offset);
    }
    return y;
}

// The comparison is strict, so a slot at exactly 0.7 keeps a day from being good.
bool AllAbove(const SlotValues& y, double level) {
    return y[1] > level && y[2] > level && y[3] > level;
}

bool AllBelow(const SlotValues& y, double level) {
    return y[1] < level && y[2] < level && y[3] < level;
}

// Counts the slots, 0 to 3, whose sign differs between the two days.
int SignChanges(const SlotValues& today, const SlotValues& tomorrow) {
    int changes = 0;
    for (std::size_t slot = 1; slot <= 3; ++slot) {
        if (Sign(today[slot]) != Sign(tomorrow[slot])) ++changes;
    }
    return changes;
}

// The bad test needs each day's values and the next day's. Walking one day at a time, the
// next day's values become today's, so each day costs three sines instead of six.
class BadDayTest {
  public:
    explicit BadDayTest(const AppState& state) : state_(state) {}

    bool operator()(int offset) {
        // next_ is reused only when this call asks for the day after the previous call. On the
        // first call nextOffset_ is -1, so the values are computed. After a hit at offset 10, Scan
        // asks for 14, which is not 11, so those values are computed afresh too.
        const SlotValues today = offset == nextOffset_ ? next_ : ValuesAt(state_, offset);
        next_ = ValuesAt(state_, offset + 1);
        nextOffset_ = offset + 1;
        // Two slots crossing the axis together make a bad day however mild the values:
        // that is the point of the test, so it does not look at the levels at all.
        return AllBelow(today, kBadLevel) || SignChanges(today, next_) >= 2;
    }

  private:
    const AppState& state_;
    SlotValues next_{};
    int nextOffset_ = -1;
};

class SimilarDayTest {
  public:
    // Keeps the shown slots in slot order. With none shown, count_ stays 0, both loops below do
    // nothing, and every day passes.
    explicit SimilarDayTest(const AppState& state) : state_(state) {
        for (int slot = 1; slot <= 3; ++slot) {
            if (state.SlotShown(slot)) compared_[count_++] = slot;
        }
    }

    bool operator()(int offset) const {
        const DayPickRecord& pick = state_.DayPick;
        // Values first: they rule out most days, and a slope is only worth its cosine for a
        // day whose values all fit.
        for (int i = 0; i < count_; ++i) {
            const int slot = compared_[static_cast<std::size_t>(i)];
            const double reference = pick.values[static_cast<std::size_t>(slot)];
            const double y = PlottedValue(state_, slot, Person::First, offset);
            // The band is open: for a reference of 0.5, values strictly between 0.3 and 0.7 fit.
            // The negated form also rejects a value that compares false both ways.
            if (!(reference - kSimilarBand < y && y < reference + kSimilarBand)) return false;
        }
        for (int i = 0; i < count_; ++i) {
            const int slot = compared_[static_cast<std::size_t>(i)];
            const double slope = CycleSlope(state_, slot, Person::First, offset);
            // Only the signs are compared, so a zero slope matches only a zero slope.
            if (Sign(slope) != Sign(pick.slopes[static_cast<std::size_t>(slot)])) return false;
        }
        return true;
    }

  private:
    const AppState& state_;
    std::array<int, 3> compared_{};
    int count_ = 0;
};

}  // namespace

// A start later than the last day of kLatestYear gives a negative limit, so Scan tests no day at
// all. A start ten days before that last day gives 10.
int LastSearchOffsetFrom(Date start) {
    return std::min(kLastSearchOffset, MakeDate(kLatestYear, 12, 31) - start);
}

namespace {

// A hit lists the day and moves `skip` days on; a miss moves one day on. The walk stops once the
// list is full. Example for good days: a hit at offset 3 means offset 11 is tested next, and 4 to
// 10 are never looked at.
template <typename Test>
std::vector<FoundDay> Scan(const AppState& state, SearchKind kind, Test&& passes) {
    std::vector<FoundDay> found;
    found.reserve(kMaxFoundDays);
    const int skip = SkipAfterFound(kind);
    const int last = LastSearchOffsetFrom(state.ChartStart());
    for (int offset = FirstSearchOffset(kind);
         offset <= last && found.size() < std::size_t{kMaxFoundDays};) {
        if (passes(offset)) {
            found.push_back({state.ChartStart() + offset, offset});
            offset += skip;
        } else {
            ++offset;
        }
    }
    return found;
}

}  // namespace

std::optional<SearchKind> SearchKindOf(DayAnalysis analysis) {
    switch (analysis) {
        case DayAnalysis::GoodDays:
            return SearchKind::Good;
        case DayAnalysis::BadDays:
            return SearchKind::Bad;
        case DayAnalysis::SimilarDays:
            return SearchKind::Similar;
        case DayAnalysis::None:
        case DayAnalysis::Interpretation:
            break;
    }
    return std::nullopt;
}

int FirstSearchOffset(SearchKind kind) {
    return kind == SearchKind::Similar ? 30 : 0;
}

int SkipAfterFound(SearchKind kind) {
    switch (kind) {
        case SearchKind::Good:
            return 8;
        case SearchKind::Bad:
            return 4;
        case SearchKind::Similar:
            return 5;
    }
    // Reached only by a value outside the enum's three kinds.
    return 1;
}

// Each call builds a new test, so BadDayTest's kept values never carry over from one search to the
// next.
std::vector<FoundDay> FindDays(const AppState& state, SearchKind kind) {
    switch (kind) {
        case SearchKind::Good:
            return Scan(state, kind, [&state](int offset) {
                return AllAbove(ValuesAt(state, offset), kGoodLevel);
            });
        case SearchKind::Bad:
            return Scan(state, kind, BadDayTest(state));
        case SearchKind::Similar:
            return Scan(state, kind, SimilarDayTest(state));
    }
    return {};
}

std::string FoundDayText(Date date, const CalendarNames& names) {
    const CivilDate civil = CivilFromDate(date);
    // There are two blanks after the month and two after the comma, where PickedDateText uses one
    // of each.
    return names.MonthName(civil.month) + "  " + FormatPadded(civil.day, 2) + ",  " +
           FormatPadded(civil.year, 4);
}

std::string PickedDateText(Date date, const CalendarNames& names) {
    const CivilDate civil = CivilFromDate(date);
    return names.MonthName(civil.month) + " " + FormatPadded(civil.day, 2) + ", " +
           FormatPadded(civil.year, 4) + " ";
}

std::string SearchTitle(SearchKind kind, Date pickedDate, const CalendarNames& names) {
    switch (kind) {
        case SearchKind::Good:
            return Translate("Message", "Good Days");
        case SearchKind::Bad:
            return Translate("Message", "Bad Days");
        case SearchKind::Similar:
            return FillIn(Translate("Message", "Days Similar to %1"),
                          PickedDateText(pickedDate, names));
    }
    return {};
}

Colour SearchListColour(SearchKind kind) {
    switch (kind) {
        case SearchKind::Good:
            return Palette(1);
        case SearchKind::Bad:
            return Palette(4);
        case SearchKind::Similar:
            return Palette(5);
    }
    return Palette(0);
}

// Only the year and the month reach SetChartMonth; the day within the month is dropped.
void ShowFoundMonth(AppState& state, Date date) {
    const CivilDate civil = CivilFromDate(date);
    SetChartMonth(state, civil.year, civil.month);
}

}  // namespace cyc
