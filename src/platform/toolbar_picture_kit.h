// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

// Shared drawing pieces of the toolbar pictures: the palette, the button tile, calendar
// pages, waves and arrows, all on the pictures' 25 x 25 design grid.

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace cyc::toolbar_kit {

// All pictures are designed on a 25 x 25 grid, the toolbar's icon size at 96 dpi. Outlines
// of odd width sit on half units and fills on whole units, so at 1x every edge falls on a
// pixel and at 2x and above the shapes are simply finer.
inline constexpr double kGrid = 25.0;

inline const QColor kInk(0x20, 0x20, 0x20);
inline const QColor kPaper(255, 255, 255);
inline const QColor kHighlight(255, 255, 255);
inline const QColor kShadow(128, 128, 128);
inline const QColor kDarkShadow(0x40, 0x40, 0x40);
inline const QColor kGridLine(0xA8, 0xA8, 0xA8);
// The chart's own curve colours, so the toolbar speaks the chart's language.
inline const QColor kMaroon(128, 0, 0);
inline const QColor kGreen(0, 128, 0);
inline const QColor kPurple(128, 0, 128);
inline const QColor kBlue(0, 0, 255);
inline const QColor kBlueLight(96, 140, 255);
inline const QColor kMaroonLight(210, 80, 80);

QPen Stroke(const QColor& colour, double width = 1.0, Qt::PenJoinStyle join = Qt::MiterJoin,
            Qt::PenCapStyle cap = Qt::SquareCap);
QPen RoundStroke(const QColor& colour, double width);
QLinearGradient Vertical(double top, double bottom, const QColor& upper, const QColor& lower);
// A sine wave from x0 to x1, rising first like a curve that starts at its zero crossing.
QPainterPath Wave(double x0, double x1, double middle, double amplitude, double period,
                  double phase = 0);
// The button face with a two-pixel bevel, light from the top left like the other controls.
void PaintTile(QPainter& p, bool sunken);

// A wall-calendar page. The outline runs on half units; `headerBottom` and the grid steps
// are whole units so the header and the day lines stay sharp.
struct CalendarPage {
    double left, top, right, bottom;  // outline, on half units
    double headerBottom;              // whole unit
    int columns, rows;
    int markedColumn, markedRow;  // -1 for none
    QColor markColour;
};
void PaintCalendar(QPainter& p, const CalendarPage& page);

// A bold arrow pointing left, tip at (tipX, midY); mirrored by the caller for "next".
QPainterPath LeftArrow(double tipX, double midY, double length, double headLength, double headHalf,
                       double shaftHalf);
void PaintArrow(QPainter& p, const QPainterPath& arrow, const QColor& light, const QColor& dark);

}  // namespace cyc::toolbar_kit
