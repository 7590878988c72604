// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "draw/canvas.h"
#include "draw/picture_file.h"

namespace cyc::cli {

// The picture files of canvas/picture_file.h, with the command line's errors. An output
// named "-" is standard output, `out`.

// The format of a picture written to `output`: `format` (png, pdf or svg) when given, else
// the file name's ending. Throws UsageError when neither says, or when the two disagree.
PictureFormat ChoosePictureFormat(const std::string& output,
                                  const std::optional<std::string>& format);

// Draws a picture of width × height logical pixels into `output`, as PNG, as one vector
// PDF page (the picture fitted into a landscape A4 page) or as SVG. A file appears only
// when it is complete; throws OutputError when it cannot be written.
void ExportPicture(const std::string& output, PictureFormat format, int width, int height,
                   const std::function<void(Canvas&)>& draw, std::ostream& out);

// Writes `text` into `output` through a temporary file, so that a failed write leaves no
// half file behind; throws OutputError when it cannot be written.
void WriteTextOutput(const std::string& output, const std::string& text, std::ostream& out);

}  // namespace cyc::cli
