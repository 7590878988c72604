// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <benchmark/benchmark.h>

#include <QPrinter>
#include <QTemporaryDir>

#include "draw/chart_pages_job.h"
#include "draw/month_printing.h"
#include "model/core/calendar_names.h"
#include "model/core/cycle_math.h"
#include "platform/qt_printer_session.h"

namespace cyc {
namespace {

// The whole of a twelve-month print to a PDF file: stepping the months, computing and
// drawing twelve pages, and writing the file.
void PrintTwelveMonthsToPdf(benchmark::State& bench) {
    AppState state;
    state.FirstBirthEntered = true;
    state.ZodiacOn = true;
    state.PrintNote = "Printed by bench on 12-13-2026";
    SetChartMonth(state, 2026, 1);
    const EnglishCalendarNames names;
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("twelve.pdf"));
    for (auto _ : bench) {
        AppState printed = state;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        PaintPrintJob(printer, ChartPagesJob(MonthPages(printed, {12, "", ""}), names, true));
        StepPastPrintedMonths(printed, 12);
        benchmark::DoNotOptimize(printed.ChartStart());
    }
}
BENCHMARK(PrintTwelveMonthsToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cyc
