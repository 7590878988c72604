// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>

#include "platform/qt_png_encoder.h"

namespace cyc {
namespace {

// Every pixel comes back from a PNG reader as it went in, whatever the picture's shape and
// content (flat runs, a gradient in all three channels, steps between neighbours that wrap
// below zero in the row filter), and the resolution is kept.
TEST(OpaquePng, ReadersGetBackEveryPixelAndTheResolution) {
    struct Case {
        int width;
        int height;
    };
    for (const Case c : {Case{1, 1}, Case{3, 2}, Case{257, 33}, Case{640, 17}}) {
        QImage picture(c.width, c.height, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                const int flat = x < c.width / 3 ? 200 : (x * 37 + y * 11) % 256;
                picture.setPixel(x, y, qRgb(flat, (255 - x) & 0xff, (x * y) & 0xff));
            }
        }
        picture.setDotsPerMeterX(3780);
        picture.setDotsPerMeterY(5906);
        const std::string png = OpaquePngBytes(picture);
        ASSERT_FALSE(png.empty());
        QImage read;
        ASSERT_TRUE(read.loadFromData(QByteArray::fromStdString(png), "PNG"))
            << c.width << "x" << c.height;
        ASSERT_EQ(read.size(), picture.size());
        EXPECT_FALSE(read.hasAlphaChannel());
        EXPECT_EQ(read.dotsPerMeterX(), 3780);
        EXPECT_EQ(read.dotsPerMeterY(), 5906);
        int wrong = 0;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) wrong += read.pixel(x, y) != picture.pixel(x, y);
        }
        EXPECT_EQ(wrong, 0) << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace cyc
