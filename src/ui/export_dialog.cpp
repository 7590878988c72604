// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "ui/export_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "model/commands/message_presenter.h"
#include "model/core/file_replace.h"
#include "model/files/export_folder.h"
#include "platform/qt_window_behaviour.h"

namespace cyc {
namespace {

// The title of its messages, translated with them.
constexpr const char* kTitle = QT_TRANSLATE_NOOP("Message", "Export");

// Opens the standard save dialog titled with the translated "Export"; an empty result, which the
// dialog gives for Cancel, makes ExportNow return and leave this dialog open.
QString DefaultChooser(QWidget* parent, const QString& offered, const QString& filter) {
    // The dialog asks before replacing a file itself, with the same words on every
    // platform and through the program's message seam.
    return QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("cyc::ExportDialog", "Export"), offered, filter,
        nullptr, QFileDialog::DontConfirmOverwrite);
}

// MessagePresenter takes std::string, so each message text is passed as its UTF-8 bytes.
std::string Utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

// Builds a filesystem path that keeps non-ASCII names: on Windows from the UTF-16 text with
// backslashes, elsewhere from the bytes QFile::encodeName gives for the local file system.
std::filesystem::path PathOf(const QString& file) {
#ifdef Q_OS_WIN
    return std::filesystem::path(QDir::toNativeSeparators(file).toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(file).toStdString());
#endif
}

}  // namespace

// Builds the three kinds as radio buttons in one QButtonGroup whose ids are the Kind values, each
// followed by the controls that shape it. chooseFile_ starts as the standard save dialog until
// SetFileChooser replaces it.
ExportDialog::ExportDialog(std::filesystem::path dataFolder, MessagePresenter& messages,
                           QWidget* parent)
    : QDialog(parent),
      dataFolder_(std::move(dataFolder)),
      messages_(messages),
      chooseFile_(DefaultChooser) {
    setObjectName(QStringLiteral("ExportDialog"));
    setWindowTitle(tr("Export"));
    SetHelpTopic(this, QStringLiteral("printing.html#export"));

    auto* layout = new QVBoxLayout(this);
    kinds_ = new QButtonGroup(this);

    // The picture.
    picture_ = new QRadioButton(tr("&Picture"), this);
    picture_->setObjectName(QStringLiteral("ExportPicture"));
    // The button id is the Kind value, so ChosenKind can turn checkedId straight back into a Kind.
    kinds_->addButton(picture_, static_cast<int>(Kind::Picture));
    layout->addWidget(picture_);
    auto* pictureBox = new QWidget(this);
    auto* pictureForm = new QFormLayout(pictureBox);
    // The 24-pixel left margin sets the picture's choices in under their radio button; the
    // calendar box and the values note use the same indent.
    pictureForm->setContentsMargins(24, 0, 0, 6);
    format_ = new QComboBox(pictureBox);
    format_->setObjectName(QStringLiteral("ExportFormat"));
    // Each entry carries its PictureFormat as an int in its item data, which ChosenFormat casts
    // back; the entry order does not matter.
    format_->addItem(tr("PNG image"), static_cast<int>(PictureFormat::Png));
    format_->addItem(tr("SVG drawing"), static_cast<int>(PictureFormat::Svg));
    format_->addItem(tr("PDF page (A4)"), static_cast<int>(PictureFormat::Pdf));
    pictureForm->addRow(tr("&Format:"), format_);
    // Both sides share the range 100 to 10000 pixels, so a side typed outside it is held at the
    // nearer end.
    auto makeSide = [pictureBox](const char* name) {
        auto* side = new QSpinBox(pictureBox);
        side->setObjectName(QString::fromLatin1(name));
        side->setRange(kSmallestSide, kLargestSide);
        side->setSuffix(QStringLiteral(" px"));
        return side;
    };
    width_ = makeSide("ExportWidth");
    height_ = makeSide("ExportHeight");
    pictureForm->addRow(tr("&Width:"), width_);
    pictureForm->addRow(tr("&Height:"), height_);
    printQuality_ = new QCheckBox(tr("Print &quality (twice the pixels, 192 dpi)"), pictureBox);
    printQuality_->setObjectName(QStringLiteral("ExportPrintQuality"));
    pictureForm->addRow(printQuality_);
    pageNote_ = new QLabel(tr("A PDF is one landscape A4 page in vectors; the picture fills it."),
                           pictureBox);
    pageNote_->setWordWrap(true);
    pictureForm->addRow(pageNote_);
    layout->addWidget(pictureBox);

    // The risky days.
    calendar_ = new QRadioButton(tr("Risky days as an &iCalendar file"), this);
    calendar_->setObjectName(QStringLiteral("ExportCalendar"));
    kinds_->addButton(calendar_, static_cast<int>(Kind::Calendar));
    layout->addWidget(calendar_);
    auto* calendarBox = new QWidget(this);
    auto* calendarForm = new QFormLayout(calendarBox);
    calendarForm->setContentsMargins(24, 0, 0, 6);
    months_ = new QSpinBox(calendarBox);
    months_->setObjectName(QStringLiteral("ExportMonths"));
    // At most ten years ahead; the value goes to source_.calendar as its month count when the file
    // is made.
    months_->setRange(1, 120);
    months_->setValue(12);
    calendarForm->addRow(tr("&Months ahead:"), months_);
    // Left without text here; Offer fills it with either the calendar's description or the reason
    // it cannot be made.
    calendarNote_ = new QLabel(calendarBox);
    calendarNote_->setWordWrap(true);
    calendarForm->addRow(calendarNote_);
    layout->addWidget(calendarBox);

    // The values.
    values_ = new QRadioButton(tr("Day values of the month as C&SV"), this);
    values_->setObjectName(QStringLiteral("ExportValues"));
    kinds_->addButton(values_, static_cast<int>(Kind::Values));
    layout->addWidget(values_);
    valuesNote_ = new QLabel(this);
    valuesNote_->setWordWrap(true);
    valuesNote_->setContentsMargins(24, 0, 0, 6);
    layout->addWidget(valuesNote_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    export_ = new QPushButton(tr("&Export..."), this);
    export_->setObjectName(QStringLiteral("ExportButton"));
    export_->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("ExportCancel"));
    buttons->addWidget(export_);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // Checked before the connections are made, so no ShowChoices runs here; Offer runs it once a
    // source is known.
    picture_->setChecked(true);
    // idToggled fires twice on a switch, once for the button going off and once for the one coming
    // on; only the second refreshes the controls.
    connect(kinds_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on) ShowChoices();
    });
    // The format decides whether the size boxes and the print quality box apply, so a change of
    // format refreshes them too.
    connect(format_, &QComboBox::currentIndexChanged, this, [this] { ShowChoices(); });
    connect(export_, &QPushButton::clicked, this, &ExportDialog::ExportNow);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    calendarBox->setObjectName(QStringLiteral("ExportCalendarChoices"));
    pictureBox->setObjectName(QStringLiteral("ExportPictureChoices"));
}

ExportDialog::~ExportDialog() = default;

// Sizes are set only here, from the window's picture area clamped to the allowed sides (a 50 by
// 20000 area becomes 100 by 10000), so a later Offer keeps whatever size the user typed.
void ExportDialog::Open(ExportSource source) {
    width_->setValue(std::clamp(source.windowSize.width(), kSmallestSide, kLargestSide));
    height_->setValue(std::clamp(source.windowSize.height(), kSmallestSide, kLargestSide));
    Offer(std::move(source));
    // After Offer has hidden or shown the calendar and values rows, so the dialog shrinks or grows
    // to fit them.
    adjustSize();
    // Not modal: F1 and the rest of the program stay at hand while the dialog is open.
    show();
    raise();
    activateWindow();
    // Offer has just made sure a usable kind is checked, so checkedButton is not null here.
    kinds_->checkedButton()->setFocus();
}

void ExportDialog::Offer(ExportSource source) {
    source_ = std::move(source);
    setWindowTitle(tr("Export the %1").arg(source_.what));
    // An empty std::function converts to false, so a window that gives no calendar or values hides
    // that choice entirely.
    const bool hasCalendar = static_cast<bool>(source_.calendar);
    const bool hasValues = static_cast<bool>(source_.values);
    calendar_->setVisible(hasCalendar);
    // The months box's parent is the whole calendar choices box, so this hides the months row and
    // its note together.
    months_->parentWidget()->setVisible(hasCalendar);
    values_->setVisible(hasValues);
    valuesNote_->setVisible(hasValues);
    // A choice that is offered but refused stays visible, greyed, and its note shows the refusal
    // instead of the description.
    calendar_->setEnabled(hasCalendar && source_.calendarRefusal.isEmpty());
    values_->setEnabled(hasValues && source_.valuesRefusal.isEmpty());
    calendarNote_->setText(
        source_.calendarRefusal.isEmpty()
            ? tr("One all-day event a risky day, from %1 on.").arg(source_.calendarStart)
            : source_.calendarRefusal);
    valuesNote_->setText(source_.valuesRefusal.isEmpty()
                             ? tr("One row a day, one column a cycle and person.")
                             : source_.valuesRefusal);
    // Falls back to Picture, the one kind every source has, when the checked kind is now greyed or
    // hidden.
    if (!kinds_->checkedButton() || !kinds_->checkedButton()->isEnabled() ||
        !kinds_->checkedButton()->isVisible())
        picture_->setChecked(true);
    ShowChoices();
}

// Enables only the controls that shape the chosen kind. For example, Picture with SVG enables the
// format and both sides but not print quality, and PDF also greys the sides because the page has a
// fixed size.
void ExportDialog::ShowChoices() {
    const Kind kind = ChosenKind();
    const bool picture = kind == Kind::Picture;
    const bool pdf = ChosenFormat() == PictureFormat::Pdf;
    format_->setEnabled(picture);
    width_->setEnabled(picture && !pdf);
    height_->setEnabled(picture && !pdf);
    printQuality_->setEnabled(picture && ChosenFormat() == PictureFormat::Png);
    pageNote_->setVisible(pdf);
    months_->setEnabled(kind == Kind::Calendar);
}

ExportDialog::Kind ExportDialog::ChosenKind() const {
    return static_cast<Kind>(kinds_->checkedId());
}

PictureFormat ExportDialog::ChosenFormat() const {
    return static_cast<PictureFormat>(format_->currentData().toInt());
}

// Decides by kind first and by format only for a picture; PNG falls through both switches to the
// last return.
QString ExportDialog::Ending() const {
    switch (ChosenKind()) {
        case Kind::Calendar:
            return QStringLiteral(".ics");
        case Kind::Values:
            return QStringLiteral(".csv");
        case Kind::Picture:
            break;
    }
    switch (ChosenFormat()) {
        case PictureFormat::Svg:
            return QStringLiteral(".svg");
        case PictureFormat::Pdf:
            return QStringLiteral(".pdf");
        case PictureFormat::Png:
            break;
    }
    return QStringLiteral(".png");
}

// Chooses in the same order as Ending, so the filter always matches the ending that is offered.
QString ExportDialog::Filter() const {
    switch (ChosenKind()) {
        case Kind::Calendar:
            return tr("iCalendar files (*.ics)");
        case Kind::Values:
            return tr("CSV files (*.csv)");
        case Kind::Picture:
            break;
    }
    switch (ChosenFormat()) {
        case PictureFormat::Svg:
            return tr("SVG drawings (*.svg)");
        case PictureFormat::Pdf:
            return tr("PDF files (*.pdf)");
        case PictureFormat::Png:
            break;
    }
    return tr("PNG images (*.png)");
}

// The folder kept from the last export is offered only while it still exists as a folder;
// otherwise the home folder is offered.
QString ExportDialog::OfferedFolder() const {
    const QString kept = QString::fromUtf8(ReadExportFolder(dataFolder_));
    if (!kept.isEmpty() && QFileInfo(kept).isDir()) return kept;
    return QDir::homePath();
}

// Calendar and values bytes come straight from the source's functions; a picture is drawn afresh
// at the chosen size, after a check on its pixel count.
bool ExportDialog::MakeBytes(const QString& path, std::string& bytes, QString& problem) const {
    switch (ChosenKind()) {
        case Kind::Calendar:
            bytes = source_.calendar(months_->value());
            return true;
        case Kind::Values:
            bytes = source_.values();
            return true;
        case Kind::Picture:
            break;
    }
    try {
        // A name that ends in another picture format's ending asks for that format.
        const PictureFormat format = PictureFormatOf(PathOf(path)).value_or(ChosenFormat());
        const double ratio = format == PictureFormat::Png && printQuality_->isChecked() ? 2 : 1;
        // Counted in double after the ratio. For example, a 6000 by 5000 PNG at print quality is
        // 12000 by 10000, which is 120 million pixels, above the 100 million limit, so it is
        // refused with "120 million".
        const double pixels = width_->value() * ratio * height_->value() * ratio;
        if (format == PictureFormat::Png && pixels > kMostPixels) {
            problem = tr("A PNG picture of %1 million pixels is too large; choose a "
                         "smaller size or an SVG drawing.")
                          .arg(qRound(pixels / 1e6));
            return false;
        }
        // Gets the logical sides and the ratio separately; the pixel count above is the only place
        // they are multiplied here.
        bytes = PictureBytes(format, width_->value(), height_->value(), source_.draw, ratio);
        return true;
    } catch (const PictureFileError&) {
        problem = tr("The picture could not be made at this size:\n%1").arg(path);
        return false;
    }
}

// Offers the kind's base name plus its ending in the kept folder and lets the chooser answer. It
// completes a bare name, refuses a folder and asks before replacing a file. It then makes the
// bytes, writes them, keeps the folder and closes.
void ExportDialog::ExportNow() {
    const Kind kind = ChosenKind();
    const QString base = kind == Kind::Calendar ? source_.calendarBaseName
                         : kind == Kind::Values ? source_.valuesBaseName
                                                : source_.baseName;
    const QString offered = QDir(OfferedFolder()).filePath(base + Ending());
    QString path = chooseFile_(this, offered, Filter());
    if (path.isEmpty()) return;  // the dialog stays for another try or Cancel
    // Example: "plan" becomes "plan.png" for a PNG picture, while "plan.txt" is kept as typed.
    if (QFileInfo(path).suffix().isEmpty()) path += Ending();
    const QFileInfo target(path);
    if (target.isDir()) {
        messages_.ShowMessage(this, kTitle, Utf8(tr("%1\nis a folder.").arg(path)));
        return;
    }
    // The chooser was told not to ask about replacing, so this is the only question about it;
    // answering No leaves the dialog open.
    if (target.exists() &&
        !messages_.AskYesNo(this, kTitle, Utf8(tr("%1\nalready exists. Replace it?").arg(path))))
        return;

    std::string bytes;
    QString problem;
    // Making a large picture can take a while; the cursor is restored before any message, so a
    // refusal never shows under a wait cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool made = MakeBytes(path, bytes, problem);
    QApplication::restoreOverrideCursor();
    if (!made) {
        messages_.ShowMessage(this, kTitle, Utf8(problem));
        return;
    }
    std::error_code error;
    // Any write error comes back through `error`, and FailureReason's text is appended to the
    // message after the path.
    if (!ReplaceFileWith(PathOf(path), bytes, error)) {
        messages_.ShowMessage(
            this, kTitle,
            Utf8(tr("The file could not be written:\n%1\n").arg(path)) + FailureReason(error));
        return;
    }
    // Not keeping the folder costs only the convenience of starting there next time.
    WriteExportFolder(dataFolder_, Utf8(target.absolutePath()));
    // Closed first, so the closing message is parented to the window behind the dialog rather than
    // to the hidden dialog.
    accept();
    messages_.ShowMessage(
        parentWidget(), kTitle,
        Utf8(tr("The %1 was exported to\n%2")
                 .arg(source_.what, QDir::toNativeSeparators(target.absoluteFilePath()))));
    // Sent last, once the file is written and the user has been told where it went.
    emit exported(target.absoluteFilePath());
}

}  // namespace cyc
