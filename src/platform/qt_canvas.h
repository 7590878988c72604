// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <utility>
#include <vector>

#include "draw/canvas.h"
#include "platform/qt_text_cache.h"

class QPaintDevice;

namespace cyc {

QColor ToQColor(Colour colour);
Colour FromQColor(const QColor& colour);
// The Qt font for a font of the program; an empty family means the application font.
QFont ToQFont(const FontSpec& font);

// Paints on any QPaintDevice (a window's kept image, a printer page, a PDF or SVG file).
// Consecutive connected lines with the same pen become one polyline, so a dashed curve
// keeps its dash rhythm across its many short segments.
class QtCanvas final : public Canvas {
  public:
    // Draws on `device`, whose logical size (device-independent pixels) is given.
    QtCanvas(QPaintDevice* device, double logicalWidth, double logicalHeight);
    // Draws a surface of logicalWidth × logicalHeight stretched over `target` of `device`,
    // in vectors where the device keeps them: a window's picture fitted onto a page.
    QtCanvas(QPaintDevice* device, double logicalWidth, double logicalHeight, const QRectF& target);
    ~QtCanvas() override;

    void Finish() override;
    QPainter& Painter() { return painter_; }

  protected:
    void DoClear(Colour background) override;
    void DoLine(UserPoint from, UserPoint to, const Pen& pen, bool continues) override;
    void DoBox(UserPoint a, UserPoint b, Colour colour, bool filled) override;
    void DoText(UserPoint topLeft, std::string_view text, const FontSpec& font,
                Colour colour) override;
    double MeasureWidth(std::string_view text, const FontSpec& font) const override;
    double MeasureHeight(const FontSpec& font) const override;

  private:
    QPointF ToDevice(UserPoint p) const { return {DeviceX(p.x), DeviceY(p.y)}; }
    void FlushPending();
    void FlushPolyline();
    void DrawWidePieces(int width);
    void FlushStraightLines();
    // The Qt font of `font` on this canvas's device, made once while the font stays.
    const QtTextCache::FontOnDevice& CachedFont(const FontSpec& font) const;

    QPainter painter_;
    QPolygonF polyline_;
    Pen polylinePen_{};
    QList<QLineF> straightLines_;
    Pen straightPen_{};
    // The fonts this canvas has used: a drawing switches between a handful of them.
    mutable std::vector<std::pair<FontSpec, QtTextCache::FontOnDevice>> fonts_;
};

}  // namespace cyc
