// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "draw/view_print_jobs.h"

#include <algorithm>
#include <memory>

#include "draw/draw_calendar.h"
#include "draw/reader_text.h"
#include "model/core/date_format.h"
#include "model/core/translate.h"

namespace cyc {
namespace {

// The reader's text sits 400 twips from the page's left edge; one unit is 1/96 inch.
constexpr double kReaderLeft = 400.0 * 96 / 1440;
// Every reader line is set and measured in this 10-point font; title lines only add an underline,
// so the line height is the same for counting and drawing.
const FontSpec kReaderPaperFont{"", 10};

}  // namespace

// The figures are computed once, here, from the calendar and state as they stand when the job is
// made; the shared pointer lets every copy of the draw function use that one result.
PrintJob CalendarPageJob(const CalendarState& calendar, const AppState& state, const Clock& clock,
                         const CalendarNames& names) {
    PrintJob job;
    job.title = Translate("Chart", "Cyclarium calendar");
    job.landscape = state.PrintLandscape;
    // A preview paints its page again whenever it needs it; the figures stay as computed.
    auto figures = std::make_shared<const CalendarFigures>(
        ComputeCalendarFigures(calendar, state, clock, names));
    // The page index is not read, so any page asked for is the same calendar.
    job.drawPage = [figures](Canvas& page, int) { DrawCalendar(page, *figures, Surface::Paper); };
    return job;
}

PrintJob YearPageJob(const AppState& state, const CalendarNames& names, YearMode mode) {
    PrintJob job;
    job.title = "Cyclarium " + YearCaption(state);
    job.landscape = state.PrintLandscape;
    struct Kept {
        AppState state;
        YearFigures figures;
    };
    // The state is copied beside its figures, so a later change to the chart does not alter the
    // page; names is held by reference and must outlive the job.
    auto kept = std::make_shared<const Kept>(Kept{state, ComputeYearFigures(state)});
    job.drawPage = [kept, &names, mode](Canvas& page, int) {
        DrawYear(page, kept->figures, kept->state, names, mode, Surface::Paper);
    };
    return job;
}

int ReaderLinesPerPage(double pageHeight, double lineHeight) {
    if (lineHeight <= 0) return kReaderLineCount;
    // A line height of zero or less puts the whole text on one page; otherwise the count is
    // truncated and never below one: 1000 high at 16 a line gives 62, and 10 high gives 1.
    return std::max(1, static_cast<int>(pageHeight / lineHeight));
}

PrintJob ReaderTextJob() {
    PrintJob job;
    job.title = Translate("Chart", "About Biorhythms");
    // Text reads best upright, whatever the last job chose.
    job.landscape = false;
    // Shared by countPages and drawPage so both measure in device units with the same font and
    // agree on where each page breaks.
    auto linesPerPage = [](Canvas& page) {
        page.SetScale(0, 0, page.DeviceWidth(), page.DeviceHeight());
        page.SetFont(kReaderPaperFont);
        return ReaderLinesPerPage(page.DeviceHeight(), page.TextHeight());
    };
    job.countPages = [linesPerPage](Canvas& page) {
        const int perPage = linesPerPage(page);
        // Rounds up: a text of 130 lines at 62 a page makes 3 pages.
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
            page.MoveTo({kReaderLeft, page.Position().y});
            page.PrintText(ReaderLineText(line));
        }
    };
    return job;
}

}  // namespace cyc
