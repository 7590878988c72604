// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "ui/birth_book_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <string>

#include "draw/look.h"
#include "model/commands/date_steps.h"
#include "model/commands/message_presenter.h"
#include "model/commands/scroll_keys.h"
#include "platform/qt_canvas.h"
#include "platform/qt_list_keys.h"
#include "platform/qt_translation.h"
#include "platform/qt_window_behaviour.h"
#include "platform/qt_window_placement.h"
#include "ui/focus_scroll_bar.h"

namespace cyc {
namespace {

// Layout in twips of the inside area.
constexpr int kInsideWidth = 5880;
constexpr int kInsideHeight = 3180;
constexpr std::array<int, 5> kRowTop{300, 840, 1320, 1800, 2280};
constexpr int kLabelLeft = 60;
constexpr int kLabelWidth = 585;
constexpr int kRowHeight = 315;
constexpr int kBoxLeft = 660;
constexpr int kNameWidth = 3075;
constexpr int kNumberWidth = 795;
constexpr int kBarLeft = 1560;
constexpr int kBarWidth = 2175;
constexpr int kListLeft = 3840;
constexpr int kListTop = 360;
constexpr int kListWidth = 1965;
constexpr int kListHeight = 2760;
constexpr int kButtonTop = 2760;
constexpr int kButtonWidth = 1335;
constexpr int kConfirmLeft = 720;
constexpr int kCancelLeft = 2400;

const std::array<const char*, 5> kLabelCaption{QT_TRANSLATE_NOOP("cyc::BirthBookWindow", "Name"),
                                               QT_TRANSLATE_NOOP("cyc::BirthBookWindow", "Year"),
                                               QT_TRANSLATE_NOOP("cyc::BirthBookWindow", "Month"),
                                               QT_TRANSLATE_NOOP("cyc::BirthBookWindow", "Day"),
                                               QT_TRANSLATE_NOOP("cyc::BirthBookWindow", "Hour")};
// What each row is called in its controls' object names: "nameLabel", "nameBox", "yearBar".
const std::array<const char*, 5> kRowName{"name", "year", "month", "day", "hour"};

constexpr int kName = 0;
constexpr int kYearBar = 0;
constexpr int kMonthBar = 1;
constexpr int kDayBar = 2;
constexpr int kHourBar = 3;

const QColor kDarkBlue = ToQColor(look::kBookListText);
const QColor kYellow = ToQColor(look::kBookListBackground);

// Colours that stay the same when the control is disabled: the boxes only display then,
// and must stay as readable as when they can be typed into.
QPalette FixedColours(QPalette palette, const QColor& base, const QColor& text) {
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::Text, text);
    }
    return palette;
}

std::string Text(const QLineEdit* box) {
    return box->text().toStdString();
}

}  // namespace

BirthBookWindow::BirthBookWindow(AppState& state, ChartPort& port, MessagePresenter& messages,
                                 std::filesystem::path file, QWidget* chartWindow)
    : QDialog(chartWindow, SmallWindowFlags()),
      state_(state),
      port_(port),
      messages_(messages),
      book_(std::move(file)) {
    setObjectName(QStringLiteral("birthBookWindow"));
    SetHelpTopic(this, QStringLiteral("datebook.html"));
    setWindowTitle(TranslatedText("Message", kBookTitle));
    setModal(false);
    KeepFromMinimising(this);

    ApplyClassicDialogLook(this);

    BuildControls();
    setFixedSize(TwipsRect(0, 0, kInsideWidth, kInsideHeight).size());
}

QRect BirthBookWindow::TwipsRect(int x, int y, int width, int height) const {
    return cyc::TwipsRect(*this, x, y, width, height);
}

void BirthBookWindow::BuildControls() {
    for (int i = 0; i < 5; ++i) {
        const QString row = QString::fromLatin1(kRowName[i]);
        auto* label = new QLabel(tr(kLabelCaption[i]), this);
        label->setObjectName(row + QStringLiteral("Label"));
        label->setGeometry(TwipsRect(kLabelLeft, kRowTop[i], kLabelWidth, kRowHeight));
        labels_[i] = label;

        auto* box = new QLineEdit(this);
        box->setObjectName(row + QStringLiteral("Box"));
        const bool name = i == kName;
        box->setGeometry(
            TwipsRect(kBoxLeft, kRowTop[i], name ? kNameWidth : kNumberWidth, kRowHeight));
        box->setPalette(FixedColours(box->palette(), ToQColor(look::kBoxBackground),
                                     name ? kDarkBlue : ToQColor(look::kBoxText)));
        // The numbers are set by the list or the scroll bars only.
        box->setEnabled(name);
        // The file holds 40 characters of a name; typing stops there, where it can be seen.
        if (name) box->setMaxLength(static_cast<int>(kBirthNameWidth));
        label->setBuddy(box);
        connect(box, &QLineEdit::textChanged, this, &BirthBookWindow::UpdateConfirm);
        boxes_[i] = box;
    }

    for (int i = 0; i < 4; ++i) {
        const BookBarRange& range = kBookBarRanges[i];
        auto* bar = new FocusScrollBar(Qt::Horizontal, this);
        bar->setObjectName(QString::fromLatin1(kRowName[i + 1]) + QStringLiteral("Bar"));
        bar->setRange(range.minimum, range.maximum);
        bar->setSingleStep(1);
        bar->setPageStep(range.pageStep);
        bar->setFocusPolicy(Qt::StrongFocus);
        bar->installEventFilter(this);
        bar->setGeometry(TwipsRect(kBarLeft, kRowTop[i + 1], kBarWidth, kRowHeight));
        bar->setAccessibleName(tr(kLabelCaption[i + 1]));
        connect(bar, &QScrollBar::valueChanged, this, [this, bar] { OnBarChanged(bar); });
        // The day's range follows the month once a drag has ended, not while it goes on.
        connect(bar, &QScrollBar::sliderReleased, this, &BirthBookWindow::UpdateDayRange);
        bars_[i] = bar;
    }

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("birthDatesList"));
    list_->setGeometry(TwipsRect(kListLeft, kListTop, kListWidth, kListHeight));
    list_->setPalette(FixedColours(list_->palette(), kYellow, kDarkBlue));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Kept in the book's own order: alphabetical with letter case ignored.
    list_->setSortingEnabled(false);
    SelectFirstEntryOnFirstArrow(list_);
    connect(list_, &QListWidget::itemSelectionChanged, this, &BirthBookWindow::OnSelectionChanged);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] {
        if (mode_ == BookMode::Take) Confirm();
    });

    confirm_ = new QPushButton(tr("OK"), this);
    confirm_->setObjectName(QStringLiteral("okButton"));
    confirm_->setGeometry(TwipsRect(kConfirmLeft, kButtonTop, kButtonWidth, kRowHeight));
    confirm_->setDefault(true);
    connect(confirm_, &QPushButton::clicked, this, &BirthBookWindow::Confirm);

    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    cancel_->setGeometry(TwipsRect(kCancelLeft, kButtonTop, kButtonWidth, kRowHeight));
    cancel_->setAutoDefault(false);
    connect(cancel_, &QPushButton::clicked, this, &BirthBookWindow::Cancel);

    // The name comes first; hidden and disabled controls are passed over.
    QWidget* previous = boxes_[kName];
    for (QWidget* next : {static_cast<QWidget*>(bars_[0]), static_cast<QWidget*>(bars_[1]),
                          static_cast<QWidget*>(bars_[2]), static_cast<QWidget*>(bars_[3]),
                          static_cast<QWidget*>(list_), static_cast<QWidget*>(confirm_),
                          static_cast<QWidget*>(cancel_)}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

void BirthBookWindow::Open(BookMode mode) {
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    mode_ = mode;
    run_ = StartDateRun(state_, true);
    finished_ = false;

    book_.Read();
    FillList();
    SetUpMode();

    port_.SetChartEnabled(false);
    ShowCentredOnOwner(this);
    raise();
    activateWindow();

    if (book_.FileMissing()) {
        messages_.ShowMessage(this, kBookTitle,
                              BirthListReadMessage(book_.File(), book_.LastRead()));
    }
    if (const std::string note = BirthListPartNote(book_.LastRead()); !note.empty()) {
        messages_.ShowMessage(this, kBookTitle, note);
    }
    if (mode_ == BookMode::Add && book_.Full()) {
        messages_.ShowMessage(this, kBookTitle, kBirthListFullMessage);
    }
}

void BirthBookWindow::FillList() {
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const BirthRecord& record : book_.Listed()) {
        list_->addItem(QString::fromStdString(ScreenLineOf(record)));
    }
}

void BirthBookWindow::SetUpMode() {
    const BookModeLayout layout = LayoutOf(mode_);
    confirm_->setText(TranslatedText("BookButton", layout.confirmCaption));
    cancel_->setText(TranslatedText("BookButton", layout.cancelCaption));
    const bool full = mode_ == BookMode::Add && book_.Full();
    const bool typing = layout.scrollBarsShown && !full;
    for (QScrollBar* bar : bars_) bar->setVisible(typing);
    boxes_[kName]->setEnabled(typing);

    filling_ = true;
    for (QLineEdit* box : boxes_) box->clear();
    BirthMoment start{static_cast<std::int16_t>(kBookBarRanges[kYearBar].minimum), 1, 1, 0};
    if (mode_ == BookMode::Add && state_.HasChart()) {
        start = state_.FirstBirth;
        if (start.Year < 1800 || start.Year > 2100) start.Year = 1800;
    }
    bars_[kYearBar]->setValue(start.Year);
    bars_[kMonthBar]->setValue(start.Month);
    UpdateDayRange();
    bars_[kDayBar]->setValue(start.Day);
    bars_[kHourBar]->setValue(start.Hour);
    filling_ = false;

    if (mode_ == BookMode::Add) {
        // The boxes show where the bars stand, so that a typed name is all an entry needs.
        if (typing) ShowBarValues();
        if (full) boxes_[kName]->setText(TranslatedText("Message", kBookFullNameText));
    }
    UpdateConfirm();
    if (typing && mode_ == BookMode::Add) {
        boxes_[kName]->setFocus(Qt::OtherFocusReason);
    } else {
        list_->setFocus(Qt::OtherFocusReason);
    }
}

bool BirthBookWindow::Selected() const {
    return !list_->selectedItems().isEmpty();
}

void BirthBookWindow::OnSelectionChanged() {
    if (mode_ == BookMode::Add || !Selected()) {
        UpdateConfirm();
        return;
    }
    const auto row = static_cast<std::size_t>(list_->row(list_->selectedItems().front()));
    const BirthRecord screen = ScreenBoxesOf(book_.Listed().at(row));
    {
        // One check once all five boxes hold the entry, not one per box.
        const std::array<QSignalBlocker, 5> quiet{
            QSignalBlocker(boxes_[0]), QSignalBlocker(boxes_[1]), QSignalBlocker(boxes_[2]),
            QSignalBlocker(boxes_[3]), QSignalBlocker(boxes_[4])};
        boxes_[0]->setText(QString::fromStdString(screen.name));
        boxes_[1]->setText(QString::fromStdString(screen.year));
        boxes_[2]->setText(QString::fromStdString(screen.month));
        boxes_[3]->setText(QString::fromStdString(screen.day));
        boxes_[4]->setText(QString::fromStdString(screen.hour));
        boxes_[0]->setCursorPosition(0);
    }
    if (mode_ == BookMode::Edit) {
        // The bars show the entry as near as their ranges allow; the boxes keep the entry
        // as it is, so that Save without a move of a bar stores it unchanged.
        filling_ = true;
        bars_[kYearBar]->setValue(LeadingNumber(screen.year));
        bars_[kMonthBar]->setValue(LeadingNumber(screen.month));
        UpdateDayRange();
        bars_[kDayBar]->setValue(LeadingNumber(screen.day));
        bars_[kHourBar]->setValue(LeadingNumber(screen.hour));
        filling_ = false;
    }
    UpdateConfirm();
}

void BirthBookWindow::OnBarChanged(QScrollBar* bar) {
    if (filling_) return;
    ShowBarValues();
    if (!bar->isSliderDown()) UpdateDayRange();
}

void BirthBookWindow::ShowBarValues() {
    for (int i = 0; i < 4; ++i) boxes_[i + 1]->setText(QString::number(bars_[i]->value()));
}

void BirthBookWindow::UpdateDayRange() {
    QScrollBar* day = bars_[kDayBar];
    // Lowering the maximum pulls a day beyond the month's end down to its last day.
    day->setMaximum(DayMaximum(bars_[kYearBar]->value(), bars_[kMonthBar]->value()));
    if (!filling_) boxes_[kDayBar + 1]->setText(QString::number(day->value()));
}

BirthRecord BirthBookWindow::ScreenBoxes() const {
    // A letter typed as a base letter and a combining accent is the one letter the file
    // may well hold.
    return {boxes_[kName]->text().normalized(QString::NormalizationForm_C).toStdString(),
            Text(boxes_[1]), Text(boxes_[2]), Text(boxes_[3]), Text(boxes_[4])};
}

void BirthBookWindow::UpdateConfirm() {
    const bool full = book_.Full();
    const bool valid = !(mode_ == BookMode::Add && full) && ScreenBoxesValid(ScreenBoxes());
    confirm_->setEnabled(ConfirmEnabled({mode_, book_.FileMissing(), full, Selected(), valid}));
}

void BirthBookWindow::Confirm() {
    if (finished_ || !confirm_->isEnabled()) return;
    switch (mode_) {
        case BookMode::Take:
            ConfirmTake();
            break;
        case BookMode::View:
            Finish(false);
            break;
        case BookMode::Add:
        case BookMode::Delete:
        case BookMode::Edit:
            ConfirmWrite();
            break;
    }
}

void BirthBookWindow::ConfirmTake() {
    const DateDialogMode mode = state_.TwoPersons() ? DateDialogMode::Pair : DateDialogMode::Single;
    if (AddTakenPerson(run_, mode, TakePerson(ScreenBoxes())) == TakeStep::WaitForSecondPerson) {
        // The dialog stays for the second person, who is chosen anew.
        list_->clearSelection();
        UpdateConfirm();
        return;
    }
    // The chart goes on showing its persons until the chart month is answered with OK.
    Finish(true);
}

void BirthBookWindow::ConfirmWrite() {
    const BookEntryEncoding entry = EncodeScreenBoxes(ScreenBoxes());
    if (mode_ != BookMode::Delete && !entry.refused.empty()) {
        messages_.ShowMessage(this, kBookTitle, UnstorableNameMessage(entry.refused));
        boxes_[kName]->setFocus(Qt::OtherFocusReason);
        return;
    }
    const int row = Selected() ? list_->row(list_->selectedItems().front()) : -1;
    BookWrite written;
    switch (mode_) {
        case BookMode::Add:
            written = book_.Add(EntryFromBoxes(entry.bytes));
            break;
        case BookMode::Delete:
            written = book_.Delete(static_cast<std::size_t>(row));
            break;
        case BookMode::Edit:
            written = book_.Replace(static_cast<std::size_t>(row), EntryFromBoxes(entry.bytes));
            break;
        default:
            return;
    }
    if (!written.saved) {
        // The book stays open with what was typed, so nothing is lost; the file is as it was.
        messages_.ShowMessage(this, kBookTitle, BookNotSavedMessage(book_.File(), written.reason));
        return;
    }
    Finish(false);
}

void BirthBookWindow::Cancel() {
    if (finished_) return;
    Finish(CancelBook(mode_, run_));
}

void BirthBookWindow::Finish(bool askChartMonth) {
    finished_ = true;
    ChartPort& port = port_;
    const DateRun run = run_;
    close();
    port.SetChartEnabled(true);
    if (askChartMonth) port.OpenDateDialog(run);
}

void BirthBookWindow::keyPressEvent(QKeyEvent* event) {
    // Escape is Cancel, with its rules, rather than QDialog's plain rejection.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Cancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

void BirthBookWindow::closeEvent(QCloseEvent* event) {
    // Closed from outside (the window manager): as if Cancel had been pressed.
    if (!finished_) {
        Cancel();
        event->accept();
        return;
    }
    QDialog::closeEvent(event);
}

bool BirthBookWindow::eventFilter(QObject* watched, QEvent* event) {
    return MoveScrollBarByKey(watched, event) || QDialog::eventFilter(watched, event);
}

}  // namespace cyc
