// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "ui/days_ahead_window.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "model/ahead/days_ahead_text.h"
#include "model/core/cycle_math.h"
#include "model/core/date_format.h"
#include "platform/qt_strings.h"
#include "platform/qt_window_behaviour.h"

namespace cyc {

// Builds the span chooser, the note and the five-column day list in one vertical layout. The span
// signal is connected only after every widget exists, so filling the combo cannot call Relist
// while `list_` or `note_` is still null.
DaysAheadWindow::DaysAheadWindow(AppState& state, const Clock& clock, const CalendarNames& names,
                                 ChartPort& port, QWidget* chartWindow)
    : QWidget(chartWindow, Qt::Window), state_(state), clock_(clock), names_(names), port_(port) {
    setObjectName(QStringLiteral("DaysAheadWindow"));
    SetHelpTopic(this, QStringLiteral("days_ahead.html"));
    setWindowTitle(tr("Days Ahead"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* spanLabel = new QLabel(tr("&Risky days of the next"), this);
    span_ = new QComboBox(this);
    span_->setObjectName(QStringLiteral("Span"));
    // Each entry keeps its day count as item data, which Relist reads back with currentData().
    for (const int days : kDaysAheadSpans) span_->addItem(tr("%1 days").arg(days), days);
    spanLabel->setBuddy(span_);
    top->addWidget(spanLabel);
    top->addWidget(span_);
    top->addStretch();
    layout->addLayout(top);

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("Note"));
    note_->setWordWrap(true);
    layout->addWidget(note_);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("Days"));
    list_->setRootIsDecorated(false);
    list_->setAlternatingRowColors(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHeaderLabels(
        {tr("Date"), tr("Weekday"), tr("Person"), tr("Cycles crossing"), tr("Several")});
    list_->setToolTip(tr("Double-click a day to show its month in the chart"));
    layout->addWidget(list_);
    // itemActivated comes from a double click or, depending on the platform, Enter on a row; both
    // show that row's month.
    connect(list_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { ShowMonthOf(item); });
    connect(span_, &QComboBox::currentIndexChanged, this, [this] { Relist(); });
    resize(640, 420);
}

// Relists before showing, so the window never appears with an old list.
void DaysAheadWindow::Open() {
    Relist();
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
    list_->setFocus(Qt::OtherFocusReason);
}

void DaysAheadWindow::Relist() {
    // Today comes from the clock on every call, so a window left open lists again from the new day
    // once it is reactivated.
    const Date today = DateOf(clock_.Now());
    const int days = span_->currentData().toInt();
    if (!state_.FirstBirthEntered) {
        listed_.clear();
        list_->clear();
        note_->setText(tr("Enter a birth date first: Dates > Dates."));
        return;
    }
    // The search works on a copy of the state, so whatever SetBirthDates sets there stays out of
    // `state_` and the chart.
    AppState persons = state_;
    SetBirthDates(persons);
    std::vector<RiskyDayAhead> found = RiskyDaysAhead(persons, today, days);
    // An unchanged list stays as it is, with the row the user is on: coming back to the
    // window must not take away the day about to be double-clicked.
    if (found == listed_ && list_->topLevelItemCount() == static_cast<int>(found.size()) &&
        !found.empty())
        return;
    // indexOfTopLevelItem gives -1 for an item not in the list; the clamp below turns that into
    // row 0. It also brings a row beyond the new end back to the last row: kept 7 with 3 days
    // listed selects row 2.
    const int kept = list_->currentItem() ? list_->indexOfTopLevelItem(list_->currentItem()) : 0;
    list_->clear();
    listed_ = std::move(found);
    const QString from =
        ToQString(names_.WeekdayName(WeekdayOf(today)) + " " + FormatYearMonthDay(today, names_));
    const int listedCount = static_cast<int>(listed_.size());
    // An empty result never takes the early return above, so the note is always rewritten when
    // nothing is found.
    if (persons.TwoPersons()) {
        note_->setText(
            listedCount == 1
                ? tr("From %1: 1 risky day of the two persons.").arg(from)
                : tr("From %1: %2 risky days of the two persons.").arg(from).arg(listedCount));
    } else {
        note_->setText(listedCount == 1 ? tr("From %1: 1 risky day.").arg(from)
                                        : tr("From %1: %2 risky days.").arg(from).arg(listedCount));
    }
    // Column 2 is Person, which only matters when two persons are charted.
    list_->setColumnHidden(2, !persons.TwoPersons());
    for (std::size_t i = 0; i < listed_.size(); ++i) {
        const RiskyDayAhead& day = listed_[i];
        auto* item = new QTreeWidgetItem(list_);
        item->setText(0, ToQString(IsoDate(day.date)));
        item->setText(1, ToQString(names_.WeekdayName(WeekdayOf(day.date))));
        item->setText(2, ToQString(PersonLabel(persons, day.person)));
        item->setText(3, ToQString(CrossingsText(day)));
        item->setText(4, ToQString(SeveralText(day)));
        // The row keeps its index into `listed_`, so ShowMonthOf finds the day without parsing the
        // text it shows.
        item->setData(0, Qt::UserRole, static_cast<int>(i));
        // A day where several cycles meet is bold across all five columns.
        if (day.Several()) {
            QFont bold = item->font(0);
            bold.setBold(true);
            for (int column = 0; column < 5; ++column) item->setFont(column, bold);
        }
    }
    // The last column, Several, is left out: by default the header stretches the last section to
    // fill the rest.
    for (int column = 0; column < 4; ++column) list_->resizeColumnToContents(column);
    const int count = list_->topLevelItemCount();
    if (count > 0)
        list_->setCurrentItem(list_->topLevelItem(std::min(std::max(kept, 0), count - 1)));
}

void DaysAheadWindow::ShowMonthOf(QTreeWidgetItem* item) {
    if (!item) return;
    // An item from an older list can carry an index beyond the current `listed_`; the range check
    // drops it.
    const auto index = static_cast<std::size_t>(item->data(0, Qt::UserRole).toInt());
    if (index >= listed_.size() || !state_.FirstBirthEntered) return;
    const CivilDate civil = CivilFromDate(listed_[index].date);
    // The chart shows whole months, so a day on the 17th becomes the 1st of its month, and that
    // first day is what the birth dates are checked against.
    const Date start = MakeDate(civil.year, civil.month, 1);
    // The chart shows no month that begins before a birth, as the date dialog refuses it.
    if (start < state_.FirstBirthDate() ||
        (state_.TwoPersons() && state_.SecondBirthEntered && start < state_.SecondBirthDate())) {
        port_.ShowMessage(tr("Days Ahead").toStdString(),
                          tr("That month begins before a birth date.").toStdString());
        return;
    }
    // Only the month changes; the persons stay as they are, and the refresh redraws the chart for
    // it.
    SetChartMonth(state_, civil.year, civil.month);
    port_.RefreshChart();
}

bool DaysAheadWindow::event(QEvent* event) {
    // Coming back to the window lists for the chart's persons as they are now.
    if (event->type() == QEvent::WindowActivate && isVisible()) Relist();
    return QWidget::event(event);
}

void DaysAheadWindow::keyPressEvent(QKeyEvent* event) {
    // Only a bare Escape closes; other keys, Escape with modifiers among them, keep the widget's
    // usual handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace cyc
