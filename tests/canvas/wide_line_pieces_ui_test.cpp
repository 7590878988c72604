// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdlib>

#include "platform/wide_line_pieces.h"

namespace cyc {
namespace {

QImage Blank() {
    QImage image(960, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// A month's curve (a sine sampled every half day) and a zigzag that turns by 90° at every
// point. (Sharper turns are cut off earlier by Qt's stroke than by the pieces.)
QPolygonF Curve() {
    QPolygonF curve;
    for (int i = 0; i <= 62; ++i) curve << QPointF(5 + i * 15.0, 150 + 130 * std::sin(i * 0.137));
    return curve;
}

QPolygonF Zigzag() {
    QPolygonF zigzag;
    for (int i = 0; i <= 30; ++i) zigzag << QPointF(20 + i * 30.0, i % 2 ? 120 : 150);
    return zigzag;
}

// The pieces cover what Qt's own stroke of the polyline covers: the same dashes in the same
// places along the whole line, the bends closed. Only the edges' smoothing differs a little,
// and a few pixels where a dash ends just past a bend.
TEST(WideLinePieces, CoverWhatQtsStrokeOfThePolylineCovers) {
    const QList<QList<qreal>> patterns = {{}, {6, 3}, {1.5, 2.5}, {6, 2.5, 1.5, 2.5}};
    for (const QPolygonF& line : {Curve(), Zigzag()}) {
        for (const int width : {2, 3, 6}) {
            for (const QList<qreal>& dashes : patterns) {
                QImage stroked = Blank();
                {
                    QPainter painter(&stroked);
                    painter.setRenderHint(QPainter::Antialiasing);
                    QPen pen(Qt::black, width);
                    pen.setCapStyle(Qt::FlatCap);
                    pen.setJoinStyle(Qt::MiterJoin);
                    if (!dashes.isEmpty()) pen.setDashPattern(dashes);
                    painter.setPen(pen);
                    painter.drawPolyline(line);
                }
                QImage pieces = Blank();
                {
                    QPainter painter(&pieces);
                    painter.setRenderHint(QPainter::Antialiasing);
                    QPen pen(Qt::black, width);
                    pen.setCapStyle(Qt::FlatCap);
                    painter.setPen(pen);
                    painter.drawLines(SplitWideLine(line, dashes, width));
                }
                double strokedInk = 0;
                double piecesInk = 0;
                int inked = 0;
                int farOff = 0;
                for (int y = 0; y < stroked.height(); ++y) {
                    for (int x = 0; x < stroked.width(); ++x) {
                        const int want = qGray(stroked.pixel(x, y));
                        const int got = qGray(pieces.pixel(x, y));
                        strokedInk += 255 - want;
                        if (want < 128) ++inked;
                        piecesInk += 255 - got;
                        if (std::abs(want - got) > 64) ++farOff;
                    }
                }
                SCOPED_TRACE(testing::Message() << "width " << width << ", " << dashes.size()
                                                << " dash lengths, " << line.size() << " points");
                ASSERT_GT(strokedInk, 255.0 * 500);
                EXPECT_LT(farOff * 100, inked) << farOff << " of " << inked << " pixels far off";
                EXPECT_NEAR(piecesInk / strokedInk, 1.0, 0.03);
            }
        }
    }
}

// Degenerate input draws nothing or what is left, and never loops: a single point, repeated
// points, a pattern of zeros.
TEST(WideLinePieces, DegenerateLinesStayFinite) {
    EXPECT_TRUE(SplitWideLine(QPolygonF({QPointF(1, 1)}), {}, 3).isEmpty());
    EXPECT_TRUE(SplitWideLine(QPolygonF({QPointF(1, 1), QPointF(1, 1)}), {}, 3).isEmpty());
    const QList<QLineF> repeated = SplitWideLine(
        QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(10, 0), QPointF(20, 0)}), {}, 3);
    ASSERT_EQ(repeated.size(), 2);
    EXPECT_EQ(repeated.front().p1(), QPointF(0, 0));
    EXPECT_EQ(repeated.back().p2(), QPointF(20, 0));
    const QList<QLineF> zeros =
        SplitWideLine(QPolygonF({QPointF(0, 0), QPointF(30, 0)}), {0, 0}, 3);
    ASSERT_EQ(zeros.size(), 1);
    EXPECT_EQ(zeros.front(), QLineF(QPointF(0, 0), QPointF(30, 0)));
}

}  // namespace
}  // namespace cyc
