// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "cli/cli_options.h"
#include "cli/picture_export.h"
#include "draw/picture_file.h"
#include "model/core/file_replace.h"

namespace cyc::cli {

namespace {

// Picks the picture format from --format and the output name, and writes a picture or text either
// to standard output ("-") or to a file. Picture-file failures are turned into OutputError.
// FormatNamed accepts exactly the lowercase words png, pdf and svg, so "PNG" is rejected.
std::optional<PictureFormat> FormatNamed(const std::string& word) {
    if (word == "png") return PictureFormat::Png;
    if (word == "pdf") return PictureFormat::Pdf;
    if (word == "svg") return PictureFormat::Svg;
    return std::nullopt;
}

}  // namespace

// Without --format, the name's ending decides, and standard output is refused because it has no
// name. With --format, value_or makes a name with no known ending accept the asked format: "chart"
// with svg gives svg, while "chart.png" with svg is an error.
PictureFormat ChoosePictureFormat(const std::string& output,
                                  const std::optional<std::string>& format) {
    const bool toStandardOutput = output == kStandardOutput;
    if (!format) {
        if (toStandardOutput) throw UsageError("-o - needs --format png, pdf or svg");
        const std::optional<PictureFormat> byName = PictureFormatOf(output);
        if (!byName) {
            throw UsageError("cannot tell the picture format of " + output +
                             "; use .png, .pdf or .svg, or --format");
        }
        return *byName;
    }
    const std::optional<PictureFormat> asked = FormatNamed(*format);
    if (!asked) throw UsageError("--format takes png, pdf or svg, not '" + *format + "'");
    // A name that says one format and a --format that says another is a slip either way.
    if (!toStandardOutput && PictureFormatOf(output).value_or(*asked) != *asked)
        throw UsageError("--format " + *format + " disagrees with the name " + output);
    return *asked;
}

// For standard output, the whole picture is made in memory and written in one call. Only
// PictureFileError becomes OutputError; any other exception passes through unchanged.
void ExportPicture(const std::string& output, PictureFormat format, int width, int height,
                   const std::function<void(Canvas&)>& draw, std::ostream& out) {
    try {
        if (output == kStandardOutput) {
            const std::string bytes = PictureBytes(format, width, height, draw);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        } else {
            WritePictureFile(output, format, width, height, draw);
        }
    } catch (const PictureFileError& error) {
        throw OutputError(error.what());
    }
}

// ReplaceFileWith reports failure through `error`, whose message becomes part of the OutputError
// text.
void WriteTextOutput(const std::string& output, const std::string& text, std::ostream& out) {
    if (output == kStandardOutput) {
        out << text;
        return;
    }
    std::error_code error;
    if (!ReplaceFileWith(output, text, error))
        throw OutputError("cannot write " + output + ": " + error.message());
}

}  // namespace cyc::cli
