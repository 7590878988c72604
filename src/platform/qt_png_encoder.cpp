// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "platform/qt_png_encoder.h"

#include <zlib.h>

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/run_deflate.h"

namespace cyc {
namespace {

constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr unsigned char kSubFilter = 1;
constexpr int kBytesPerPixel = 3;
// Bands shorter than this are not worth a thread of their own, and a picture is done long
// before more threads than this would pay for their start.
constexpr int kFewestRowsInABand = 64;
constexpr int kMostBands = 8;
// A zlib stream's header for deflate with a 32 KiB window at the fastest level.
constexpr char kZlibHeader[] = {0x78, 0x01};

void PutBigEndian(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value >> 24);
    out += static_cast<char>(value >> 16);
    out += static_cast<char>(value >> 8);
    out += static_cast<char>(value);
}

void PutChunk(std::string& out, const char (&type)[5], const std::string& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.append(type, 4);
    out += data;
    const auto* checked = reinterpret_cast<const Bytef*>(out.data() + typeAt);
    PutBigEndian(out,
                 static_cast<std::uint32_t>(crc32(0, checked, static_cast<uInt>(4 + data.size()))));
}

// Row `y` as the file stores it, into the deflater: the filter's number, then each byte of
// red, green and blue less the same byte of the pixel to its left. A pixel like its left
// neighbour gives three zeros, and a row of a chart is mostly such pixels: they go in as
// runs, without being spelt out.
void DeflateRow(const QImage& picture, int y, RunDeflater& deflater) {
    constexpr std::uint32_t kColour = 0xffffff;
    const auto* pixels = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    const int width = picture.width();
    deflater.Add(&kSubFilter, 1);
    QRgb left = 0;
    for (int x = 0; x < width;) {
        const QRgb pixel = pixels[x] & kColour;
        if (pixel == left) {
            int end = x + 1;
            while (end < width && (pixels[end] & kColour) == left) ++end;
            deflater.AddRepeats(0, static_cast<std::uint64_t>(end - x) * kBytesPerPixel);
            x = end;
            continue;
        }
        const unsigned char difference[kBytesPerPixel] = {
            static_cast<unsigned char>(qRed(pixel) - qRed(left)),
            static_cast<unsigned char>(qGreen(pixel) - qGreen(left)),
            static_cast<unsigned char>(qBlue(pixel) - qBlue(left))};
        deflater.Add(difference, kBytesPerPixel);
        left = pixel;
        ++x;
    }
}

// One band of rows, deflated on its own: deflate data and the checksum of what went in.
struct DeflatedBand {
    std::string data;
    uLong checksum = 1;
    std::uint64_t length = 0;
};

// The last band closes the deflate stream; the others end on a byte boundary, so that the
// next band's data may follow directly.
DeflatedBand DeflateBand(const QImage& picture, int firstRow, int endRow, bool last) {
    DeflatedBand band;
    const std::size_t rowLength = 1 + static_cast<std::size_t>(picture.width()) * kBytesPerPixel;
    band.data.reserve(rowLength * static_cast<std::size_t>(endRow - firstRow) / 16);
    RunDeflater deflater(band.data);
    for (int y = firstRow; y < endRow; ++y) DeflateRow(picture, y, deflater);
    deflater.Finish(last);
    band.checksum = deflater.Adler32();
    band.length = deflater.Length();
    return band;
}

// The zlib stream of all rows, its bands deflated side by side.
void DeflateRows(const QImage& picture, int bands, std::string& out) {
    const int height = picture.height();
    bands = std::clamp(bands, 1, std::max(height, 1));
    std::vector<DeflatedBand> deflated(static_cast<std::size_t>(bands));
    // A band's failure (memory running out) is passed on from this thread, not lost in its own.
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(bands));
    auto deflate = [&](int band) {
        const int first = static_cast<int>(static_cast<long long>(height) * band / bands);
        const int end = static_cast<int>(static_cast<long long>(height) * (band + 1) / bands);
        try {
            deflated[static_cast<std::size_t>(band)] =
                DeflateBand(picture, first, end, band + 1 == bands);
        } catch (...) {
            failures[static_cast<std::size_t>(band)] = std::current_exception();
        }
    };
    std::vector<std::thread> helpers;
    for (int band = 1; band < bands; ++band) {
        try {
            helpers.emplace_back(deflate, band);
        } catch (const std::system_error&) {
            deflate(band);  // no thread to be had: this one does the band
        }
    }
    deflate(0);
    for (std::thread& helper : helpers) helper.join();
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }

    out.append(kZlibHeader, sizeof kZlibHeader);
    uLong checksum = adler32(0, nullptr, 0);
    for (const DeflatedBand& band : deflated) {
        out += band.data;
        checksum = adler32_combine(checksum, band.checksum, static_cast<z_off_t>(band.length));
    }
    PutBigEndian(out, static_cast<std::uint32_t>(checksum));
}

int BandsForThisMachine(const QImage& picture) {
    const int cores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    return std::clamp(picture.height() / kFewestRowsInABand, 1, std::min(cores, kMostBands));
}

}  // namespace

std::string OpaquePngBytes(const QImage& source) {
    return OpaquePngBytes(source, BandsForThisMachine(source));
}

std::string OpaquePngBytes(const QImage& source, int bands) {
    // Opaque pixels read the same in each of these formats.
    const QImage::Format format = source.format();
    const QImage picture = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                                   format == QImage::Format_ARGB32_Premultiplied
                               ? source
                               : source.convertToFormat(QImage::Format_RGB32);
    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(picture.width()));
    PutBigEndian(header, static_cast<std::uint32_t>(picture.height()));
    header += '\x08';                // bits per sample
    header += '\x02';                // colour type: RGB
    header += std::string(3, '\0');  // deflate, adaptive filters, no interlace

    std::string resolution;
    PutBigEndian(resolution, static_cast<std::uint32_t>(picture.dotsPerMeterX()));
    PutBigEndian(resolution, static_cast<std::uint32_t>(picture.dotsPerMeterY()));
    resolution += '\x01';  // per metre

    std::string compressed;
    DeflateRows(picture, bands, compressed);

    std::string png(reinterpret_cast<const char*>(kSignature), sizeof kSignature);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "pHYs", resolution);
    PutChunk(png, "IDAT", compressed);
    PutChunk(png, "IEND", {});
    return png;
}

}  // namespace cyc
