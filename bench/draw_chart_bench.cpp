// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <benchmark/benchmark.h>

#include <QImage>

#include "bench_state.h"
#include "draw/draw_chart.h"
#include "model/core/calendar_names.h"
#include "platform/qt_canvas.h"

namespace cyc {
namespace {

// A full redraw of the chart window's picture, as every refresh does it.
void DrawChartOnWindowImage(benchmark::State& bench) {
    // The width and height in pixels and the person count (1 or 2) come from the Args rows below.
    const int width = static_cast<int>(bench.range(0));
    const int height = static_cast<int>(bench.range(1));
    AppState state = bench::ChartState(static_cast<int>(bench.range(2)));
    const EnglishCalendarNames names;
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : bench) {
        // The canvas is built and finished inside the loop, so each timing includes its set-up;
        // the image is allocated once, outside the timing.
        QtCanvas canvas(&picture, width, height);
        DrawChart(canvas, state, names, Surface::Window);
        canvas.Finish();
        benchmark::DoNotOptimize(picture.constBits());
    }
}

// Four rows of size and person count, each repeated five times, and only the aggregates across the
// repetitions are reported.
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
