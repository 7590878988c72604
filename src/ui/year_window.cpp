// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "ui/year_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QColorDialog>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include "draw/view_print_jobs.h"
#include "model/core/date_format.h"
#include "model/core/twips.h"
#include "model/core/view_colours.h"
#include "platform/qt_canvas.h"
#include "platform/qt_clipboard.h"
#include "platform/qt_printer_session.h"
#include "platform/qt_strings.h"
#include "platform/qt_window_behaviour.h"
#include "platform/qt_window_menus.h"
#include "platform/qt_window_placement.h"
#include "ui/export_dialog.h"
#include "ui/picture_view_widget.h"

namespace cyc {
namespace {

constexpr double kDesignWidthTwips = 9975;
constexpr double kDesignHeightTwips = 5715;
constexpr double kMinimumWidthTwips = 5900;
constexpr double kMinimumHeightTwips = 4900;
constexpr double kSnapWidthTwips = 6000;
constexpr double kSnapHeightTwips = 5000;
// Down and to the right of the chart window's corner, so that both title bars show.
constexpr double kOffsetRightTwips = 300;
constexpr double kOffsetDownTwips = 1200;

}  // namespace

YearWindow::YearWindow(AppState& state, const CalendarNames& names, QWidget* chartWindow)
    : QMainWindow(nullptr, Qt::Window), state_(state), names_(names), chartWindow_(chartWindow) {
    setObjectName(QStringLiteral("yearWindow"));
    SetHelpTopic(this, QStringLiteral("year.html"));
    view_ = new PictureViewWidget(QStringLiteral("YearView"), this);
    view_->SetBackground(Qt::white);
    setCentralWidget(view_);
    BuildMenus();
    chooseColour_ = [this](Colour initial) {
        QWidget* parent = chartWindow_ ? chartWindow_.data() : this;
        const QColor chosen = QColorDialog::getColor(ToQColor(initial), parent);
        return chosen.isValid() ? FromQColor(chosen) : initial;
    };
    connect(view_, &PictureViewWidget::resized, this, [this] { DrawYear(); });
    setWindowTitle(ToQString(YearCaption(state_)));
    new MinimumSizeSnap(this, {kMinimumWidthTwips, kMinimumHeightTwips},
                        {kSnapWidthTwips, kSnapHeightTwips});
    // The calendars write up to eight characters in a cell one day wide, 19 pixels at the
    // designed size: a day with two crossings is barely legible there. Where the screen has
    // room the window opens larger, and its text with it.
    const QSize design(TwipsToPx(kDesignWidthTwips), TwipsToPx(kDesignHeightTwips));
    const double scale =
        screen() ? RoomyOpeningScale(screen()->availableGeometry().size(), design) : 1;
    resize(qRound(design.width() * scale), qRound(design.height() * scale));
    openedLarger_ = scale > 1;
}

YearWindow::~YearWindow() = default;

int YearWindow::TwipsToPx(double twips) const {
    return TwipsToPixels(twips, logicalDpiX());
}

namespace {

using YearMenuEntry = WindowMenuEntry<YearAction>;

constexpr YearAction kOnMenuBar = YearAction::Count;

constexpr std::array<YearMenuEntry, static_cast<std::size_t>(YearAction::Count)> kYearMenus{{
    {YearAction::YearMenu, kOnMenuBar, true, "yearMenu",
     QT_TRANSLATE_NOOP("cyc::YearWindow", "&Entire Year")},
    {YearAction::ShowMenu, YearAction::YearMenu, true, "showMenu",
     QT_TRANSLATE_NOOP("cyc::YearWindow", "&Show")},
    {YearAction::Charts, YearAction::ShowMenu, false, "chartsAction",
     QT_TRANSLATE_NOOP("cyc::YearWindow", "C&harts")},
    {YearAction::Calendars, YearAction::ShowMenu, false, "calendarsAction",
     QT_TRANSLATE_NOOP("cyc::YearWindow", "&Calendar")},
    {YearAction::PrintMenu, YearAction::YearMenu, true, "printMenu",
     QT_TRANSLATE_NOOP("cyc::YearWindow", "&Print")},
    {YearAction::Print, YearAction::PrintMenu, false, "printAction",
     QT_TRANSLATE_NOOP("cyc::YearWindow", "&Print")},
    {YearAction::Copy, YearAction::PrintMenu, false, "copyAction",
     QT_TRANSLATE_NOOP("cyc::YearWindow", "&Copy")},
    {YearAction::Export, YearAction::YearMenu, false, "exportAction",
     QT_TRANSLATE_NOOP("cyc::YearWindow", "Expor&t...")},
    {YearAction::Exit, YearAction::YearMenu, false, "exitAction",
     QT_TRANSLATE_NOOP("cyc::YearWindow", "E&xit")},
    {YearAction::ViewMenu, kOnMenuBar, true, "viewMenu",
     QT_TRANSLATE_NOOP("cyc::YearWindow", "&View")},
    {YearAction::Background, YearAction::ViewMenu, false, "backgroundAction",
     QT_TRANSLATE_NOOP("cyc::YearWindow", "&Background")},
}};

}  // namespace

void YearWindow::BuildMenus() {
    const auto built = BuildWindowMenus(*menuBar(), kYearMenus, "cyc::YearWindow");
    actions_ = built.actions;
    QAction* charts = Action(YearAction::Charts);
    QAction* calendar = Action(YearAction::Calendars);
    charts->setCheckable(true);
    calendar->setCheckable(true);
    charts->setChecked(true);
    QAction* printYear = Action(YearAction::Print);
    QAction* copy = Action(YearAction::Copy);
    QAction* exportFile = Action(YearAction::Export);
    QAction* exit = Action(YearAction::Exit);
    QAction* background = Action(YearAction::Background);

    connect(charts, &QAction::triggered, this, [=, this] { ClickMode(charts, calendar); });
    connect(calendar, &QAction::triggered, this, [=, this] { ClickMode(calendar, charts); });
    connect(printYear, &QAction::triggered, this, [this] {
        if (printer_ && state_.HasChart()) printer_->Print(YearPageJob(state_, names_, Mode()));
    });
    connect(copy, &QAction::triggered, this, [this] { CopyPictureToClipboard(FreshPicture()); });
    connect(exportFile, &QAction::triggered, this, [this] {
        if (!exporter_ || !state_.HasChart()) return;
        ExportSource source;
        source.what = tr("year");
        source.baseName =
            QString::fromStdString("cyclarium-year-" + FormatPadded(state_.ChartMonth.Year, 4));
        source.windowSize = view_->size();
        source.draw = [this, mode = Mode()](Canvas& canvas) {
            cyc::DrawYear(canvas, ComputeYearFigures(state_), state_, names_, mode,
                          Surface::Picture);
        };
        exporter_(std::move(source));
    });
    connect(exit, &QAction::triggered, this, [this] { close(); });
    connect(background, &QAction::triggered, this, [this] { ChooseBackground(); });
}

const QImage& YearWindow::Picture() const {
    return view_->Picture();
}

QImage YearWindow::FreshPicture() const {
    // Without a chart the window keeps its last picture, and that is what it shows.
    if (!state_.HasChart() || view_->width() <= 0 || view_->height() <= 0) return Picture();
    const YearFigures figures = ComputeYearFigures(state_);
    QImage picture = view_->NewPicture();
    {
        QtCanvas canvas(&picture, view_->width(), view_->height());
        cyc::DrawYear(canvas, figures, state_, names_, Mode(), Surface::Window);
    }
    return picture;
}

// Each mode item toggles its own mark; the charts item alone decides what is drawn, so
// with both marks off the calendars show.
YearMode YearWindow::Mode() const {
    return Action(YearAction::Charts)->isChecked() ? YearMode::Charts : YearMode::Calendars;
}

void YearWindow::ClickMode(QAction* clicked, QAction* other) {
    if (clicked->isChecked()) other->setChecked(false);
    DrawYear();
}

void YearWindow::ChooseBackground() {
    // The dialog starts on the colour the window shows (a stored 0 shows as white).
    state_.YearBackColor = chooseColour_(YearBackground(state_));
    DrawYear();
}

void YearWindow::Open() {
    if (!isVisible()) {
        // Placed before it appears, so the window does not jump on its first drawing.
        if (!yearPlaced_) PlaceBesideChart();
        show();
        // Once shown its frame is known, which may take it past the screen's bottom.
        KeepInsideScreen(this);
    }
    raise();
    activateWindow();
    DrawYear();
}

void YearWindow::PlaceBesideChart() {
    yearPlaced_ = true;
    if (!chartWindow_) return;
    const QPoint corner =
        chartWindow_->isWindow() ? chartWindow_->pos() : chartWindow_->mapToGlobal(QPoint(0, 0));
    move(corner + QPoint(TwipsToPx(kOffsetRightTwips), TwipsToPx(kOffsetDownTwips)));
    // Enlarged text (a scale factor) must not push it past the screen's bottom, nor the
    // larger opening size past its right edge.
    KeepInsideScreen(this);
    if (openedLarger_) KeepRightEdgeOnScreen(this);
}

void YearWindow::DrawYear() {
    if (!yearPlaced_) PlaceBesideChart();
    setWindowTitle(ToQString(YearCaption(state_)));
    // Without a chart the caption is all that changes; the last picture stays.
    if (!state_.HasChart() || isMinimized() || view_->width() <= 0 || view_->height() <= 0) {
        return;
    }
    const YearFigures figures = ComputeYearFigures(state_);
    QImage picture = view_->NewPicture();
    {
        QtCanvas canvas(&picture, view_->width(), view_->height());
        cyc::DrawYear(canvas, figures, state_, names_, Mode(), Surface::Window);
    }
    view_->SetBackground(ToQColor(figures.background));
    view_->SetPicture(std::move(picture));
}

bool YearWindow::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate) DrawYear();
    return handled;
}

void YearWindow::ResetToDesign() {
    yearPlaced_ = false;
    Action(YearAction::Charts)->setChecked(true);
    Action(YearAction::Calendars)->setChecked(false);
}

void YearWindow::closeEvent(QCloseEvent* event) {
    // Closing unloads the window: the next opening places it anew and starts in charts.
    ResetToDesign();
    event->accept();
}

}  // namespace cyc
