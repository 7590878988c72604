// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include "draw/picture_file.h"

class QPdfWriter;
class QPrinter;

namespace cyc {

// Paper measures one unit of a drawing as 1/96 inch, so a page looks like the screen.
constexpr int kPaperDpi = 96;

// Draws a picture on the current page of a PDF file or a printer, over the page's printable
// area. The picture files and the printer share it, so a printed page and an exported PDF
// are drawn alike.
void DrawPicturePage(QPdfWriter& writer, const PictureDrawing& draw);
void DrawPicturePage(QPrinter& printer, const PictureDrawing& draw);

}  // namespace cyc
