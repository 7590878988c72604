// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdlib>
#include <functional>
#include <utility>

#include "model/core/cycle_model.h"
#include "platform/qt_canvas.h"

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

// The number of pixels in row `y` of `image` darker than mid-grey.
int DarkPixelsInRow(const QImage& image, int y) {
    int dark = 0;
    for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

// Lines grow with the pen scale, rounded to whole pixels, and never vanish below one.
TEST(QtCanvasPens, TheScaleWidensEveryLine) {
    for (const auto& [scale, pixels] :
         {std::pair{0.5, 1}, {1.0, 1}, {2.0, 2}, {2.6, 3}, {4.0, 4}}) {
        QImage image(100, 50, QImage::Format_ARGB32_Premultiplied);
        {
            QtCanvas canvas(&image, 100, 50);
            canvas.SetScale(0, 0, 100, 50);
            canvas.Clear(Palette(15));
            canvas.SetPenScale(scale);
            canvas.Line({50, 0}, {50, 50}, Palette(0));  // straight: the grid's way
            canvas.MoveTo({20, 0});
            canvas.LineTo({20, 25}, Palette(0));  // connected: the curves' way
            canvas.LineTo({20, 50}, Palette(0));
        }
        EXPECT_EQ(DarkPixelsInRow(image, 40), 2 * pixels) << "scale " << scale;
    }
}

// Text kept between drawings (a layout, or a finished picture for large type) looks as
// the same text drawn directly, in the colour asked for each time.
TEST(QtCanvasText, KeptTextMatchesTextDrawnDirectly) {
    for (const double points : {9.0, 60.0}) {
        for (const Colour colour : {Palette(4), Palette(1)}) {
            const QString text = QStringLiteral("Born on: 1964 Nov 18");
            FontSpec wanted{"DejaVu Sans", points};
            QImage kept(900, 140, QImage::Format_ARGB32_Premultiplied);
            {
                QtCanvas canvas(&kept, 900, 140);
                canvas.SetScale(0, 0, 900, 140);
                canvas.Clear(Palette(15));
                canvas.SetFont(wanted);
                canvas.SetDrawColour(colour);
                canvas.MoveTo({10, 10});
                canvas.PrintText(text.toStdString());
            }
            QImage direct(900, 140, QImage::Format_ARGB32_Premultiplied);
            direct.fill(Qt::white);
            {
                QPainter painter(&direct);
                painter.setRenderHint(QPainter::TextAntialiasing, true);
                const QFont font = ToQFont(wanted);
                painter.setFont(font);
                painter.setPen(ToQColor(colour));
                painter.drawText(QPointF(10, 10 + QFontMetricsF(font, &direct).ascent()), text);
            }
            int ink = 0;
            int differing = 0;
            for (int y = 0; y < direct.height(); ++y) {
                for (int x = 0; x < direct.width(); ++x) {
                    const QColor want = direct.pixelColor(x, y);
                    const QColor got = kept.pixelColor(x, y);
                    if (want != Qt::white) ++ink;
                    const int delta = std::abs(want.red() - got.red()) +
                                      std::abs(want.green() - got.green()) +
                                      std::abs(want.blue() - got.blue());
                    if (delta > 96) ++differing;
                }
            }
            SCOPED_TRACE(points);
            ASSERT_GT(ink, 100);
            EXPECT_LT(differing, ink / 50) << "of " << ink << " pixels of ink";
        }
    }
}

}  // namespace
}  // namespace cyc
