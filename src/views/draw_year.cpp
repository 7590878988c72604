// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "views/draw_year.h"

#include "canvas/fitted_text.h"
#include "core/date_format.h"
#include "views/draw_year_parts.h"

namespace cyc {

namespace year_parts {

int ShownYear(const AppState& state) {
    return state.ChartMonth.Year;
}

void WriteBornOnLine(Canvas& canvas, const AppState& state, const CalendarNames& names,
                     double nameX) {
    const int hour = state.FirstBirth.Hour;
    canvas.Print({"Born on: ", FormatYearMonthDay(state.FirstBirthDate, names), " ", hour, "h"});
    if (state.NamesFromBook()) {
        canvas.MoveTo({nameX, canvas.Position().y});
        canvas.PrintText(state.FirstName);
    }
}

}  // namespace year_parts

FontSpec YearFont() {
    return FontSpec{"Times New Roman", 8};
}

std::string YearCaption(const AppState& state) {
    return "Year " + FormatPadded(year_parts::ShownYear(state), 4);
}

Colour CheckYearBackColor(AppState& state) {
    constexpr Colour kWhite = 0xFFFFFF;
    if (state.YearBackColor < 0 || state.YearBackColor > kWhite) state.YearBackColor = kWhite;
    // 0 is what the settings hold until a colour is chosen. Taken as black it would hide
    // the black curves and text, so it stands for the window's own white.
    if (state.YearBackColor == 0) return kWhite;
    return state.YearBackColor;
}

void DrawYear(Canvas& canvas, AppState& state, const CalendarNames& names, YearMode mode,
              YearSurface surface) {
    // Without a chart there is no year to show; the window keeps its last picture.
    if (!state.HasChart()) return;
    const bool onPaper = surface == YearSurface::Paper;
    FontSpec font = YearFont();
    // The year window's inside at its designed size.
    if (surface == YearSurface::Window) font.pointSize *= WindowTextScale(canvas, 665, 356);
    canvas.SetFont(font);
    if (!onPaper) canvas.Clear(CheckYearBackColor(state));
    canvas.SetLineStyle(kSolid);
    canvas.SetPenWidth(1);
    if (mode == YearMode::Charts) {
        year_parts::DrawYearCharts(canvas, state, names, onPaper);
    } else {
        year_parts::DrawYearCalendars(canvas, state, names, onPaper);
    }
    canvas.Finish();
}

}  // namespace cyc
