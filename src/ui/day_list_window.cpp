// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "ui/day_list_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include "draw/look.h"
#include "model/commands/day_pick.h"
#include "platform/qt_canvas.h"
#include "platform/qt_list_keys.h"
#include "platform/qt_translation.h"
#include "platform/qt_window_behaviour.h"
#include "platform/qt_window_placement.h"

namespace cyc {
namespace {

// Layout in twips of the inside area.
constexpr int kInsideWidth = 3960;
constexpr int kInsideHeight = 1335;
constexpr int kListLeft = 180;
constexpr int kListTop = 180;
constexpr int kListWidth = 2355;
constexpr int kListHeight = 870;
constexpr int kButtonLeft = 2700;
constexpr int kShowTop = 180;
constexpr int kCloseTop = 840;
constexpr int kButtonWidth = 975;
constexpr int kButtonHeight = 315;

// The list sits over the chart's lower left corner, a little out to the left.
constexpr double kRightOfChartTwips = -50;
constexpr double kAboveChartBottomTwips = 200;

}  // namespace

DayListWindow::DayListWindow(AppState& state, ChartPort& port, const CalendarNames& names,
                             QWidget* chartWindow)
    : QDialog(chartWindow, SmallWindowFlags()),
      state_(state),
      port_(port),
      names_(names),
      chart_(chartWindow) {
    setObjectName(QStringLiteral("dayListWindow"));
    SetHelpTopic(this, QStringLiteral("find_days.html"));
    setModal(false);
    KeepFromMinimising(this);

    ApplyClassicDialogLook(this);

    BuildControls();
    setFixedSize(TwipsRect(0, 0, kInsideWidth, kInsideHeight).size());
}

QRect DayListWindow::TwipsRect(int x, int y, int width, int height) const {
    return cyc::TwipsRect(*this, x, y, width, height);
}

void DayListWindow::BuildControls() {
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("daysList"));
    list_->setGeometry(TwipsRect(kListLeft, kListTop, kListWidth, kListHeight));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSortingEnabled(false);
    SelectFirstEntryOnFirstArrow(list_);
    // A double click is the quick way to Show.
    connect(list_, &QListWidget::itemDoubleClicked, this, &DayListWindow::ShowSelectedDay);

    show_ = new QPushButton(tr("&Show"), this);
    show_->setObjectName(QStringLiteral("showButton"));
    show_->setGeometry(TwipsRect(kButtonLeft, kShowTop, kButtonWidth, kButtonHeight));
    show_->setDefault(true);
    connect(show_, &QPushButton::clicked, this, &DayListWindow::ShowSelectedDay);

    close_ = new QPushButton(tr("&Close"), this);
    close_->setObjectName(QStringLiteral("closeButton"));
    close_->setGeometry(TwipsRect(kButtonLeft, kCloseTop, kButtonWidth, kButtonHeight));
    close_->setAutoDefault(false);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);

    setTabOrder(list_, show_);
    setTabOrder(show_, close_);
}

void DayListWindow::Open() {
    if (open_) {
        TakeFocus();
        return;
    }
    const std::optional<SearchKind> kind = SearchKindOf(state_.Analysis);
    if (!kind) {
        // Nothing to search for: give the chart back rather than leave it disabled.
        ReturnToChart(state_, port_);
        return;
    }
    open_ = true;
    found_.clear();
    list_->clear();
    setWindowTitle(TranslatedText("Message", kCalculatingTitle));
    // Placed before showing so it does not appear elsewhere first, and again once shown,
    // when its frame is known.
    PlaceAtOwnerLowerLeft(this, kRightOfChartTwips, kAboveChartBottomTwips);
    show();
    PlaceAtOwnerLowerLeft(this, kRightOfChartTwips, kAboveChartBottomTwips);
    raise();
    activateWindow();

    QPalette colours = list_->palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, ToQColor(look::kBoxBackground));
        colours.setColor(group, QPalette::Text, ToQColor(SearchListColour(*kind)));
    }
    list_->setPalette(colours);

    // Even the slowest search (nothing found, every day of the range tested) takes a few
    // milliseconds (bench: FindDaysNothingMatches), so it runs here without freezing anything.
    found_ = FindDays(state_, *kind);
    for (const FoundDay& day : found_) {
        list_->addItem(QString::fromStdString(FoundDayText(day.date, names_)));
    }
    setWindowTitle(QString::fromStdString(SearchTitle(*kind, state_.DayPick.date, names_)));
    list_->setFocus(Qt::OtherFocusReason);
}

void DayListWindow::TakeFocus() {
    if (!open_) return;
    // The chart cannot be used while the list is open, so a minimised list would leave the
    // user stuck.
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
}

void DayListWindow::ShowSelectedDay() {
    if (!open_) return;
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty()) {
        port_.ShowMessage(windowTitle().toStdString(),
                          found_.empty() ? kNoDayFoundMessage : kShowNeedsADayMessage);
        list_->setFocus(Qt::OtherFocusReason);
        return;
    }
    const auto row = static_cast<std::size_t>(list_->row(selected.front()));
    if (row >= found_.size()) return;
    ShowFoundMonth(state_, found_[row].date);
    // The chart redraws for the new month but keeps resting: the list stays in charge, and
    // the refresh hands it the focus back.
    port_.RefreshChart();
}

void DayListWindow::Finish() {
    open_ = false;
    EndDayAnalysis(state_, port_);
    if (chart_) chart_->activateWindow();
}

bool DayListWindow::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    // The chart rests for as long as the list is open, whatever enabled it meanwhile.
    if (open_ && (event->type() == QEvent::WindowActivate || event->type() == QEvent::FocusIn)) {
        port_.SetChartEnabled(false);
    }
    return handled;
}

void DayListWindow::keyPressEvent(QKeyEvent* event) {
    // Escape is Close, with its return to the month shown before.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void DayListWindow::closeEvent(QCloseEvent* event) {
    // Close and every other way out (the window manager, the program ending) end alike.
    event->accept();
    if (open_) Finish();
}

}  // namespace cyc
