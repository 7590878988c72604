// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "ui/print_months_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>

#include "draw/look.h"
#include "draw/print_months.h"
#include "model/core/dates.h"
#include "model/core/twips.h"
#include "platform/qt_fonts.h"
#include "platform/qt_strings.h"
#include "platform/qt_window_behaviour.h"
#include "platform/qt_window_placement.h"

namespace cyc {
namespace {

// Inside heights in twips: the opening height hides the note, the larger one shows it below the
// buttons, and the third is used once the note is unchecked again.
constexpr double kWidth = 4275;
constexpr double kOpenHeight = 2535;
constexpr double kWithNoteHeight = 3460;
constexpr double kWithoutNoteHeight = 2940;
constexpr double kButtonTop = 2100;
constexpr double kNoteTop = 2540;
// These three arrays and kMonthChoices are read with the same index 0 to 3, so they must keep the
// same order and count.
constexpr double kOptionTops[] = {360, 660, 960, 1260};
const char* const kOptionCaptions[] = {"1", "3", "6", "12"};
// What each choice is called in its controls' object names: "oneMonthOption", "oneMonthLabel".
const char* const kOptionNames[] = {"oneMonth", "threeMonths", "sixMonths", "twelveMonths"};

}  // namespace

PrintMonthsDialog::PrintMonthsDialog(AppState& state, const Clock& clock,
                                     const CalendarNames& names, QWidget* chartWindow)
    : QDialog(chartWindow, SmallWindowFlags()), state_(state), clock_(clock), names_(names) {
    SubstituteClassicFonts();
    setObjectName(QStringLiteral("printMonthsDialog"));
    setWindowTitle(tr("Print Months"));
    SetHelpTopic(this, QStringLiteral("printing.html#print-hq"));
    setModal(false);
    // Losing activation or pressing Escape runs Cancel, which clears the request.
    CloseOnDeactivateOrEscape(this, [this] { Cancel(); });
    ApplyClassicDialogLook(this, QString::fromLatin1(look::kDialogFace));

    frame_ = new QGroupBox(tr("Months"), this);
    frame_->setObjectName(QStringLiteral("monthsGroup"));
    frame_->setGeometry(Px(2820), Px(120), Px(1275), Px(1815));
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(frame_);
        option->setObjectName(QString::fromLatin1(kOptionNames[i]) + QStringLiteral("Option"));
        option->setGeometry(Px(120), Px(kOptionTops[i]), Px(300), Px(255));
        option->setAccessibleName(QString::fromLatin1(kOptionCaptions[i]));
        // Each button's id is its month count, so the idClicked handler below stores the count
        // directly in the request.
        group->addButton(option, kMonthChoices[i]);
        options_.push_back(option);
        auto* label = new QLabel(QString::fromLatin1(kOptionCaptions[i]), frame_);
        label->setObjectName(QString::fromLatin1(kOptionNames[i]) + QStringLiteral("Label"));
        optionLabels_.push_back(label);
        label->setGeometry(Px(420), Px(kOptionTops[i]), Px(600), Px(255));
        label->setBuddy(option);
        // Only the "12" caption is watched; eventFilter gives its press a meaning of its own.
        if (i == 3) {
            twelveLabel_ = label;
            label->installEventFilter(this);
        }
    }
    connect(group, &QButtonGroup::idClicked, this,
            [this](int months) { request_.months = months; });

    noteCheck_ = new QCheckBox(this);
    noteCheck_->setObjectName(QStringLiteral("noteCheck"));
    noteCheck_->setGeometry(Px(120), Px(1380), Px(255), Px(255));
    noteLabel_ = new QLabel(tr("Include a note?"), this);
    noteLabel_->setObjectName(QStringLiteral("noteLabel"));
    noteLabel_->setGeometry(Px(420), Px(1440), Px(2300), Px(255));
    // The check box has no text of its own, so screen readers get the label's caption.
    noteCheck_->setAccessibleName(noteLabel_->text());
    connect(noteCheck_, &QCheckBox::toggled, this, &PrintMonthsDialog::NoteChecked);

    namesCheck_ = new QCheckBox(this);
    namesCheck_->setObjectName(QStringLiteral("namesCheck"));
    namesCheck_->setGeometry(Px(120), Px(1680), Px(255), Px(255));
    namesLabel_ = new QLabel(tr("Add Name(s)?"), this);
    namesLabel_->setObjectName(QStringLiteral("namesLabel"));
    namesLabel_->setGeometry(Px(420), Px(1680), Px(2300), Px(255));
    namesCheck_->setAccessibleName(namesLabel_->text());
    connect(namesCheck_, &QCheckBox::toggled, this, &PrintMonthsDialog::NamesChecked);

    note_ = new QPlainTextEdit(this);
    note_->setObjectName(QStringLiteral("noteText"));
    note_->setGeometry(0, Px(2040), Px(kWidth), Px(540));
    // Tab moves on to the next control instead of typing a tab into the note.
    note_->setTabChangesFocus(true);
    QFont noteFont = font();
    noteFont.setBold(false);
    note_->setFont(noteFont);
    connect(note_, &QPlainTextEdit::textChanged, this, &PrintMonthsDialog::LimitNote);

    ok_ = new QPushButton(tr("OK"), this);
    ok_->setObjectName(QStringLiteral("okButton"));
    ok_->setGeometry(Px(240), Px(kButtonTop), Px(1335), Px(315));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &PrintMonthsDialog::Confirm);
    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    cancel_->setGeometry(Px(2820), Px(kButtonTop), Px(1275), Px(315));
    connect(cancel_, &QPushButton::clicked, this, &PrintMonthsDialog::Cancel);
}

// A twip is 1/1440 inch, so at 96 DPI the group box's 1275 twips come to 85 pixels.
int PrintMonthsDialog::Px(double twips) const {
    return TwipsToPixels(twips, logicalDpiX());
}

void PrintMonthsDialog::SetInsideHeight(double twips) {
    setFixedSize(Px(kWidth), Px(twips));
}

// Tries USER, then USERNAME, then the home folder's name; the result can still be empty when all
// three are empty.
std::string PrintMonthsDialog::UserName() {
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty()) name = qEnvironmentVariable("USERNAME");
    if (name.isEmpty()) name = QDir::home().dirName();
    return name.toStdString();
}

void PrintMonthsDialog::Open() {
    closingByButton_ = false;
    // No choice is marked at opening; an exclusive group keeps one, so it lets go first.
    options_[0]->group()->setExclusive(false);
    for (QRadioButton* option : options_) option->setChecked(false);
    options_[0]->group()->setExclusive(true);
    for (std::size_t i = 0; i < options_.size(); ++i) {
        // A choice that is not offered for the current state is disabled but still shown.
        options_[i]->setEnabled(MonthChoiceOffered(state_, kMonthChoices[i]));
    }
    // Blocking the toggled signals keeps the reset from running NoteChecked and NamesChecked,
    // which would resize the dialog and recompute the names.
    const QSignalBlocker noteBlock(noteCheck_);
    const QSignalBlocker namesBlock(namesCheck_);
    noteCheck_->setChecked(false);
    namesCheck_->setChecked(false);
    note_->clear();
    note_->hide();
    namesCheck_->setVisible(state_.NamesFromBook);
    namesLabel_->setVisible(state_.NamesFromBook);
    // Cleared after the controls, so no months, note or names remain from the last opening.
    request_ = {};
    SetInsideHeight(kOpenHeight);
    ShowCentredOnOwner(this);
    raise();
    activateWindow();
    update();
}

void PrintMonthsDialog::NoteChecked(bool checked) {
    if (checked) {
        SetInsideHeight(kWithNoteHeight);
        note_->move(0, Px(kNoteTop));
        note_->show();
        // The default note is dated with the clock's current day and names the user from UserName.
        const Moment now = clock_.Now();
        note_->setPlainText(
            ToQString(DefaultPrintNote(UserName(), MakeDate(now.year, now.month, now.day))));
        // The cursor goes to the end, so typing adds to the default note rather than replacing it.
        note_->moveCursor(QTextCursor::End);
        note_->setFocus();
    } else {
        SetInsideHeight(kWithoutNoteHeight);
        // The buttons go back to their standard top in case anything moved them.
        ok_->move(ok_->x(), Px(kButtonTop));
        cancel_->move(cancel_->x(), Px(kButtonTop));
        note_->hide();
        note_->clear();
    }
}

void PrintMonthsDialog::NamesChecked(bool checked) {
    // The names text is computed when the box is checked, from the state at that moment.
    request_.names = checked ? PrintNamesTextFor(state_) : std::string();
}

void PrintMonthsDialog::LimitNote() {
    const QString text = note_->toPlainText();
    // The size is counted in UTF-16 units; a paste past the limit keeps only the first
    // kPrintNoteLimit units.
    if (text.size() <= kPrintNoteLimit) return;
    // Without blocking, setPlainText would raise textChanged and call LimitNote again.
    const QSignalBlocker block(note_);
    note_->setPlainText(text.left(kPrintNoteLimit));
    note_->moveCursor(QTextCursor::End);
}

void PrintMonthsDialog::Confirm() {
    // The note is read only now, so edits after checking the box are included; an unchecked box
    // sends an empty note.
    request_.note = noteCheck_->isChecked() ? note_->toPlainText().toStdString() : std::string();
    // The flag tells closeEvent to keep the request; the signal is emitted only after the dialog
    // has closed.
    closingByButton_ = true;
    close();
    emit confirmed(request_);
}

void PrintMonthsDialog::Cancel() {
    // Cleared first, so nothing that reads Request() after a Cancel sees an earlier choice.
    request_ = {};
    closingByButton_ = true;
    close();
}

void PrintMonthsDialog::closeEvent(QCloseEvent* event) {
    // Closed by a click on another window: nothing is printed and the names go too.
    if (!closingByButton_) {
        request_ = {};
    }
    // Reset here so the next close from outside counts as a click elsewhere again.
    closingByButton_ = false;
    QDialog::closeEvent(event);
}

bool PrintMonthsDialog::eventFilter(QObject* watched, QEvent* event) {
    // The caption "12" chooses twelve months by itself, even where its button is off.
    if (watched == twelveLabel_ && event->type() == QEvent::MouseButtonPress) {
        // The press is consumed here and the radio buttons are left unchanged, so the stored count
        // can differ from the marked option.
        request_.months = 12;
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PrintMonthsDialog::paintEvent(QPaintEvent* event) {
    // The base dialog paints first and the summary is drawn over it, one line per font height from
    // 400 twips down; ascent is added because drawText's y is the baseline.
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font());
    int top = Px(400);
    for (const std::string& line : PrintMonthsSummary(state_, names_)) {
        painter.drawText(Px(100), top + metrics.ascent(), ToQString(line));
        top += metrics.height();
    }
}

}  // namespace cyc
