// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QPrinter>
#include <QString>
#include <functional>

#include "draw/picture_file.h"
#include "draw/print_job.h"

class QWidget;

namespace cyc {

// The program's one printer for the session, and the way every print job reaches it.
// Each job is shown in a preview first, from which the user prints it or, on a machine
// without a printer, saves it as a PDF file. Tests send jobs straight to a PDF file.
class PrinterSession final : public PrintPort {
  public:
    explicit PrinterSession(QWidget* parent);

    // The page set-up dialog; the orientation chosen there lasts until it is chosen again,
    // and Cancel keeps the previous one. Returns whether the pages are landscape.
    bool SetUp();
    bool SetUpLandscape() const { return setUpLandscape_; }
    void SetSetUpLandscape(bool landscape) { setUpLandscape_ = landscape; }

    // From now on every job is written to `pdfFile` at once, without preview or dialog.
    void SendToFile(const QString& pdfFile) { pdfFile_ = pdfFile; }
    bool SendsToFile() const { return !pdfFile_.isEmpty(); }
    // Whether a print system with at least one printer is there.
    static bool HasPrinter();

    bool Print(const PrintJob& job) override;
    // A window's drawing of width × height logical pixels drawn afresh as one page,
    // fitted to the printable area with its proportions kept: vectors and text on paper.
    bool PrintDrawing(const std::string& title, double width, double height,
                      const PictureDrawing& draw, std::optional<bool> landscape = std::nullopt);
    // What the last job did, for the user: where a PDF went, or why nothing was printed.
    const QString& LastOutcome() const { return lastOutcome_; }
    // Told the full path of every PDF file the user saved from a preview.
    void SetPdfNotice(std::function<void(const QString& path)> notice) {
        pdfNotice_ = std::move(notice);
    }

  private:
    bool Run(const std::string& title, std::optional<bool> landscape,
             const std::function<void(QPrinter&)>& paint);

    QWidget* parent_;
    QPrinter printer_;
    bool setUpLandscape_ = false;
    QString pdfFile_;
    QString lastOutcome_;
    std::function<void(const QString&)> pdfNotice_;
};

// What the user is told once the pages went to a PDF file.
QString PdfSavedMessage(const QString& path);

// Paints every page of `job` on `printer`, one QPainter for the whole document.
void PaintPrintJob(QPrinter& printer, const PrintJob& job);

// Paints a drawing of width × height logical pixels on the printer's page, fitted to the
// printable area with its proportions kept.
void PaintFittedDrawing(QPrinter& printer, double width, double height, const PictureDrawing& draw);

}  // namespace cyc
