// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "draw/chart_pages_job.h"

#include <memory>

#include "draw/draw_chart.h"
#include "model/core/chart_figures.h"
#include "model/core/date_format.h"

namespace cyc {

PrintJob ChartPagesJob(std::vector<AppState> months, const CalendarNames& names, bool landscape) {
    PrintJob job;
    job.landscape = landscape;
    job.pageCount = static_cast<int>(months.size());
    if (!months.empty()) {
        job.title = "Cyclarium " + FormatMonthYear(months.front().ChartStart(), names);
        if (months.size() > 1)
            job.title += " - " + FormatMonthYear(months.back().ChartStart(), names);
    }
    // A preview paints its pages again whenever it needs them, so the job keeps the months
    // with their figures.
    struct Page {
        AppState month;
        ChartFigures figures;
    };
    auto pages = std::make_shared<std::vector<Page>>();
    for (AppState& month : months) {
        ChartFigures figures = ComputeChartFigures(month);
        pages->push_back({std::move(month), std::move(figures)});
    }
    job.drawPage = [pages = std::shared_ptr<const std::vector<Page>>(pages), &names](Canvas& page,
                                                                                     int index) {
        const Page& shown = (*pages)[static_cast<std::size_t>(index)];
        DrawChart(page, shown.month, shown.figures, names, Surface::Paper);
    };
    return job;
}

}  // namespace cyc
