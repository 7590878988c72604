// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

// The printer's side of the picture pages, apart from the picture files, so that a program
// that only writes files (the command-line tool) does not load the printing libraries.
#include <QPrinter>

#include "platform/qt_canvas.h"
#include "platform/qt_picture_page.h"

namespace cyc {

void DrawPicturePage(QPrinter& printer, const PictureDrawing& draw) {
    printer.setResolution(kPaperDpi);
    QtCanvas canvas(&printer, printer.width(), printer.height());
    draw(canvas);
}

}  // namespace cyc
