// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "draw/draw_chart.h"
#include "draw/print_months.h"
#include "draw/readout.h"
#include "model/commands/chart_commands.h"
#include "model/commands/chart_port.h"
#include "model/core/app_state.h"
#include "model/core/calendar_names.h"
#include "model/core/clock.h"
#include "model/menus/menu_tree.h"
#include "model/menus/menu_view.h"
#include "model/menus/toolbar_layout.h"

class QAction;
class QMenu;

namespace cyc {

class PictureViewWidget;
class AboutDialog;
class AdjustCyclesDialog;
class BirthBookWindow;
class CalendarWindow;
class DayListWindow;
class InterpretationWindow;
class YearWindow;
class HelpWindow;
class ReaderWindow;
class DateDialog;
class StyleDialog;
class MessagePresenter;
class MinimumSizeSnap;
class ToolbarIconWidget;
class PrinterSession;
class PrintMonthsDialog;
class ExportDialog;
struct ExportSource;

// The chart window: the hub of the program. It shows the kept chart picture,
// builds its menus from the menu tree and applies the menu view of the state to them
// after every command, and is the port through which the commands reach dialogs and message boxes.
class ChartWindow final : public QMainWindow, public ChartPort {
    Q_OBJECT
  public:
    ChartWindow(AppState& state, const Clock& clock, const CalendarNames& names,
                std::filesystem::path settingsFile, MessagePresenter& messages,
                QWidget* parent = nullptr);
    ~ChartWindow() override;

    // Clears and redraws the chart, sets the menus; the first run also centres the window
    // and applies the defaults and the settings file. `keepReadout`: when the chart comes
    // out the same as last drawn, what the last press wrote under it stays.
    void RefreshChartWindow(bool keepReadout = false);

    // What the menus and the toolbar show now.
    MenuView Menus() const;
    ChartCommands& Commands() { return commands_; }
    QAction* Action(MenuItem item) const;
    ToolbarIconWidget* Icon(ToolbarIconId id) const;
    PictureViewWidget* View() const { return view_; }
    DateDialog* CurrentDateDialog() const;
    HelpWindow* Help() const { return helpWindow_.get(); }
    CalendarWindow* Calendar() const { return calendarWindow_.get(); }
    YearWindow* Year() const { return yearWindow_.get(); }
    BirthBookWindow* Book() const { return bookWindow_.get(); }
    PrintMonthsDialog* PrintMonths() const { return printMonthsDialog_.get(); }
    DayListWindow* DayList() const { return dayListWindow_.get(); }
    InterpretationWindow* Interpretation() const { return interpretationWindow_.get(); }
    AdjustCyclesDialog* AdjustCycles() const { return adjustDialog_.get(); }
    StyleDialog* Style() const { return styleDialog_.get(); }
    AboutDialog* About() const { return aboutDialog_.get(); }
    ReaderWindow* Reader() const { return readerWindow_.get(); }
    // The export dialog as last opened from this or another window, or null.
    ExportDialog* Export() const;
    // What asks the export dialogs for their files; tests answer it themselves.
    void SetExportFileChooser(
        std::function<QString(QWidget*, const QString&, const QString&)> choose) {
        exportChooser_ = std::move(choose);
    }
    // The session's printer, shared by every window that prints.
    PrinterSession& Printer() const { return *printer_; }
    bool FirstShowDone() const { return firstShowDone_; }
    // What ends the process after the closing sequence; tests replace it.
    void SetQuitHandler(std::function<void()> quit) { quit_ = std::move(quit); }
    // Asked when the window is closed: true hides it and the program runs on (in the tray)
    // until Exit or Quit.
    // Opens a window that lives outside the chart window (the days ahead, the reminders).
    void SetWindowOpener(ChartWindowId window, std::function<void()> open) {
        openers_[window] = std::move(open);
    }
    void SetKeepRunningOnClose(std::function<bool()> keep) {
        keepRunningOnClose_ = std::move(keep);
    }

    // ChartPort
    void RefreshChart() override { RefreshChartWindow(); }
    void OpenWindow(ChartWindowId window) override;
    Colour ChooseColour(Colour initial) override;
    void SetPointer(PointerShape shape) override;
    void SetChartEnabled(bool enabled) override;
    void Beep() override;
    void ShowMessage(const std::string& title, const std::string& text) override;
    bool AskYesNo(const std::string& title, const std::string& text) override;
    bool SetUpPrinter() override;
    void UseChartPicture(PictureUse use) override;
    void CloseProgram() override;

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void OpenDateBook(BookMode mode) override;
    void OpenDateDialog(const DateRun& run) override;
    void OpenStyleDialog(StyleTarget target) override;
    void CalendarToToday() override;
    void OpenCalendar();
    void OpenYear();
    void OpenDayList();
    void OpenInterpretation();
    void BuildMenus();
    void BuildLanguageMenu(QMenu* options);
    void BuildToolbar();
    // A command item of `menu`, as its entry describes it.
    QAction* AddCommand(QMenu& menu, const MenuEntry& entry);
    void SyncMenus();
    void RedrawChart(bool keepReadout = false);
    void PlaceToolbarIcons();
    void CentreOnScreen();
    void OpenPrintMonths();
    // What the chart window offers to export.
    ExportSource ChartExport();
    // The export dialog over `from`, for what `source` offers.
    void OpenExport(QWidget* from, ExportSource source);
    // Prints the months that the Print Months dialog left waiting, as one job.
    // Prints the months of `request` at once and moves the chart past them.
    void PrintRequestedMonths(const PrintRequest& request);
    void PlayClosingWipe();
    // On activation while the chart rests: the window it rests for comes to the front.
    void HandBackToRestingWindow();
    void OnChartPressed(Qt::MouseButton button, QPointF position);
    void OnChartMoved(QPointF position);
    // The chart's frame on the window's inside.
    ChartFrame Frame() const;
    // Draws passing marks on the screen copy of the chart in `frame`; returns what the
    // drawing asked to do once its painter is closed.
    template <typename Draw>
    PickStep DrawOnScreen(const ChartFrame& frame, Draw draw);
    int TwipsToPx(double twips) const;

    AppState& state_;
    const Clock& clock_;
    const CalendarNames& names_;
    MessagePresenter& messages_;
    ChartCommands commands_;
    PictureViewWidget* view_ = nullptr;
    std::array<ToolbarIconWidget*, kToolbarIconCount> icons_{};
    std::array<bool, kToolbarIconCount> iconPressed_{};
    // The action of each menu and menu item, by item.
    std::array<QAction*, kMenuItemCount> actions_{};
    std::unique_ptr<DateDialog> birthDialog_;
    std::unique_ptr<DateDialog> pairDialog_;
    std::unique_ptr<AdjustCyclesDialog> adjustDialog_;
    std::unique_ptr<StyleDialog> styleDialog_;
    std::unique_ptr<AboutDialog> aboutDialog_;
    std::unique_ptr<ReaderWindow> readerWindow_;
    std::unique_ptr<HelpWindow> helpWindow_;
    std::unique_ptr<CalendarWindow> calendarWindow_;
    std::unique_ptr<YearWindow> yearWindow_;
    std::unique_ptr<BirthBookWindow> bookWindow_;
    std::unique_ptr<DayListWindow> dayListWindow_;
    std::unique_ptr<InterpretationWindow> interpretationWindow_;
    std::unique_ptr<PrinterSession> printer_;
    std::unique_ptr<PrintMonthsDialog> printMonthsDialog_;
    // Owned by the window it was opened over, so that it goes with that window.
    QPointer<ExportDialog> exportDialog_;
    std::function<QString(QWidget*, const QString&, const QString&)> exportChooser_;
    std::function<void()> quit_;
    std::function<bool()> keepRunningOnClose_;
    std::map<ChartWindowId, std::function<void()>> openers_;
    MinimumSizeSnap* snap_ = nullptr;
    bool firstShowDone_ = false;
    // The chart as last drawn, before any readout was written on the screen's copy.
    QImage lastChart_;
    bool closing_ = false;
};

}  // namespace cyc
