// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "platform/qt_png_encoder.h"

#include <zlib.h>

#include <QImage>
#include <cstdint>
#include <vector>

namespace cyc {
namespace {

constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr unsigned char kSubFilter = 1;
constexpr int kBytesPerPixel = 3;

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

// Deflates the filtered rows into `out`; false when zlib refuses.
bool DeflateRows(const QImage& picture, std::string& out) {
    z_stream stream{};
    if (deflateInit2(&stream, 1, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) return false;
    const int width = picture.width();
    std::vector<unsigned char> row(1 + static_cast<std::size_t>(width) * kBytesPerPixel);
    std::vector<unsigned char> buffer(1 << 16);
    bool ok = true;
    for (int y = 0; ok && y < picture.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        row[0] = kSubFilter;
        unsigned char left[kBytesPerPixel] = {0, 0, 0};
        unsigned char* at = row.data() + 1;
        for (int x = 0; x < width; ++x) {
            const unsigned char rgb[kBytesPerPixel] = {
                static_cast<unsigned char>(qRed(pixels[x])),
                static_cast<unsigned char>(qGreen(pixels[x])),
                static_cast<unsigned char>(qBlue(pixels[x]))};
            for (int c = 0; c < kBytesPerPixel; ++c) {
                *at++ = static_cast<unsigned char>(rgb[c] - left[c]);
                left[c] = rgb[c];
            }
        }
        stream.next_in = row.data();
        stream.avail_in = static_cast<uInt>(row.size());
        const int flush = y + 1 == picture.height() ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = buffer.data();
            stream.avail_out = static_cast<uInt>(buffer.size());
            const int status = deflate(&stream, flush);
            if (status == Z_STREAM_ERROR) {
                ok = false;
                break;
            }
            out.append(reinterpret_cast<const char*>(buffer.data()),
                       buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0 || (flush == Z_FINISH && stream.avail_in > 0));
    }
    deflateEnd(&stream);
    return ok;
}

}  // namespace

std::string OpaquePngBytes(const QImage& source) {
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
    if (!DeflateRows(picture, compressed)) return {};

    std::string png(reinterpret_cast<const char*>(kSignature), sizeof kSignature);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "pHYs", resolution);
    PutChunk(png, "IDAT", compressed);
    PutChunk(png, "IEND", {});
    return png;
}

}  // namespace cyc
