// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "print/qt_printer_session.h"

#include <QDir>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "canvas/qt_canvas.h"
#include "canvas/qt_picture_page.h"

namespace cyc {
namespace {

QPageLayout::Orientation OrientationOf(bool landscape) {
    return landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Uses the Documents folder, or the home folder when that is empty or missing. The title's
// whitespace is collapsed and '/' becomes '-', so "A / B" gives "A - B.pdf". An empty title gives
// "Cyclarium.pdf".
QString DefaultPdfName(const std::string& title) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    QString name = QString::fromStdString(title).simplified();
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return QDir(folder).filePath((name.isEmpty() ? QStringLiteral("Cyclarium") : name) + ".pdf");
}

}  // namespace

// The printer is set to high resolution and starts in portrait.
PrinterSession::PrinterSession(QWidget* parent)
    : parent_(parent), printer_(QPrinter::HighResolution) {
    printer_.setPageOrientation(QPageLayout::Portrait);
    printer_.setCreator(QStringLiteral("Cyclarium"));
}

bool PrinterSession::HasPrinter() {
    return !QPrinterInfo::availablePrinters().isEmpty();
}

// The dialog opens on the remembered orientation. Only an accepted dialog changes setUpLandscape_,
// and the printer is set back to it either way, so a cancelled dialog leaves the orientation as it
// was. Returns the remembered orientation.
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
    // The resolution is fixed at kPaperDpi so the paint rectangle's pixels and the canvas size
    // agree. The canvas covers only the printable area.
    printer.setResolution(kPaperDpi);
    const QRect page = printer.pageLayout().paintRectPixels(kPaperDpi);
    QtCanvas canvas(&printer, page.width(), page.height());
    // When the painter could not start, nothing is painted and no page is produced.
    if (!canvas.Painter().isActive()) return;
    // countPages, when set, counts with the live canvas; otherwise the fixed pageCount is used.
    const int pages = job.countPages ? job.countPages(canvas) : job.pageCount;
    for (int i = 0; i < pages; ++i) {
        if (i > 0) {
            // The previous page is finished before the new one starts. The last page is finished
            // after the loop.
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

bool PrinterSession::PrintPicture(const std::string& title, const QImage& picture,
                                  std::optional<bool> landscape) {
    return Run(title, landscape, [&picture](QPrinter& printer) {
        printer.setResolution(kPaperDpi);
        const QRect page = printer.pageLayout().paintRectPixels(kPaperDpi);
        QPainter painter(&printer);
        // A null picture or an inactive painter leaves the page blank. Otherwise the picture goes
        // at the top-left corner of the printable area.
        if (!painter.isActive() || picture.isNull()) return;
        // Fitted whole into the printable area, its proportions kept.
        const QSizeF logical = picture.deviceIndependentSize();
        const QSizeF fitted = logical.scaled(page.size(), Qt::KeepAspectRatio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QRectF(QPointF(0, 0), fitted), picture);
    });
}

bool PrinterSession::Run(const std::string& title, std::optional<bool> landscape,
                         const std::function<void(QPrinter&)>& paint) {
    // Cleared first, so it only ever names this run's output file.
    lastOutcome_.clear();
    printer_.setDocName(QString::fromStdString(title));
    // When no orientation is given, the printer keeps its current one.
    if (landscape) printer_.setPageOrientation(OrientationOf(*landscape));
    // When pdfFile_ is set, the pages go straight into that file with no preview, and the run
    // always reports success.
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
    preview.setWindowTitle(QStringLiteral("Print Preview - ") + QString::fromStdString(title));
    // The preview may ask for the pages more than once; each request paints all of them again.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint](QPrinter* printer) { paint(*printer); });
    const bool done = preview.exec() == QDialog::Accepted;
    // The output format is read after the dialog closes. A file name is recorded only when the run
    // was accepted and its output was a PDF.
    if (done && printer_.outputFormat() == QPrinter::PdfFormat)
        lastOutcome_ = printer_.outputFileName();
    return done;
}

}  // namespace cyc
