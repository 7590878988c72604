// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "canvas/picture_file.h"
#include "cli/cli_options.h"
#include "cli/picture_export.h"
#include "core/file_replace.h"

namespace cyc::cli {

PictureFormat FormatOfFile(const std::filesystem::path& file) {
    const std::optional<PictureFormat> format = PictureFormatOf(file);
    if (!format) {
        throw UsageError("cannot tell the picture format of " + file.string() +
                         "; use .png, .pdf or .svg");
    }
    return *format;
}

void ExportPicture(const std::filesystem::path& file, int width, int height,
                   const std::function<void(Canvas&)>& draw) {
    const PictureFormat format = FormatOfFile(file);
    try {
        WritePictureFile(file, format, width, height, draw);
    } catch (const PictureFileError& error) {
        throw OutputError(error.what());
    }
}

void WriteTextFile(const std::filesystem::path& path, const std::string& text) {
    std::error_code error;
    if (!ReplaceFileWith(path, text, error))
        throw OutputError("cannot write " + path.string() + ": " + error.message());
}

}  // namespace cyc::cli
