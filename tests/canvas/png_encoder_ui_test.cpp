// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <gtest/gtest.h>
#include <zlib.h>

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <vector>

#include "platform/qt_png_encoder.h"

namespace cyc {
namespace {

// The data of the first IDAT chunk of a PNG file, empty when it has none.
std::string ImageData(const std::string& png) {
    for (std::size_t at = 8; at + 8 <= png.size();) {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(png[at + i]); };
        const std::uint32_t length = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
        if (png.compare(at + 4, 4, "IDAT") == 0) return png.substr(at + 8, length);
        at += 12 + length;
    }
    return {};
}

// Every pixel comes back from a PNG reader as it went in, whatever the picture's shape and
// content (flat runs, a gradient in all three channels, steps between neighbours that wrap
// below zero in the row filter) and however many bands it is deflated in, and the
// resolution is kept. zlib's own reader checks the joined stream and its checksum.
TEST(OpaquePng, ReadersGetBackEveryPixelAndTheResolution) {
    struct Case {
        int width;
        int height;
    };
    for (const Case c : {Case{1, 1}, Case{3, 2}, Case{257, 33}, Case{640, 17}, Case{300, 200}}) {
        QImage picture(c.width, c.height, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                const int flat = x < c.width / 3 ? 200 : (x * 37 + y * 11) % 256;
                picture.setPixel(x, y, qRgb(flat, (255 - x) & 0xff, (x * y) & 0xff));
            }
        }
        picture.setDotsPerMeterX(3780);
        picture.setDotsPerMeterY(5906);
        for (const int bands : {1, 2, 3, 7}) {
            SCOPED_TRACE(testing::Message()
                         << c.width << "x" << c.height << " in " << bands << " bands");
            const std::string png = OpaquePngBytes(picture, bands);
            ASSERT_FALSE(png.empty());
            const std::string data = ImageData(png);
            std::vector<unsigned char> rows(static_cast<std::size_t>(c.height) *
                                            (1 + 3 * static_cast<std::size_t>(c.width)));
            uLongf rowsLength = static_cast<uLongf>(rows.size());
            ASSERT_EQ(
                uncompress(rows.data(), &rowsLength, reinterpret_cast<const Bytef*>(data.data()),
                           static_cast<uLong>(data.size())),
                Z_OK);
            EXPECT_EQ(rowsLength, rows.size());
            QImage read;
            ASSERT_TRUE(read.loadFromData(QByteArray::fromStdString(png), "PNG"));
            ASSERT_EQ(read.size(), picture.size());
            EXPECT_FALSE(read.hasAlphaChannel());
            EXPECT_EQ(read.dotsPerMeterX(), 3780);
            EXPECT_EQ(read.dotsPerMeterY(), 5906);
            int wrong = 0;
            for (int y = 0; y < c.height; ++y) {
                for (int x = 0; x < c.width; ++x) wrong += read.pixel(x, y) != picture.pixel(x, y);
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}

}  // namespace
}  // namespace cyc
