// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>

#include "draw/draw_calendar.h"
#include "model/calendar/calendar_state.h"
#include "model/calendar/moon_places.h"
#include "model/core/app_state.h"
#include "model/core/calendar_names.h"
#include "model/core/clock.h"

class QAction;
class QFont;
class QLabel;
class QLineEdit;
class QScrollBar;
class QTimer;

namespace cyc {

// The calendar window's menus and menu items, in display order.
enum class CalendarAction {
    CalendarMenu,
    EntireYear,
    PrintMenu,
    PrintLarge,
    PrintPicture,
    Copy,
    Export,
    Exit,
    ViewMenu,
    Background,
    ShowMenu,
    MoonPhases,
    Count
};

class PictureViewWidget;
class PrinterSession;
struct ExportSource;

// The month calendar: one month as a 6 x 7 grid with the chart's risky-day marks,
// the moon phase of a pressed day, and month and year choosers while no chart exists.
//
// The window is a top-level window of its own, owned by whoever creates it (the chart
// window keeps one and calls Open() again after it has been closed). `chartWindow` is where
// the calendar first places itself (its lower right corner meets the chart window's) and
// the parent of the colour dialog; it may be null.
//
// The calendar's fields (shown month, grid, placement flag, the moon animation's next
// picture) must survive the window being closed and even a new window object, so by default
// they are the process-wide ones of ProcessFields(); a caller may pass its own.
class CalendarWindow final : public QMainWindow {
    Q_OBJECT
  public:
    CalendarWindow(AppState& state, const Clock& clock, const CalendarNames& names,
                   QWidget* chartWindow, CalendarState* fields = nullptr);
    ~CalendarWindow() override;

    // Shows the window, or brings an open one to the front, and draws it.
    void Open();
    // Without a chart, the next drawing shows the current month again; an open window
    // redraws at once.
    void StartAtToday();
    // Draws the calendar anew from the state; the window does so itself on activation,
    // clicks, resizing, a chooser change and a new background.
    void Redraw();
    // The session's printer, which Print uses; without one the Print items do nothing.
    void SetPrinter(PrinterSession* printer) { printer_ = printer; }
    // What opens the export dialog for this window's picture; without one Export does
    // nothing.
    void SetExporter(std::function<void(ExportSource)> exporter) {
        exporter_ = std::move(exporter);
    }

    CalendarState& Fields() { return fields_; }
    // A menu item; for a menu, the action that opens it.
    QAction* Action(CalendarAction action) const {
        return actions_[static_cast<std::size_t>(action)];
    }
    PictureViewWidget* View() const { return view_; }
    // The month and year choosers, shown while no chart exists, and the boxes showing
    // their values.
    QScrollBar* MonthBar() const { return monthScroll_; }
    QScrollBar* YearBar() const { return yearScroll_; }
    QLineEdit* MonthBox() const { return monthText_; }
    QLineEdit* YearBox() const { return yearText_; }
    // What turns the window icon through the moon's phases while they are shown.
    QTimer* MoonTimer() const { return timer_; }
    // The moon phase picture `index` (0 .. kMoonPictureCount - 1) shown over a pressed day.
    QLabel* MoonPicture(int index) const { return moons_[static_cast<std::size_t>(index)]; }

    // Asks for a background colour preset to the given one; returns the chosen colour, or
    // the preset when the user cancels. By default the standard colour dialog.
    void SetColourChooser(std::function<Colour(Colour)> choose) {
        chooseColour_ = std::move(choose);
    }

    // The calendar fields every window uses unless it was given its own.
    static CalendarState& ProcessFields();

  signals:
    // The window was closed (by Exit or its close box); the chart window unchecks Calendar.
    void closed();
    // Entire year was chosen while a chart exists; the chart window opens the year view.
    void entireYearRequested();

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildMenus();
    void BuildChoosers();
    void BuildMoonPictures();
    void PlaceBesideChart();
    void PlaceChoosers(bool visible, const QFont& font);
    void ChooseBackground();
    void ChooseWeekStart(WeekStart start);
    void ToggleLunarPhase(bool on);
    void AnimateIcon();
    void HideMoonPictures();
    void OnPressed(QPointF position);
    void OnReleased();
    void OnScrollChanged(QScrollBar* bar, QLineEdit* text, std::int16_t& field, int value);
    void KeepTextAtScrollValue(QLineEdit* text, const QScrollBar* bar);
    double UnitWidth() const;
    double UnitHeight() const;
    int TwipsToPx(double twips) const;

    AppState& state_;
    const Clock& clock_;
    const CalendarNames& names_;
    QPointer<QWidget> chart_;
    CalendarState& fields_;
    std::function<Colour(Colour)> chooseColour_;

    PictureViewWidget* view_ = nullptr;
    QScrollBar* monthScroll_ = nullptr;
    QScrollBar* yearScroll_ = nullptr;
    QLineEdit* monthText_ = nullptr;
    QLineEdit* yearText_ = nullptr;
    QTimer* timer_ = nullptr;
    std::array<QLabel*, kMoonPictureCount> moons_{};
    std::array<QAction*, static_cast<std::size_t>(CalendarAction::Count)> actions_{};
    QAction* entireYear_ = nullptr;
    QAction* moon_ = nullptr;
    PrinterSession* printer_ = nullptr;
    std::function<void(ExportSource)> exporter_;
};

}  // namespace cyc
