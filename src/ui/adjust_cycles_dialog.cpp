// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "ui/adjust_cycles_dialog.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

#include "draw/look.h"
#include "model/commands/scroll_keys.h"
#include "model/core/twips.h"
#include "platform/qt_canvas.h"
#include "platform/qt_fonts.h"
#include "platform/qt_window_behaviour.h"
#include "platform/qt_window_placement.h"

namespace cyc {
namespace {

// Layout in twips of the inside area.
constexpr int kNarrowWidth = 5520;
// Wide enough for the minutes column (x 6720, 495 wide) and a margin like the left one.
constexpr int kWideWidth = 7410;
constexpr int kInsideHeight = 4110;

constexpr std::array<int, kSlotCount> kRowTop{480, 1200, 1920, 2640};
constexpr std::array<int, kSlotCount> kLabelTop{195, 900, 1620, 2340};
constexpr int kLeft = 360;
constexpr int kLabelWidth = 1200;
constexpr int kLabelHeight = 255;
constexpr int kBarWidth = 3615;
constexpr int kRowHeight = 285;
// The boxes' left edges: period, days, hours, minutes.
constexpr std::array<int, 4> kBoxLeft{4200, 5520, 6120, 6720};
constexpr std::array<int, 4> kBoxWidth{1095, 495, 495, 495};

constexpr int kButtonHeight = 315;
constexpr int kButtonTop = 3600;
constexpr int kMoreTop = 3120;

// Arrow clicks take the big steps and trough clicks the single minutes: the arrows are
// for getting near, the trough for the last few minutes.
constexpr int kArrowStep = 10;
constexpr int kTroughStep = 1;

const std::array<const char*, kSlotCount> kSlotCaption{
    QT_TRANSLATE_NOOP("cyc::AdjustCyclesDialog", "Physical"),
    QT_TRANSLATE_NOOP("cyc::AdjustCyclesDialog", "Emotional"),
    QT_TRANSLATE_NOOP("cyc::AdjustCyclesDialog", "Intellectual"),
    QT_TRANSLATE_NOOP("cyc::AdjustCyclesDialog", "Intuitional")};
// What each slot and box column is called in the controls' object names: "physicalBar",
// "physicalDaysBox".
const std::array<const char*, kSlotCount> kSlotName{"physical", "emotional", "intellectual",
                                                    "intuitional"};
const std::array<const char*, 4> kColumnName{"Period", "Days", "Hours", "Minutes"};
const char* const kShowMore = QT_TRANSLATE_NOOP("cyc::AdjustCyclesDialog", "Show more");
const char* const kShowLess = QT_TRANSLATE_NOOP("cyc::AdjustCyclesDialog", "Show less");

// Not bold, said outright: a child's font takes every property it leaves open from the
// dialog's bold Arial.
QFont SansSerifFont() {
    QFont font(QString::fromLatin1(look::kDialogFace));
    font.setPointSizeF(look::kTextPoints);
    font.setBold(false);
    return font;
}

}  // namespace

AdjustCyclesDialog::AdjustCyclesDialog(AppState& state, DialogPort& port, QWidget* parent)
    : QDialog(parent, SmallWindowFlags()), state_(state), port_(port) {
    SubstituteClassicFonts();
    setObjectName(QStringLiteral("adjustCyclesDialog"));
    SetHelpTopic(this, QStringLiteral("adjust_cycles.html"));
    setWindowTitle(tr("Adjust Cycles"));
    setModal(false);
    CloseOnDeactivateOrEscape(this);

    ApplyClassicDialogLook(this);

    BuildControls();
    SetWide(false);
}

QRect AdjustCyclesDialog::TwipsRect(int x, int y, int width, int height) const {
    return cyc::TwipsRect(*this, x, y, width, height);
}

void AdjustCyclesDialog::BuildControls() {
    // A disabled box only displays; keep its text as readable as an enabled one.
    QPalette boxPalette = palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        boxPalette.setColor(group, QPalette::Base, ToQColor(look::kBoxBackground));
        boxPalette.setColor(group, QPalette::Text, ToQColor(look::kBoxText));
    }

    for (int i = 0; i < kSlotCount; ++i) {
        const QString slot = QString::fromLatin1(kSlotName[i]);

        auto* label = new QLabel(tr(kSlotCaption[i]), this);
        label->setObjectName(slot + QStringLiteral("Label"));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
        label->setIndent(3);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setGeometry(TwipsRect(kLeft, kLabelTop[i], kLabelWidth, kLabelHeight));
        labels_[i] = label;

        auto* bar = new QScrollBar(Qt::Horizontal, this);
        bar->setObjectName(slot + QStringLiteral("Bar"));
        bar->setRange(-kAdjustLimit, kAdjustLimit);
        bar->setSingleStep(kArrowStep);
        bar->setPageStep(kTroughStep);
        bar->setValue(0);
        bar->setFocusPolicy(Qt::StrongFocus);
        bar->installEventFilter(this);
        bar->setGeometry(TwipsRect(kLeft, kRowTop[i], kBarWidth, kRowHeight));
        bars_[i] = bar;
        // Fires while the thumb is dragged as well as when the value is set.
        connect(bar, &QScrollBar::valueChanged, this, [this, i] { ShowRow(i); });

        for (int column = 0; column < 4; ++column) {
            auto* box = new QLineEdit(this);
            box->setObjectName(slot + QString::fromLatin1(kColumnName[column]) +
                               QStringLiteral("Box"));
            box->setEnabled(false);
            box->setPalette(boxPalette);
            box->setGeometry(
                TwipsRect(kBoxLeft[column], kRowTop[i], kBoxWidth[column], kRowHeight));
            boxes_[i][column] = box;
        }
    }

    columnsCaption_ = new QLabel(tr("Days     Hours     Minutes"), this);
    columnsCaption_->setObjectName(QStringLiteral("columnsLabel"));
    columnsCaption_->setFont(SansSerifFont());
    columnsCaption_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The blanks line the words up over their columns. A face a little wider than the
    // classic one may take the label up to the window's edge, so "Minutes" is never cut.
    QRect caption = TwipsRect(kBoxLeft[1], 120, 1815, 255);
    const int textWidth =
        QFontMetrics(columnsCaption_->font()).horizontalAdvance(columnsCaption_->text()) + 2;
    const int room = TwipsRect(0, 0, kWideWidth, 0).width() - caption.x();
    caption.setWidth(std::min(std::max(caption.width(), textWidth), room));
    columnsCaption_->setGeometry(caption);

    more_ = new QPushButton(tr(kShowMore), this);
    more_->setObjectName(QStringLiteral("moreButton"));
    more_->setFont(SansSerifFont());
    more_->setGeometry(TwipsRect(4200, kMoreTop, 1095, kButtonHeight));
    connect(more_, &QPushButton::clicked, this, &AdjustCyclesDialog::ToggleWidth);

    ok_ = new QPushButton(tr("OK"), this);
    ok_->setObjectName(QStringLiteral("okButton"));
    ok_->setGeometry(TwipsRect(kLeft, kButtonTop, 1695, kButtonHeight));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &AdjustCyclesDialog::Ok);

    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    cancel_->setGeometry(TwipsRect(2280, kButtonTop, 1695, kButtonHeight));
    connect(cancel_, &QPushButton::clicked, this, &QWidget::close);

    reset_ = new QPushButton(tr("Reset"), this);
    reset_->setObjectName(QStringLiteral("resetButton"));
    reset_->setGeometry(TwipsRect(4200, kButtonTop, 1095, kButtonHeight));
    connect(reset_, &QPushButton::clicked, this, &AdjustCyclesDialog::Reset);

    QWidget* previous = bars_[0];
    for (QWidget* next : {static_cast<QWidget*>(bars_[1]), static_cast<QWidget*>(bars_[2]),
                          static_cast<QWidget*>(bars_[3]), static_cast<QWidget*>(ok_),
                          static_cast<QWidget*>(cancel_), static_cast<QWidget*>(reset_),
                          static_cast<QWidget*>(more_)}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

AdjustMinutes AdjustCyclesDialog::Minutes() const {
    AdjustMinutes minutes{};
    for (int i = 0; i < kSlotCount; ++i) minutes[i] = bars_[i]->value();
    return minutes;
}

void AdjustCyclesDialog::ShowRow(int index) {
    const AdjustRowTexts texts = RowTextsForMinutes(index + kFirstSlot, bars_[index]->value());
    boxes_[index][0]->setText(QString::fromStdString(texts.period));
    boxes_[index][1]->setText(QString::fromStdString(texts.days));
    boxes_[index][2]->setText(QString::fromStdString(texts.hours));
    boxes_[index][3]->setText(QString::fromStdString(texts.minutes));
}

void AdjustCyclesDialog::SetWide(bool wide) {
    wide_ = wide;
    setFixedSize(TwipsRect(0, 0, wide ? kWideWidth : kNarrowWidth, kInsideHeight).size());
    more_->setText(tr(wide ? kShowLess : kShowMore));
}

void AdjustCyclesDialog::ToggleWidth() {
    // A flag of our own rather than the outer width: frame sizes differ between desktops,
    // and the button must work on all of them.
    SetWide(!wide_);
}

void AdjustCyclesDialog::Open() {
    SetWide(false);

    // Start from a fresh face: every bar at 0 and every box empty, as if never opened.
    for (int i = 0; i < kSlotCount; ++i) {
        const QSignalBlocker quiet(bars_[i]);
        bars_[i]->setValue(0);
        for (QLineEdit* box : boxes_[i]) box->clear();
    }
    // A bar that moves off 0 fills its row. One that stays at 0 leaves its days, hours and
    // minutes empty until the user moves it: those columns only ever follow the bar.
    const AdjustMinutes minutes = MinutesFromState(state_);
    for (int i = 0; i < kSlotCount; ++i) bars_[i]->setValue(minutes[i]);
    // The period box shows the stored period itself, which the bar only rounds to minutes.
    for (int i = 0; i < kSlotCount; ++i) {
        const int slot = i + kFirstSlot;
        boxes_[i][0]->setText(QString::fromStdString(FormatPeriodText(state_.CyclePeriod[slot])));

        QPalette labelPalette = labels_[i]->palette();
        labelPalette.setColor(QPalette::WindowText, ToQColor(state_.CurveColor[slot]));
        labels_[i]->setPalette(labelPalette);
    }

    bars_[0]->setFocus(Qt::OtherFocusReason);
    ShowCentredOnOwner(this);
    raise();
    activateWindow();
    update();
}

void AdjustCyclesDialog::Ok() {
    StoreAdjustedPeriods(state_, Minutes());
    // The port may outlive this dialog, the members may not, so only a local is used after
    // close().
    DialogPort& port = port_;
    close();
    port.RefreshChart();
}

void AdjustCyclesDialog::Reset() {
    // Only the bars go back; their change updates the boxes. OK still has to store it.
    for (QScrollBar* bar : bars_) bar->setValue(0);
}

void AdjustCyclesDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QtCanvas canvas(this, width(), height());
    canvas.SetScale(0, 0, PixelsToTwips(width(), logicalDpiX()),
                    PixelsToTwips(height(), logicalDpiY()));
    DrawHourScale(canvas);
    canvas.Finish();
}

bool AdjustCyclesDialog::eventFilter(QObject* watched, QEvent* event) {
    return MoveScrollBarByKey(watched, event) || QDialog::eventFilter(watched, event);
}

}  // namespace cyc
