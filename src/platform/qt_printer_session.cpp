// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "platform/qt_printer_session.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>

#include "platform/qt_canvas.h"
#include "platform/qt_picture_page.h"

namespace cyc {
namespace {

QPageLayout::Orientation OrientationOf(bool landscape) {
    return landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QString DefaultPdfName(const std::string& title) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    QString name = QString::fromStdString(title).simplified();
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return QDir(folder).filePath((name.isEmpty() ? QStringLiteral("Cyclarium") : name) + ".pdf");
}

// Print and Close buttons under the preview, so that the keyboard finishes the job as well
// as the mouse: the preview opens with the focus on Print, Enter there prints, Tab reaches
// Close, and Ctrl+P prints from anywhere in it. Neither button is the fixed default, so
// Enter in the zoom or page box only does what it does there.
void AddPrintButtons(QPrintPreviewDialog& preview, const std::function<void()>& print) {
    auto* buttons = new QDialogButtonBox(&preview);
    buttons->setObjectName(QStringLiteral("PreviewButtons"));
    buttons->setContentsMargins(8, 4, 8, 8);
    QPushButton* printButton = buttons->addButton(
        QCoreApplication::translate("cyc::PrinterSession", "&Print"), QDialogButtonBox::AcceptRole);
    printButton->setObjectName(QStringLiteral("PreviewPrint"));
    printButton->setToolTip(
        QCoreApplication::translate("cyc::PrinterSession", "Print the pages (Ctrl+P)"));
    QPushButton* closeButton = buttons->addButton(
        QCoreApplication::translate("cyc::PrinterSession", "Close"), QDialogButtonBox::RejectRole);
    closeButton->setObjectName(QStringLiteral("PreviewClose"));
    for (QPushButton* button : {printButton, closeButton}) {
        button->setAutoDefault(true);
        button->setDefault(false);
    }
    QObject::connect(printButton, &QPushButton::clicked, &preview, print);
    QObject::connect(closeButton, &QPushButton::clicked, &preview, &QDialog::reject);
    if (auto* layout = qobject_cast<QBoxLayout*>(preview.layout())) {
        layout->addWidget(buttons);
    } else {
        buttons->setParent(nullptr);
        delete buttons;
        return;
    }
    auto* printKey = new QShortcut(QKeySequence::Print, &preview);
    QObject::connect(printKey, &QShortcut::activated, &preview, print);
    // Once the preview is shown, so that showing it does not move the focus again.
    QTimer::singleShot(0, printButton,
                       [printButton] { printButton->setFocus(Qt::OtherFocusReason); });
}

}  // namespace

QString PdfSavedMessage(const QString& path) {
    return QCoreApplication::translate("cyc::PrinterSession",
                                       "The pages were saved as a PDF file:\n%1")
        .arg(path);
}

PrinterSession::PrinterSession(QWidget* parent)
    : parent_(parent), printer_(QPrinter::HighResolution) {
    printer_.setPageOrientation(QPageLayout::Portrait);
    printer_.setCreator(QStringLiteral("Cyclarium"));
}

bool PrinterSession::HasPrinter() {
    return !QPrinterInfo::availablePrinters().isEmpty();
}

bool PrinterSession::SetUp() {
    printer_.setPageOrientation(OrientationOf(setUpLandscape_));
    // Without a print system the dialog still sets up the PDF pages.
    if (!HasPrinter()) printer_.setOutputFormat(QPrinter::PdfFormat);
    QPageSetupDialog dialog(&printer_, parent_);
    if (dialog.exec() == QDialog::Accepted) {
        setUpLandscape_ = printer_.pageLayout().orientation() == QPageLayout::Landscape;
    }
    printer_.setPageOrientation(OrientationOf(setUpLandscape_));
    return setUpLandscape_;
}

void PaintPrintJob(QPrinter& printer, const PrintJob& job) {
    printer.setResolution(kPaperDpi);
    const QRect page = printer.pageLayout().paintRectPixels(kPaperDpi);
    QtCanvas canvas(&printer, page.width(), page.height());
    if (!canvas.Painter().isActive()) return;
    const int pages = job.countPages ? job.countPages(canvas) : job.pageCount;
    for (int i = 0; i < pages; ++i) {
        if (i > 0) {
            canvas.Finish();
            printer.newPage();
        }
        if (job.drawPage) job.drawPage(canvas, i);
    }
    canvas.Finish();
}

bool PrinterSession::Print(const PrintJob& job) {
    return Run(job.title, job.landscape,
               [&job](QPrinter& printer) { PaintPrintJob(printer, job); });
}

void PaintFittedDrawing(QPrinter& printer, double width, double height,
                        const PictureDrawing& draw) {
    printer.setResolution(kPaperDpi);
    const QRect page = printer.pageLayout().paintRectPixels(kPaperDpi);
    if (width <= 0 || height <= 0) return;
    const QSizeF fitted = QSizeF(width, height).scaled(QSizeF(page.size()), Qt::KeepAspectRatio);
    QtCanvas canvas(&printer, width, height, QRectF(QPointF(0, 0), fitted));
    if (!canvas.Painter().isActive()) return;
    draw(canvas);
    canvas.Finish();
}

bool PrinterSession::PrintDrawing(const std::string& title, double width, double height,
                                  const PictureDrawing& draw, std::optional<bool> landscape) {
    return Run(title, landscape,
               [&](QPrinter& printer) { PaintFittedDrawing(printer, width, height, draw); });
}

bool PrinterSession::Run(const std::string& title, std::optional<bool> landscape,
                         const std::function<void(QPrinter&)>& paint) {
    lastOutcome_.clear();
    printer_.setDocName(QString::fromStdString(title));
    if (landscape) printer_.setPageOrientation(OrientationOf(*landscape));
    if (!pdfFile_.isEmpty()) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(pdfFile_);
        paint(printer_);
        lastOutcome_ = pdfFile_;
        return true;
    }
    // Without a printer the preview's print button saves the pages as a PDF file instead
    // (it asks where), so nothing waits on a printer that is not there.
    const bool toPdf = !HasPrinter();
    if (toPdf) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(DefaultPdfName(title));
    } else {
        printer_.setOutputFormat(QPrinter::NativeFormat);
    }
    QPrintPreviewDialog preview(&printer_, parent_);
    preview.setWindowTitle(QCoreApplication::translate("cyc::PrinterSession", "Print Preview - %1")
                               .arg(QString::fromStdString(title)));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint](QPrinter* printer) { paint(*printer); });
    // The same as the preview's own printer button: the print dialog (which, without a
    // printer, asks for the PDF file's name), then the pages.
    AddPrintButtons(preview, [this, &preview, &paint] {
        QPrintDialog dialog(&printer_, &preview);
        if (dialog.exec() != QDialog::Accepted) return;
        paint(printer_);
        preview.accept();
    });
    const bool done = preview.exec() == QDialog::Accepted;
    if (done && printer_.outputFormat() == QPrinter::PdfFormat) {
        lastOutcome_ = QFileInfo(printer_.outputFileName()).absoluteFilePath();
        if (pdfNotice_) pdfNotice_(lastOutcome_);
    }
    return done;
}

}  // namespace cyc
