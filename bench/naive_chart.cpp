// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "naive_chart.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <cmath>

namespace cyc::bench {
namespace {

constexpr double kPi = 3.14159265358979323846;
// X maps day 0 to the left edge and day 31 to the right edge, so each day column is width/31
// pixels wide.
constexpr int kDays = 31;
// Days lived on 1 December 2026 at midnight by someone born 1964-11-18 at 9 h.
constexpr double kDaysLived = 22658.625;

// One curve: the name its end labels and legend take, its period in days, and its pen colour and
// dash style.
struct Cycle {
    const char* name;
    double period;
    QColor colour;
    Qt::PenStyle style;
};

const Cycle kCycles[] = {
    {"Physical", 23, QColor(0, 0, 0), Qt::SolidLine},
    {"Emotional", 28, QColor(128, 0, 0), Qt::DashLine},
    {"Intellectual", 33, QColor(0, 128, 0), Qt::DotLine},
    {"Intuitional", 38, QColor(128, 0, 128), Qt::SolidLine},
};

// Curve value in [-1, 1] at `day` days after midnight on 1 December; for period 23, day 0 lies
// 3.625 days into a turn (22658.625 - 985 × 23), giving about sin(0.99) = 0.84.
double Value(double period, double day) {
    return std::sin(2 * kPi * (kDaysLived + day) / period);
}

}  // namespace

void DrawNaiveChart(QPainter& painter, int width, int height) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(0, 0, width, height, QColor(192, 192, 192));

    // Smaller ratio to a 564×354 base, never below 1: at 1920×1080 it is min(3.40, 3.05) = 3.05,
    // so the font gets about 25 points.
    const double scale = std::max(1.0, std::min(width / 564.0, height / 354.0));
    // Lines grow with the window as the text does, in whole pixels.
    const int lineWidth = std::max(1, static_cast<int>(std::lround(std::max(1.0, scale))));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8.25 * scale);
    painter.setFont(font);

    // The plot: 12.5 rows of user space, the curves between rows 0 and 10.
    const double top = height * 0.06;
    // Y maps rows 0 to 10 onto 70% of the height under a 6% top margin; the header (row -0.2) and
    // the legend (rows 10.6 to 11.5) lie outside that band.
    const double plotHeight = height * 0.7;
    const double dayWidth = width / static_cast<double>(kDays);
    auto X = [&](double day) { return day * dayWidth; };
    auto Y = [&](double row) { return top + row * plotHeight / 10; };

    painter.setPen(QPen(QColor(0, 0, 255), lineWidth));
    for (int day = 0; day <= kDays; day += 2)
        painter.drawLine(QPointF(X(day), Y(0)), QPointF(X(day), Y(10)));
    for (int row = 0; row <= 10; ++row)
        painter.drawLine(QPointF(0, Y(row)), QPointF(width, Y(row)));

    // The axis at row 5 is every curve's zero; each day gets a tick a quarter row above it, and
    // even days get their number one column to the left, just below the axis.
    painter.setPen(QPen(Qt::black, lineWidth));
    painter.drawLine(QPointF(0, Y(5)), QPointF(width, Y(5)));
    for (int day = 0; day <= kDays; ++day)
        painter.drawLine(QPointF(X(day), Y(5)), QPointF(X(day), Y(4.75)));
    for (int day = 2; day <= kDays; day += 2)
        painter.drawText(QPointF(X(day - 1), Y(5) + painter.fontMetrics().ascent()),
                         QString::number(day));

    for (const Cycle& cycle : kCycles) {
        QPen pen(cycle.colour, lineWidth, cycle.style);
        painter.setPen(pen);
        QPainterPath path;
        // Half-day samples give 63 points from day 0 to day 31; a value of 1 lands on row 0 and -1
        // on row 10.
        for (int half = 0; half <= 2 * kDays; ++half) {
            const QPointF point(X(half / 2.0), Y(5 - 5 * Value(cycle.period, half / 2.0)));
            if (half == 0) {
                path.moveTo(point);
            } else {
                path.lineTo(point);
            }
        }
        painter.drawPath(path);
        // The 33-day cycle takes two letters, In, so that its label differs from Intuitional's I.
        const QString letters = QString::fromLatin1(cycle.name).left(cycle.period == 33 ? 2 : 1);
        painter.drawText(QPointF(X(0) + 4, Y(5 - 5 * Value(cycle.period, 0))), letters);
        painter.drawText(QPointF(X(kDays) - 20, Y(5 - 5 * Value(cycle.period, kDays))), letters);
    }

    painter.setPen(Qt::black);
    painter.drawText(QPointF(X(0.2), Y(-0.2)), QStringLiteral("Born on: 1964 Nov 18  9 h"));
    QFont bold = font;
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(QPointF(X(14), Y(-0.2)), QStringLiteral("December 2026"));
    painter.setFont(font);

    // Legend: a sample line and the name of each cycle, then the risky days.
    painter.drawText(QPointF(X(5), Y(10.9)), QStringLiteral("Cycles:"));
    painter.drawText(QPointF(X(5), Y(11.4)), QStringLiteral("Risky Days:"));
    // Four legend columns five days apart, starting at day 9, each with a three-day sample line
    // above the cycle's name and its risky dates.
    for (int index = 0; index < 4; ++index) {
        const Cycle& cycle = kCycles[index];
        const double left = X(9 + 5 * index);
        painter.setPen(QPen(cycle.colour, lineWidth, cycle.style));
        painter.drawLine(QPointF(left, Y(10.6)), QPointF(left + 3 * dayWidth, Y(10.6)));
        painter.setPen(Qt::black);
        painter.drawText(QPointF(left, Y(10.95)), QString::fromLatin1(cycle.name));
        QString risky;
        // Value at x is the midnight that starts the (x+1)th, so a sign change since the midnight
        // before lists that date; x runs from 1 to 30, giving dates 2 to 31.
        for (int x = 1; x < kDays; ++x) {
            if ((Value(cycle.period, x - 1) < 0) != (Value(cycle.period, x) < 0))
                risky += QStringLiteral(" %1").arg(x + 1);
        }
        painter.drawText(QPointF(left, Y(11.4)), risky);
    }

    // Sunken frames round the toolbar and the legend.
    const QRectF frames[] = {{X(0.1), 2.0, X(10), top - 4},
                             {X(0.3), Y(10.2), X(kDays - 0.6), Y(11.5) - Y(10.2)}};
    // Grey on the top and left and white on the bottom and right give the sunken look.
    for (const QRectF& frame : frames) {
        painter.setPen(QPen(QColor(128, 128, 128), lineWidth));
        painter.drawLine(frame.topLeft(), frame.topRight());
        painter.drawLine(frame.topLeft(), frame.bottomLeft());
        painter.setPen(QPen(Qt::white, lineWidth));
        painter.drawLine(frame.bottomLeft(), frame.bottomRight());
        painter.drawLine(frame.topRight(), frame.bottomRight());
    }
}

}  // namespace cyc::bench
