// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <gtest/gtest.h>

#include <QBuffer>
#include <QSvgGenerator>
#include <functional>

#include "canvas/qt_canvas.h"
#include "core/cycle_model.h"

namespace cyc {
namespace {

// Draws on an SVG generator and returns the SVG text, where every polyline the canvas
// hands to Qt shows as one element.
QString SvgOf(const std::function<void(Canvas&)>& draw) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(400, 300));
    generator.setViewBox(QRect(0, 0, 400, 300));
    {
        QtCanvas canvas(&generator, 400, 300);
        canvas.SetScale(0, 0, 40, 30);
        draw(canvas);
    }
    return QString::fromUtf8(buffer.data());
}

int Polylines(const QString& svg) {
    return static_cast<int>(svg.count(QStringLiteral("<polyline")));
}

// A curve of many short segments drawn as one polyline keeps its dash rhythm and costs
// one path; a change of pen or a move starts the next one.
TEST(QtCanvasBatching, ConnectedLinesWithOnePenBecomeOnePolyline) {
    struct Case {
        const char* what;
        std::function<void(Canvas&)> draw;
        int polylines;
    };
    auto zigzag = [](Canvas& canvas, int from, int to, Colour colour) {
        for (int i = from; i <= to; ++i) canvas.LineTo({i * 1.0, i % 2 ? 10.0 : 20.0}, colour);
    };
    const Case cases[] = {
        {"one dashed run of 62 segments",
         [&](Canvas& canvas) {
             canvas.SetLineStyle(kDash);
             canvas.MoveTo({0, 15});
             zigzag(canvas, 1, 62, Palette(0));
         },
         1},
        {"a colour change in the middle",
         [&](Canvas& canvas) {
             canvas.MoveTo({0, 15});
             zigzag(canvas, 1, 10, Palette(0));
             zigzag(canvas, 11, 20, Palette(4));
         },
         2},
        {"a move in the middle",
         [&](Canvas& canvas) {
             canvas.MoveTo({0, 15});
             zigzag(canvas, 1, 10, Palette(0));
             canvas.MoveTo({0, 25});
             zigzag(canvas, 1, 10, Palette(0));
         },
         2},
        {"a text in the middle",
         [&](Canvas& canvas) {
             canvas.MoveTo({0, 15});
             zigzag(canvas, 1, 10, Palette(0));
             canvas.PrintText("x", LineEnd::Continue);
             zigzag(canvas, 11, 20, Palette(0));
         },
         2},
        {"an invisible run",
         [&](Canvas& canvas) {
             canvas.SetLineStyle(kInvisible);
             canvas.MoveTo({0, 15});
             zigzag(canvas, 1, 10, Palette(0));
         },
         0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Polylines(SvgOf(c.draw)), c.polylines) << c.what;
    }
}

}  // namespace
}  // namespace cyc
