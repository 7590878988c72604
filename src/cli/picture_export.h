// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "canvas/canvas.h"
#include "canvas/picture_file.h"

namespace cyc::cli {

// The picture files of canvas/picture_file.h, with the command line's errors.

// The format a file name asks for; throws UsageError for any other ending.
PictureFormat FormatOfFile(const std::filesystem::path& file);

// Draws a picture of width × height logical pixels into `file`, as PNG, as one vector
// PDF page (the picture fitted into a landscape A4 page) or as SVG. The file appears only
// when it is complete; throws OutputError when it cannot be written.
void ExportPicture(const std::filesystem::path& file, int width, int height,
                   const std::function<void(Canvas&)>& draw);

// Writes `text` into `file` through a temporary file, so that a failed write leaves no
// half file behind; throws OutputError when it cannot be written.
void WriteTextFile(const std::filesystem::path& file, const std::string& text);

}  // namespace cyc::cli
