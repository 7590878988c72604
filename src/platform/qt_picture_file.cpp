// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>

#include "draw/picture_file.h"
#include "model/core/file_replace.h"
#include "platform/qt_canvas.h"
#include "platform/qt_picture_page.h"
#include "platform/qt_png_encoder.h"

namespace cyc {
namespace {

// Throws a PictureFileError reading "cannot write <path>", with ": reason" added only when the
// reason is not empty. WritePictureFile passes an empty reason when the picture itself could not
// be made, so that message names only the path.
[[noreturn]] void Fail(const std::filesystem::path& path, const QString& reason) {
    throw PictureFileError("cannot write " + path.string() +
                           (reason.isEmpty() ? "" : ": " + reason.toStdString()));
}

template <typename Device>
void DrawOnDevice(Device& device, const PictureDrawing& draw) {
    // The resolution is set before the device's width and height are read, because they are
    // counted in units of that resolution. One unit is then 1/96 inch on the page.
    device.setResolution(kPaperDpi);
    QtCanvas canvas(&device, device.width(), device.height());
    draw(canvas);
}

}  // namespace

std::optional<PictureFormat> PictureFormatOf(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    // Each char goes through unsigned char before std::tolower, which keeps bytes above 127 out of
    // the negative range tolower must not get. Only the last extension counts: "Chart.tar.PNG"
    // gives ".png", so Png.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".png") return PictureFormat::Png;
    if (extension == ".pdf") return PictureFormat::Pdf;
    if (extension == ".svg") return PictureFormat::Svg;
    return std::nullopt;
}

void DrawPicturePage(QPdfWriter& writer, const PictureDrawing& draw) {
    DrawOnDevice(writer, draw);
}

// Builds the whole file in a memory buffer. For a PNG, width and height are logical units scaled
// by pixelRatio. A PDF ignores them and draws over an A4 landscape page. An SVG uses them as its
// size.
std::string PictureBytes(PictureFormat format, int width, int height, const PictureDrawing& draw,
                         double pixelRatio) {
    QByteArray bytes;
    QBuffer file(&bytes);
    file.open(QIODevice::WriteOnly);
    switch (format) {
        case PictureFormat::Png: {
            // The image is counted in device pixels, while the canvas below is given logical ones.
            // For example, 800 × 600 at pixelRatio 2 makes a 1600 × 1200 image.
            QImage picture(qRound(width * pixelRatio), qRound(height * pixelRatio),
                           QImage::Format_ARGB32_Premultiplied);
            // A null image means it could not be made, as with a zero or negative size or too
            // little memory.
            if (picture.isNull()) throw PictureFileError("cannot make the PNG picture");
            picture.setDevicePixelRatio(pixelRatio);
            // This keeps the physical size in the file: 96 × 2 / 0.0254 gives qRound(7559.06) =
            // 7559 dots per metre at ratio 2.
            picture.setDotsPerMeterX(qRound(kPaperDpi * pixelRatio / 0.0254));
            picture.setDotsPerMeterY(qRound(kPaperDpi * pixelRatio / 0.0254));
            {
                // The canvas lives only in this block, so it is gone before the picture is
                // encoded.
                QtCanvas canvas(&picture, width, height);
                draw(canvas);
            }
            // OpaquePngBytes writes 8-bit RGB only, so any transparency the drawing leaves is not
            // kept.
            const std::string png = OpaquePngBytes(picture);
            file.write(png.data(), static_cast<qint64>(png.size()));
            break;
        }
        case PictureFormat::Pdf: {
            QPdfWriter writer(&file);
            writer.setCreator(QStringLiteral("Cyclarium"));
            // Here width and height play no part: A4 landscape with 10 mm margins, drawn over the
            // writer's own width and height at kPaperDpi.
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                             QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
            DrawPicturePage(writer, draw);
            break;
        }
        case PictureFormat::Svg: {
            QSvgGenerator generator;
            generator.setOutputDevice(&file);
            generator.setSize(QSize(width, height));
            // Size and view box match, so one drawing unit is one SVG unit. At 96 dpi, a drawing
            // 960 units wide is 10 inches wide.
            generator.setViewBox(QRect(0, 0, width, height));
            generator.setResolution(kPaperDpi);
            generator.setTitle(QStringLiteral("Cyclarium"));
            {
                QtCanvas canvas(&generator, width, height);
                draw(canvas);
            }
            break;
        }
    }
    // The buffer is closed before its bytes are copied out into the returned string.
    file.close();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void WritePictureFile(const std::filesystem::path& path, PictureFormat format, int width,
                      int height, const PictureDrawing& draw) {
    // The picture is made in memory and written in one go by the program's file writer, so
    // a full disk or a killed run never leaves half a file, and a device stays a device.
    std::string bytes;
    try {
        // Only PictureFileError is turned into the path-naming error here; any other exception
        // passes on unchanged.
        bytes = PictureBytes(format, width, height, draw);
    } catch (const PictureFileError&) {
        Fail(path, {});
    }
    std::error_code error;
    // ReplaceFileWith reports failure through its return value and fills `error`, whose message
    // becomes the reason.
    if (!ReplaceFileWith(path, bytes, error)) Fail(path, QString::fromStdString(error.message()));
}

}  // namespace cyc
