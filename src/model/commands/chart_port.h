// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>

#include "model/book/book_mode.h"
#include "model/commands/date_steps.h"
#include "model/commands/style_target.h"
#include "model/core/colour.h"
#include "model/core/dialog_port.h"

namespace cyc {

// Windows the chart window opens on behalf of its commands.
enum class ChartWindowId {
    AdjustCycles,
    About,
    Reader,
    Help,  // the help viewer
    PrintMonths,
    Calendar,
    EntireYear,
    DayList,  // the good, bad or similar days of the day analysis
    Interpretation,
    DaysAhead,  // the risky days ahead
    Reminders,  // the tray and reminder options
    Export,     // pictures, the risky days and the values to files
};

enum class PointerShape { Arrow, Crosshair, SizeAll };

// What becomes of the window's picture: a printed page or the clipboard's image.
enum class PictureUse { Print, Copy };

// What the chart window's commands need from the outside world. The chart window
// implements it with Qt; tests use a fake that records what was asked.
class ChartPort : public DialogPort {
  public:
    virtual void OpenWindow(ChartWindowId window) = 0;
    // The birth date book, opened for `mode`.
    virtual void OpenDateBook(BookMode mode) = 0;
    // The date dialog of the person mode, starting `run`.
    virtual void OpenDateDialog(const DateRun& run) = 0;
    // The style dialog for `target`.
    virtual void OpenStyleDialog(StyleTarget target) = 0;
    // An open calendar goes back to the current month (the chart was cleared).
    virtual void CalendarToToday() = 0;
    // The standard colour dialog, started on `initial`; `initial` again after Cancel.
    virtual Colour ChooseColour(Colour initial) = 0;
    virtual void SetPointer(PointerShape shape) = 0;
    // While a day list or an interpretation is open the chart window takes no input.
    virtual void SetChartEnabled(bool enabled) = 0;
    // A message box with Yes and No buttons; true for Yes.
    virtual bool AskYesNo(const std::string& title, const std::string& text) = 0;
    // The printer set-up dialog; returns whether pages are now landscape (Cancel keeps the
    // orientation chosen before).
    virtual bool SetUpPrinter() = 0;
    // The window's picture, drawn without its frames and toolbar, printed or copied.
    virtual void UseChartPicture(PictureUse use) = 0;
    // Runs the closing sequence and ends the program.
    virtual void CloseProgram() = 0;
};

}  // namespace cyc
