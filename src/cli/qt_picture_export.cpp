#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>

#include "canvas/qt_canvas.h"
#include "cli/cli_options.h"
#include "cli/picture_export.h"
#include "core/file_replace.h"

namespace cyc::cli {
namespace {

// On paper one unit of the drawing is 1/96 inch, so a printed picture looks like the screen.
constexpr int kPaperDpi = 96;

// The picture is made in memory and written in one go by the program's file writer, so a
// full disk or a killed run never leaves half a file, and a device stays a device.
void WriteOut(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    if (!ReplaceFileWith(path, bytes, error)) throw OutputError("cannot write " + path.string() + ": " + error.message());
}

}  // namespace

PictureFormat FormatOfFile(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".png") return PictureFormat::Png;
    if (extension == ".pdf") return PictureFormat::Pdf;
    if (extension == ".svg") return PictureFormat::Svg;
    throw UsageError("cannot tell the picture format of " + file.string() + "; use .png, .pdf or .svg");
}

void ExportPicture(const std::filesystem::path& path, int width, int height,
                   const std::function<void(Canvas&)>& draw) {
    const PictureFormat format = FormatOfFile(path);
    QByteArray bytes;
    QBuffer file(&bytes);
    file.open(QIODevice::WriteOnly);
    switch (format) {
        case PictureFormat::Png: {
            QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
            picture.setDotsPerMeterX(qRound(kPaperDpi / 0.0254));
            picture.setDotsPerMeterY(qRound(kPaperDpi / 0.0254));
            {
                QtCanvas canvas(&picture, width, height);
                draw(canvas);
            }
            if (!picture.save(&file, "PNG")) throw OutputError("cannot make the PNG picture for " + path.string());
            break;
        }
        case PictureFormat::Pdf: {
            QPdfWriter writer(&file);
            writer.setResolution(kPaperDpi);
            writer.setCreator(QStringLiteral("Cyclarium"));
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                             QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
            {
                QtCanvas canvas(&writer, writer.width(), writer.height());
                draw(canvas);
            }
            break;
        }
        case PictureFormat::Svg: {
            QSvgGenerator generator;
            generator.setOutputDevice(&file);
            generator.setSize(QSize(width, height));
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
    file.close();
    WriteOut(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void WriteTextFile(const std::filesystem::path& path, const std::string& text) { WriteOut(path, text); }

}  // namespace cyc::cli
