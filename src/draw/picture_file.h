// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "draw/canvas.h"

namespace cyc {

enum class PictureFormat { Png, Pdf, Svg };

// The format a file name asks for by its ending (.png, .pdf, .svg, any letter case).
std::optional<PictureFormat> PictureFormatOf(const std::filesystem::path& file);

// A picture file that could not be written; the message names the file and the reason.
class PictureFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

using PictureDrawing = std::function<void(Canvas&)>;

// Draws a picture of width × height logical pixels into `file`: as PNG, as one vector PDF
// page (the picture fitted into a landscape A4 page, as the printer fits it) or as SVG. On
// paper one unit of the drawing is 1/96 inch, so a printed picture looks like the screen.
// The file appears only when it is complete; throws PictureFileError when it cannot be
// written.
void WritePictureFile(const std::filesystem::path& file, PictureFormat format, int width,
                      int height, const PictureDrawing& draw);

// The bytes of the same picture, for a caller that writes them elsewhere (standard output).
// `pixelRatio` gives a PNG that many pixels per logical pixel (2 for print quality), with
// text and lines the same size against the picture; vectors do not need it. Throws
// PictureFileError when the picture cannot be made.
std::string PictureBytes(PictureFormat format, int width, int height, const PictureDrawing& draw,
                         double pixelRatio = 1);

}  // namespace cyc
