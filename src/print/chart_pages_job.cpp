// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "print/chart_pages_job.h"

#include <memory>

#include "core/chart_figures.h"
#include "core/date_format.h"
#include "print/chart_page.h"

namespace cyc {

PrintJob ChartPagesJob(std::vector<AppState> months, const CalendarNames& names, bool landscape) {
    PrintJob job;
    job.landscape = landscape;
    job.pageCount = static_cast<int>(months.size());
    if (!months.empty()) {
        job.title = "Cyclarium " + FormatMonthYear(months.front().ChartStart, names);
        if (months.size() > 1)
            job.title += " - " + FormatMonthYear(months.back().ChartStart, names);
    }
    // A preview paints its pages again whenever it needs them, so the job keeps the months.
    auto kept = std::make_shared<const std::vector<AppState>>(std::move(months));
    job.drawPage = [kept, &names](Canvas& page, int index) {
        const AppState& month = (*kept)[static_cast<std::size_t>(index)];
        DrawChartPage(page, month, ComputeChartFigures(month), names);
    };
    return job;
}

}  // namespace cyc
