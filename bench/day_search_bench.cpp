#include <benchmark/benchmark.h>

#include "analysis/day_search.h"
#include "core/cycle_math.h"

namespace cyc {
namespace {

// The default first person and a chart month well after the birth, as the searches meet it.
AppState SearchState(SearchKind kind) {
    AppState state;
    state.FirstBirthDate = MakeDate(1964, 11, 18);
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

// A search that finds nothing tests every day of the range: the slowest case there is.
void FindDaysNothingMatches(benchmark::State& bench) {
    AppState state = SearchState(SearchKind::Similar);
    state.DayPick.values[1] = 5;  // no cycle ever reaches it
    for (auto _ : bench) {
        const std::vector<FoundDay> days = FindDays(state, SearchKind::Similar);
        benchmark::DoNotOptimize(days.data());
    }
}

BENCHMARK(FindDaysOfKind)
    ->ArgName("kind")
    ->Arg(static_cast<int>(SearchKind::Good))
    ->Arg(static_cast<int>(SearchKind::Bad))
    ->Arg(static_cast<int>(SearchKind::Similar))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(FindDaysNothingMatches)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cyc
