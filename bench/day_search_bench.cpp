// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <benchmark/benchmark.h>

#include "model/core/cycle_math.h"
#include "model/search/day_search.h"

namespace cyc {
namespace {

// The default first person and a chart month well after the birth, as the searches meet it.
AppState SearchState(SearchKind kind) {
    AppState state;
    state.FirstBirthEntered = true;
    SetChartMonth(state, 2026, 12);
    if (kind == SearchKind::Similar) {
        // A moment picked late in a day, all three slots compared (all curves shown).
        const double t = 17.6;
        for (int slot = 1; slot <= 3; ++slot) {
            state.DayPick.values[static_cast<std::size_t>(slot)] =
                PlottedValue(state, slot, Person::First, t);
            state.DayPick.slopes[static_cast<std::size_t>(slot)] =
                CycleSlope(state, slot, Person::First, t);
        }
    }
    return state;
}

// One search as the list window runs it when it opens.
void FindDaysOfKind(benchmark::State& bench) {
    const auto kind = static_cast<SearchKind>(bench.range(0));
    const AppState state = SearchState(kind);
    std::size_t found = 0;
    for (auto _ : bench) {
        const std::vector<FoundDay> days = FindDays(state, kind);
        found = days.size();
        benchmark::DoNotOptimize(days.data());
    }
    bench.counters["found"] = static_cast<double>(found);
}

// The slowest search there is: nothing passes, so every day of the range is tested, and
// every test costs all it can. Cycles so long that they barely move make that happen: the
// cost of a day does not depend on the period.
//  - good: the first cycle stays near zero, never above 0.7;
//  - bad: two cycles never cross the axis, so no day has two crossings, none is all low;
//  - similar: every value stays in its band, but every slope has the other sign, so each
//    day costs three values and three slopes.
AppState NothingMatchesState(SearchKind kind) {
    AppState state = SearchState(kind);
    constexpr double kBarelyMoving = 1e9;
    switch (kind) {
        case SearchKind::Good:
            state.CyclePeriod[1] = kBarelyMoving;
            break;
        case SearchKind::Bad:
            state.CyclePeriod[1] = kBarelyMoving;
            state.CyclePeriod[2] = kBarelyMoving;
            break;
        case SearchKind::Similar:
            for (int slot = 1; slot <= 3; ++slot) {
                const auto i = static_cast<std::size_t>(slot);
                state.CyclePeriod[slot] = kBarelyMoving;
                state.DayPick.values[i] = PlottedValue(state, slot, Person::First, 0);
                state.DayPick.slopes[i] = -CycleSlope(state, slot, Person::First, 0);
            }
            break;
    }
    return state;
}

void FindDaysNothingMatches(benchmark::State& bench) {
    const auto kind = static_cast<SearchKind>(bench.range(0));
    const AppState state = NothingMatchesState(kind);
    std::size_t found = 0;
    for (auto _ : bench) {
        const std::vector<FoundDay> days = FindDays(state, kind);
        found = days.size();
        benchmark::DoNotOptimize(days.data());
    }
    if (found != 0) bench.SkipWithError("a day passed: not the worst case");
}

BENCHMARK(FindDaysOfKind)
    ->ArgName("kind")
    ->Arg(static_cast<int>(SearchKind::Good))
    ->Arg(static_cast<int>(SearchKind::Bad))
    ->Arg(static_cast<int>(SearchKind::Similar))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(FindDaysNothingMatches)
    ->ArgName("kind")
    ->Arg(static_cast<int>(SearchKind::Good))
    ->Arg(static_cast<int>(SearchKind::Bad))
    ->Arg(static_cast<int>(SearchKind::Similar))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cyc
