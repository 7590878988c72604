// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "print/view_print_jobs.h"

#include <algorithm>
#include <memory>

#include "core/date_format.h"
#include "help/reader_text.h"
#include "print/calendar_page.h"

namespace cyc {
namespace {

// The reader's text sits 400 twips from the page's left edge; one unit is 1/96 inch.
constexpr double kReaderLeft = 400.0 * 96 / 1440;
// Each reader line copies this spec and changes only its underline flag, so every line shares one
// face and size.
const FontSpec kReaderPaperFont{"", 10};

}  // namespace

// The calendar and state are copied into the job, so later changes by the caller do not alter the
// printout; clock and names are held by reference and must outlive the job.
PrintJob CalendarPageJob(const CalendarState& calendar, const AppState& state, const Clock& clock,
                         const CalendarNames& names) {
    PrintJob job;
    job.title = "Cyclarium calendar";
    job.landscape = state.PrintLandscape;
    struct Kept {
        CalendarState calendar;
        AppState state;
    };
    // One const copy is shared by every copy of the drawing function, however often the job is
    // copied.
    auto kept = std::make_shared<const Kept>(Kept{calendar, state});
    job.drawPage = [kept, &clock, &names](Canvas& page, int) {
        // Choosing the shown month writes into both; every painting starts from the same.
        CalendarState fields = kept->calendar;
        AppState shown = kept->state;
        DrawCalendarPage(page, fields, shown, clock, names);
    };
    return job;
}

// The state is copied into the job as in the calendar job; names is held by reference and must
// outlive it, while mode is copied.
PrintJob YearPageJob(const AppState& state, const CalendarNames& names, YearMode mode) {
    PrintJob job;
    job.title = "Cyclarium " + YearCaption(state);
    job.landscape = state.PrintLandscape;
    auto kept = std::make_shared<const AppState>(state);
    job.drawPage = [kept, &names, mode](Canvas& page, int) {
        // Each painting starts from a fresh copy, leaving the kept state as it was.
        AppState shown = *kept;
        DrawYear(page, shown, names, mode, YearSurface::Paper);
    };
    return job;
}

// A line height of zero or less puts all reader lines on one page; otherwise the count is rounded
// down and kept at least 1. For example, height 1056 with line height 16 gives 66, and height 10
// with line height 16 gives 1.
int ReaderLinesPerPage(double pageHeight, double lineHeight) {
    if (lineHeight <= 0) return kReaderLineCount;
    return std::max(1, static_cast<int>(pageHeight / lineHeight));
}

PrintJob ReaderTextJob() {
    PrintJob job;
    job.title = "About Biorhythms";
    // Text reads best upright, whatever the last job chose.
    job.landscape = false;
    // Scale and font are set before measuring, so page counting and drawing arrive at the same
    // lines per page.
    auto linesPerPage = [](Canvas& page) {
        page.SetScale(0, 0, page.DeviceWidth(), page.DeviceHeight());
        page.SetFont(kReaderPaperFont);
        return ReaderLinesPerPage(page.DeviceHeight(), page.TextHeight());
    };
    job.countPages = [linesPerPage](Canvas& page) {
        const int perPage = linesPerPage(page);
        // Rounds up: with 130 lines and 66 per page, (130 + 65) / 66 gives 2 pages.
        return (kReaderLineCount + perPage - 1) / perPage;
    };
    job.drawPage = [linesPerPage](Canvas& page, int index) {
        const int perPage = linesPerPage(page);
        page.SetDrawColour(Palette(0));
        page.MoveTo({kReaderLeft, 0});
        const int first = index * perPage;
        const int last = std::min(kReaderLineCount, first + perPage);
        for (int line = first; line < last; ++line) {
            FontSpec font = kReaderPaperFont;
            font.underline = IsReaderTitleLine(line);
            page.SetFont(font);
            // Each line returns to the left margin at the current vertical position.
            page.MoveTo({kReaderLeft, page.Position().y});
            page.PrintText(ReaderLine(line));
        }
    };
    return job;
}

}  // namespace cyc
