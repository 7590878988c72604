// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "ui/date_dialog.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <string>
#include <vector>

#include "draw/look.h"
#include "model/commands/scroll_keys.h"
#include "model/core/twips.h"
#include "platform/qt_canvas.h"
#include "platform/qt_translation.h"
#include "platform/qt_window_behaviour.h"
#include "platform/qt_window_placement.h"
#include "ui/focus_scroll_bar.h"

namespace cyc {
namespace {

// Layout in twips of the inside area.
constexpr int kInsideWidth = 4860;
constexpr int kInsideHeight = 2805;
constexpr std::array<int, kDateRowCount> kRowTop{360, 840, 1320, 1800};
constexpr int kLabelLeft = 120;
constexpr int kLabelWidth = 585;
constexpr int kBarLeft = 720;
constexpr int kBarWidth = 3015;
constexpr int kBarHeight = 255;
constexpr int kBoxLeft = 3840;
constexpr int kBoxWidth = 855;
constexpr int kBoxHeight = 285;
constexpr int kButtonTop = 2400;
constexpr int kButtonHeight = 315;
constexpr int kOkLeft = 720;
constexpr int kOkWidth = 1335;

const std::array<const char*, kDateRowCount> kRowCaption{
    QT_TRANSLATE_NOOP("cyc::DateDialog", "Year"), QT_TRANSLATE_NOOP("cyc::DateDialog", "Month"),
    QT_TRANSLATE_NOOP("cyc::DateDialog", "Day"), QT_TRANSLATE_NOOP("cyc::DateDialog", "Hour")};
// What each row is called in its controls' object names: "yearLabel", "yearBar", "yearBox".
const std::array<const char*, kDateRowCount> kRowName{"year", "month", "day", "hour"};
// The year box starts empty: the set-up fills it before the dialog is first seen.
const std::array<const char*, kDateRowCount> kRowInitialText{"", "1", "1", "0"};

int Index(DateRow row) {
    return static_cast<int>(row);
}

}  // namespace

DateDialog::DateDialog(AppState& state, const Clock& clock, DialogPort& port, DateDialogMode mode,
                       QWidget* parent)
    : QDialog(parent, SmallWindowFlags()), state_(state), clock_(clock), port_(port), mode_(mode) {
    setObjectName(DateDialogName(mode));
    SetHelpTopic(this, QStringLiteral("dates.html"));
    setModal(false);
    // Escape follows the Cancel rules instead of the plain rejection QDialog gives it.
    CloseOnDeactivateOrEscape(this, [this] { Cancel(); });

    ApplyClassicDialogLook(this);

    BuildControls();
    setFixedSize(TwipsRect(0, 0, kInsideWidth, kInsideHeight).size());
}

QRect DateDialog::TwipsRect(int x, int y, int width, int height) const {
    return cyc::TwipsRect(*this, x, y, width, height);
}

void DateDialog::BuildControls() {
    // A disabled box only displays; keep its text as readable as an enabled one.
    QPalette boxPalette = palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        boxPalette.setColor(group, QPalette::Base, ToQColor(look::kBoxBackground));
        boxPalette.setColor(group, QPalette::Text, ToQColor(look::kBoxText));
    }

    for (int i = 0; i < kDateRowCount; ++i) {
        const QString row = QString::fromLatin1(kRowName[i]);
        const DateRowRange& range = kDateRowRanges[i];

        auto* label = new QLabel(tr(kRowCaption[i]), this);
        label->setObjectName(row + QStringLiteral("Label"));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setGeometry(TwipsRect(kLabelLeft, kRowTop[i], kLabelWidth, kBarHeight));
        labels_[i] = label;

        auto* bar = new FocusScrollBar(Qt::Horizontal, this);
        bar->setObjectName(row + QStringLiteral("Bar"));
        bar->setRange(range.minimum, range.maximum);
        bar->setSingleStep(1);
        bar->setPageStep(range.pageStep);
        bar->setValue(range.minimum);
        bar->setFocusPolicy(Qt::StrongFocus);
        bar->installEventFilter(this);
        bar->setGeometry(TwipsRect(kBarLeft, kRowTop[i], kBarWidth, kBarHeight));
        bars_[i] = bar;

        auto* box = new QLineEdit(QString::fromLatin1(kRowInitialText[i]), this);
        box->setObjectName(row + QStringLiteral("Box"));
        box->setPalette(boxPalette);
        // Digits only, no longer than the largest value; the range is judged when the
        // number is complete (TakeTypedValue). The box is reached by a click or by typing
        // a digit on its bar, so Tab still runs through the bars.
        box->setValidator(new QIntValidator(0, range.maximum, box));
        box->setFocusPolicy(Qt::ClickFocus);
        box->installEventFilter(this);
        box->setGeometry(TwipsRect(kBoxLeft, kRowTop[i], kBoxWidth, kBoxHeight));
        boxes_[i] = box;

        // Dragging the thumb only shows the value; the day range follows once it is set.
        connect(bar, &QScrollBar::sliderMoved, this,
                [this, i](int value) { boxes_[i]->setText(QString::number(value)); });
    }

    connect(bars_[Index(DateRow::Year)], &QScrollBar::valueChanged, this, [this] {
        ShowValue(DateRow::Year);
        UpdateDayRange();
    });
    connect(bars_[Index(DateRow::Month)], &QScrollBar::valueChanged, this, [this] {
        ShowValue(DateRow::Month);
        UpdateDayRange();
    });
    connect(bars_[Index(DateRow::Day)], &QScrollBar::valueChanged, this,
            [this] { UpdateDayRange(); });
    connect(bars_[Index(DateRow::Hour)], &QScrollBar::valueChanged, this,
            [this] { ShowValue(DateRow::Hour); });

    ok_ = new QPushButton(tr("OK"), this);
    ok_->setObjectName(QStringLiteral("okButton"));
    ok_->setGeometry(TwipsRect(kOkLeft, kButtonTop, kOkWidth, kButtonHeight));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &DateDialog::Ok);

    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    if (mode_ == DateDialogMode::Single) {
        cancel_->setGeometry(TwipsRect(2400, kButtonTop, 1335, kButtonHeight));
    } else {
        cancel_->setGeometry(TwipsRect(2520, kButtonTop, 1215, kButtonHeight));
    }
    connect(cancel_, &QPushButton::clicked, this, &DateDialog::Cancel);

    QWidget* previous = bars_[0];
    for (QWidget* next : {static_cast<QWidget*>(bars_[1]), static_cast<QWidget*>(bars_[2]),
                          static_cast<QWidget*>(bars_[3]), static_cast<QWidget*>(ok_),
                          static_cast<QWidget*>(cancel_)}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

DateValues DateDialog::Values() const {
    return {bars_[Index(DateRow::Year)]->value(), bars_[Index(DateRow::Month)]->value(),
            bars_[Index(DateRow::Day)]->value(), bars_[Index(DateRow::Hour)]->value()};
}

void DateDialog::ShowValue(DateRow row) {
    boxes_[Index(row)]->setText(QString::number(bars_[Index(row)]->value()));
}

void DateDialog::UpdateDayRange() {
    QScrollBar* day = bars_[Index(DateRow::Day)];
    // Lowering the maximum pulls a day beyond the month's end down to its last day.
    day->setMaximum(
        DayMaximum(bars_[Index(DateRow::Year)]->value(), bars_[Index(DateRow::Month)]->value()));
    ShowValue(DateRow::Day);
}

void DateDialog::RunStepSetup() {
    const DateStepSetup setup = SetUpDateStep(run_, clock_, mode_);
    setWindowTitle(TranslatedText("DateDialog", setup.caption));

    // Month before day, so that the day is judged against its own month.
    bars_[Index(DateRow::Year)]->setValue(setup.year);
    bars_[Index(DateRow::Month)]->setValue(setup.month);
    if (setup.day) bars_[Index(DateRow::Day)]->setValue(*setup.day);
    if (setup.hour) bars_[Index(DateRow::Hour)]->setValue(*setup.hour);

    // A bar set to the value it already holds reports no change; show every value anyway
    // so that no box is left blank or stale.
    ShowValue(DateRow::Year);
    ShowValue(DateRow::Month);
    ShowValue(DateRow::Hour);
    UpdateDayRange();

    for (const DateRow row : {DateRow::Day, DateRow::Hour}) {
        labels_[Index(row)]->setVisible(setup.dayAndHourShown);
        bars_[Index(row)]->setVisible(setup.dayAndHourShown);
        boxes_[Index(row)]->setVisible(setup.dayAndHourShown);
    }
    // Every question starts on its first field, so that digits typed at once go into the
    // year and are not lost on a button.
    bars_[Index(DateRow::Year)]->setFocus(Qt::OtherFocusReason);
}

void DateDialog::Open(const DateRun& run) {
    run_ = run;
    RunStepSetup();
    ShowCentredOnOwner(this);
    raise();
    activateWindow();
}

void DateDialog::Ok() {
    const std::optional<DatesChosen> chosen = AnswerDateStep(run_, mode_, Values());
    if (!chosen) {
        RunStepSetup();
        return;
    }
    // Close before warning: a message box of our own would take the activation away and
    // the dialog would close under it. The port and the state may outlive this dialog, the
    // members may not, so only locals are used after close().
    DialogPort& port = port_;
    AppState& state = state_;
    const DateDialogMode mode = mode_;
    close();
    for (const std::string& text : ShowChosenDates(state, mode, *chosen)) {
        port.Beep();
        port.ShowMessage(kWarningTitle, text);
    }
    port.RefreshChart();
}

void DateDialog::Cancel() {
    // Nothing entered so far has reached the chart; it stays exactly as it was.
    close();
}

int DateDialog::RowOf(const QObject* control) const {
    for (int i = 0; i < kDateRowCount; ++i) {
        if (control == bars_[i] || control == boxes_[i]) return i;
    }
    return -1;
}

bool DateDialog::TakeTypedValue(int row) {
    QLineEdit* box = boxes_[row];
    QScrollBar* bar = bars_[row];
    bool isNumber = false;
    const int value = box->text().toInt(&isNumber);
    if (isNumber && value >= bar->minimum() && value <= bar->maximum()) {
        bar->setValue(value);
        box->setText(QString::number(bar->value()));
        return true;
    }
    // Out of range or empty: the bar keeps its value and the box shows it again.
    port_.Beep();
    box->setText(QString::number(bar->value()));
    box->selectAll();
    return false;
}

bool DateDialog::eventFilter(QObject* watched, QEvent* event) {
    const int row = RowOf(watched);
    if (row >= 0 && watched == boxes_[row]) {
        // Leaving the box for another control takes the number; the dialog losing
        // activation does not (it closes without change anyway).
        if (event->type() == QEvent::FocusOut && boxes_[row]->isVisible() &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
            if (boxes_[row]->text() != QString::number(bars_[row]->value())) TakeTypedValue(row);
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Enter takes the typed number first, then confirms as usual; a refused
            // number stays in the dialog to be corrected.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !TakeTypedValue(row)) {
                return true;
            }
            // Tab goes on from the row's bar, as if the number had been set there; a
            // refused number keeps the focus in its box.
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
                if (boxes_[row]->text() != QString::number(bars_[row]->value()) &&
                    !TakeTypedValue(row)) {
                    return true;
                }
                bars_[row]->setFocus(Qt::TabFocusReason);
                if (key == Qt::Key_Tab) focusNextPrevChild(true);
                return true;
            }
        }
        return QDialog::eventFilter(watched, event);
    }
    if (row >= 0 && event->type() == QEvent::KeyPress) {
        // A digit typed on a bar starts a number in the box beside it.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->text().size() == 1 && key->text().front().isDigit() &&
            (key->modifiers() & ~Qt::KeypadModifier) == 0) {
            QLineEdit* box = boxes_[row];
            box->setFocus(Qt::OtherFocusReason);
            box->setText(key->text());
            return true;
        }
    }
    return MoveScrollBarByKey(watched, event) || QDialog::eventFilter(watched, event);
}

}  // namespace cyc
