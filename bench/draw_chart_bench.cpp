// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <benchmark/benchmark.h>

#include <QImage>

#include "canvas/qt_canvas.h"
#include "chart/draw_chart.h"
#include "core/calendar_names.h"
#include "core/cycle_math.h"

namespace cyc {
namespace {

AppState BenchState(int persons) {
    AppState state;
    state.PersonMode = persons == 2 ? Persons::Two : Persons::One;
    state.FirstBirthDate = MakeDate(1964, 11, 18);
    if (persons == 2) {
        state.SecondBirth = {1971, 4, 2, 20};
        state.SecondBirthDate = MakeDate(1971, 4, 2);
        state.RiskyDaysChecked = false;
        state.CompatibilityOn = true;
    }
    state.ZodiacOn = true;
    SetChartMonth(state, 2026, 12);
    return state;
}

// A full redraw of the chart window's picture, as every refresh does it.
void DrawChartOnWindowImage(benchmark::State& bench) {
    const int width = static_cast<int>(bench.range(0));
    const int height = static_cast<int>(bench.range(1));
    AppState state = BenchState(static_cast<int>(bench.range(2)));
    const EnglishCalendarNames names;
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : bench) {
        QtCanvas canvas(&picture, width, height);
        DrawChart(canvas, state, names);
        canvas.Finish();
        benchmark::DoNotOptimize(picture.constBits());
    }
}

BENCHMARK(DrawChartOnWindowImage)
    ->ArgNames({"w", "h", "persons"})
    ->Args({1920, 1080, 1})
    ->Args({1920, 1080, 2})
    ->Args({3840, 2160, 1})
    ->Args({3840, 2160, 2})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace cyc
