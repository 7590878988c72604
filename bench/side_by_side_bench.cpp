// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <ctime>

#include "bench_state.h"
#include "draw/draw_chart.h"
#include "model/core/calendar_names.h"
#include "naive_chart.h"
#include "platform/qt_canvas.h"

namespace cyc {
namespace {

// Processor time of this thread, so that other work on the machine does not count.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The chart window's redraw against the naive QPainter drawing of the same chart, taken
// turn about in one process on images of the same size and format. `ratio` is the chart's
// time over the naive drawing's: below 1 the program's drawing is the faster.
void ChartRedrawAgainstNaiveDrawing(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const AppState chart = bench::ChartState(1);
    const EnglishCalendarNames names;
    QImage ours(width, height, QImage::Format_ARGB32_Premultiplied);
    QImage naive(width, height, QImage::Format_ARGB32_Premultiplied);
    double oursSeconds = 0;
    double naiveSeconds = 0;
    for (auto _ : state) {
        double start = ThreadSeconds();
        {
            QtCanvas canvas(&ours, width, height);
            DrawChart(canvas, chart, names, Surface::Window);
        }
        oursSeconds += ThreadSeconds() - start;
        start = ThreadSeconds();
        {
            QPainter painter(&naive);
            bench::DrawNaiveChart(painter, width, height);
        }
        naiveSeconds += ThreadSeconds() - start;
        benchmark::DoNotOptimize(ours.constBits());
        benchmark::DoNotOptimize(naive.constBits());
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["chart_ms"] = 1000 * oursSeconds / runs;
    state.counters["naive_ms"] = 1000 * naiveSeconds / runs;
    state.counters["ratio"] = oursSeconds / naiveSeconds;
}
BENCHMARK(ChartRedrawAgainstNaiveDrawing)
    ->ArgNames({"w", "h"})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace cyc
