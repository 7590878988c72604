// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "draw/draw_year.h"

#include "draw/draw_year_parts.h"
#include "draw/fitted_text.h"
#include "draw/look.h"
#include "model/core/date_format.h"
#include "model/core/translate.h"

namespace cyc {

namespace year_parts {

void WriteBornOnLine(Canvas& canvas, const AppState& state, const CalendarNames& names,
                     double nameX) {
    const int hour = state.FirstBirth.Hour;
    canvas.Print({Translate("Chart", "Born on: "),
                  FormatYearMonthDay(state.FirstBirthDate(), names), " ", hour, "h"});
    if (state.NamesFromBook) {
        canvas.MoveTo({nameX, canvas.Position().y});
        canvas.PrintText(state.FirstName);
    }
}

}  // namespace year_parts

FontSpec YearFont() {
    return FontSpec{look::kSerifFace, look::kYearTextPoints};
}

std::string YearCaption(const AppState& state) {
    return FillIn(Translate("Chart", "Year %1"), FormatPadded(state.ChartMonth.Year, 4));
}

void DrawYear(Canvas& canvas, const YearFigures& figures, const AppState& state,
              const CalendarNames& names, YearMode mode, Surface surface) {
    // Without a chart there is no year to show; the window keeps its last picture.
    if (!state.HasChart()) return;
    const bool onPaper = surface == Surface::Paper;
    FontSpec font = YearFont();
    // The year window's inside at its designed size.
    if (surface == Surface::Window) {
        const double scale = WindowTextScale(canvas, 665, 356);
        font.pointSize *= scale;
        // The curves and lines grow with the text.
        canvas.SetPenScale(scale);
    }
    canvas.SetFont(font);
    if (!onPaper) canvas.Clear(figures.background);
    canvas.SetLineStyle(kSolid);
    canvas.SetPenWidth(look::kThinPen);
    if (mode == YearMode::Charts) {
        year_parts::DrawYearCharts(canvas, figures, state, names, onPaper);
    } else {
        year_parts::DrawYearCalendars(canvas, figures, state, names, onPaper);
    }
    canvas.Finish();
}

void DrawYear(Canvas& canvas, const AppState& state, const CalendarNames& names, YearMode mode,
              Surface surface) {
    DrawYear(canvas, ComputeYearFigures(state), state, names, mode, surface);
}

}  // namespace cyc
