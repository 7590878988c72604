// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>

#include "draw/draw_year.h"
#include "model/core/app_state.h"
#include "model/core/calendar_names.h"

class QAction;

namespace cyc {

// The year window's menus and menu items, in display order.
enum class YearAction {
    YearMenu,
    ShowMenu,
    Charts,
    Calendars,
    PrintMenu,
    Print,
    Copy,
    Export,
    Exit,
    ViewMenu,
    Background,
    Count
};

class PictureViewWidget;
class PrinterSession;
struct ExportSource;

// The entire-year window: twelve small charts or twelve small calendars of the
// chart's year for the first person. It is a top-level window of its own (no Qt parent),
// placed relative to the chart window on its first drawing after each opening; whoever
// creates it owns it.
class YearWindow final : public QMainWindow {
    Q_OBJECT
  public:
    YearWindow(AppState& state, const CalendarNames& names, QWidget* chartWindow);
    ~YearWindow() override;

    // Loads the window if it is closed, draws it and brings it to the front.
    void Open();
    // Runs a full drawing: placement, caption and, with a chart, the picture.
    void DrawYear();
    // The session's printer, which Print uses; without one the Print items do nothing.
    void SetPrinter(PrinterSession* printer) { printer_ = printer; }
    // What opens the export dialog for this window's picture; without one Export does
    // nothing.
    void SetExporter(std::function<void(ExportSource)> exporter) {
        exporter_ = std::move(exporter);
    }

    YearMode Mode() const;
    bool YearPlaced() const { return yearPlaced_; }
    // A menu item; for a menu, the action that opens it.
    QAction* Action(YearAction action) const { return actions_[static_cast<std::size_t>(action)]; }
    // The kept picture: what the window shows.
    const QImage& Picture() const;
    // What the window shows drawn afresh, as Copy gives it.
    QImage FreshPicture() const;
    // What picks a colour for the background; tests replace the colour dialog.
    void SetColourChooser(std::function<Colour(Colour)> choose) {
        chooseColour_ = std::move(choose);
    }

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildMenus();
    void ClickMode(QAction* clicked, QAction* other);
    void ChooseBackground();
    void PlaceBesideChart();
    void ResetToDesign();
    int TwipsToPx(double twips) const;

    AppState& state_;
    const CalendarNames& names_;
    QPointer<QWidget> chartWindow_;
    PictureViewWidget* view_ = nullptr;
    std::array<QAction*, static_cast<std::size_t>(YearAction::Count)> actions_{};
    std::function<Colour(Colour)> chooseColour_;
    bool yearPlaced_ = false;
    // Opened larger than designed, on a screen with room for it.
    bool openedLarger_ = false;
    PrinterSession* printer_ = nullptr;
    std::function<void(ExportSource)> exporter_;
};

}  // namespace cyc
