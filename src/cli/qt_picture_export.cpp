#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>

#include "canvas/qt_canvas.h"
#include "cli/cli_options.h"
#include "cli/picture_export.h"

namespace cyc::cli {
namespace {

// On paper one unit of the drawing is 1/96 inch, so a printed picture looks like the screen.
constexpr int kPaperDpi = 96;

void Commit(QSaveFile& file, const std::filesystem::path& path) {
    if (!file.commit()) throw UsageError("cannot write " + path.string() + ": " + file.errorString().toStdString());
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
    QSaveFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::WriteOnly)) {
        throw UsageError("cannot write " + path.string() + ": " + file.errorString().toStdString());
    }
    switch (format) {
        case PictureFormat::Png: {
            QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
            picture.setDotsPerMeterX(qRound(kPaperDpi / 0.0254));
            picture.setDotsPerMeterY(qRound(kPaperDpi / 0.0254));
            {
                QtCanvas canvas(&picture, width, height);
                draw(canvas);
            }
            if (!picture.save(&file, "PNG")) throw UsageError("cannot write " + path.string());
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
    Commit(file, path);
}

void WriteTextFile(const std::filesystem::path& path, const std::string& text) {
    QSaveFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
        throw UsageError("cannot write " + path.string() + ": " + file.errorString().toStdString());
    }
    Commit(file, path);
}

}  // namespace cyc::cli
