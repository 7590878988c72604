// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "platform/qt_canvas.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <cmath>

#include "model/core/cycle_model.h"
#include "platform/qt_text_cache.h"
#include "platform/wide_line_pieces.h"

namespace cyc {
namespace {

// Dash patterns in units of the pen width, long enough to read as dashes and dots on a
// modern screen (Qt's built-in ones look like a blur at one pixel).
QList<qreal> DashPattern(int style) {
    switch (style) {
        case kDash:
            return {6, 3};
        case kDot:
            return {1.5, 2.5};
        case kDashDot:
            return {6, 2.5, 1.5, 2.5};
        case kDashDotDot:
            return {6, 2.5, 1.5, 2.5, 1.5, 2.5};
        default:
            return {};
    }
}

QPen ToQPen(const Pen& pen, int deviceWidth) {
    QPen qpen(ToQColor(pen.colour));
    qpen.setWidthF(deviceWidth);
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::BevelJoin);
    const QList<qreal> dashes = DashPattern(pen.style);
    if (!dashes.isEmpty()) qpen.setDashPattern(dashes);
    return qpen;
}

}  // namespace

QColor ToQColor(Colour colour) {
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

Colour FromQColor(const QColor& colour) {
    return MakeColour(colour.red(), colour.green(), colour.blue());
}

QFont ToQFont(const FontSpec& wanted) {
    QFont font = wanted.family.empty() ? QGuiApplication::font()
                                       : QFont(QString::fromStdString(wanted.family));
    font.setPointSizeF(wanted.pointSize);
    font.setBold(wanted.bold);
    font.setUnderline(wanted.underline);
    font.setStrikeOut(wanted.strikethrough);
    return font;
}

QtCanvas::QtCanvas(QPaintDevice* device, double logicalWidth, double logicalHeight)
    : Canvas(logicalWidth, logicalHeight, device->logicalDpiX()), painter_(device) {
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    // A drawing may write just outside its surface (the chart's day 0 label stands left of
    // the plot); on a page with margins that must not reach the paper.
    painter_.setClipRect(QRectF(0, 0, logicalWidth, logicalHeight));
}

QtCanvas::QtCanvas(QPaintDevice* device, double logicalWidth, double logicalHeight,
                   const QRectF& target)
    : QtCanvas(device, logicalWidth, logicalHeight) {
    if (logicalWidth <= 0 || logicalHeight <= 0) return;
    painter_.translate(target.topLeft());
    painter_.scale(target.width() / logicalWidth, target.height() / logicalHeight);
    // The clip follows the surface to its place on the device.
    painter_.setClipRect(QRectF(0, 0, logicalWidth, logicalHeight));
}

QtCanvas::~QtCanvas() {
    Finish();
}

void QtCanvas::Finish() {
    FlushPending();
}

void QtCanvas::FlushPending() {
    FlushStraightLines();
    FlushPolyline();
}

void QtCanvas::FlushPolyline() {
    if (polyline_.size() >= 2 && polylinePen_.style != kInvisible) {
        const int width = DeviceWidthOf(polylinePen_);
        painter_.setBrush(Qt::NoBrush);
        // One-pixel lines have Qt's own fast path; wide ones on an image are drawn as
        // straight pieces, and vector devices keep the polyline.
        if (width > 1 && painter_.paintEngine()->type() == QPaintEngine::Raster) {
            DrawWidePieces(width);
        } else {
            painter_.setPen(ToQPen(polylinePen_, width));
            painter_.drawPolyline(polyline_);
        }
    }
    polyline_.clear();
}

void QtCanvas::DrawWidePieces(int width) {
    QPen solid(ToQColor(polylinePen_.colour), width);
    solid.setCapStyle(Qt::FlatCap);
    painter_.setPen(solid);
    painter_.drawLines(SplitWideLine(polyline_, DashPattern(polylinePen_.style), width));
}

void QtCanvas::FlushStraightLines() {
    if (straightLines_.isEmpty()) return;
    const int width = DeviceWidthOf(straightPen_);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    const bool solid = DashPattern(straightPen_.style).isEmpty();
    if (solid && painter_.paintEngine()->type() == QPaintEngine::Raster) {
        // A solid line along an axis is a rectangle, which an image fills fastest.
        const QColor colour = ToQColor(straightPen_.colour);
        for (const QLineF& line : straightLines_) {
            if (line.p1() == line.p2()) continue;
            const QPointF across =
                line.dy() == 0 ? QPointF(0, width / 2.0) : QPointF(width / 2.0, 0);
            painter_.fillRect(QRectF(line.p1() - across, line.p2() + across).normalized(), colour);
        }
    } else {
        painter_.setPen(ToQPen(straightPen_, width));
        painter_.drawLines(straightLines_);
    }
    painter_.setRenderHint(QPainter::Antialiasing, true);
    straightLines_.clear();
}

void QtCanvas::DoClear(Colour background) {
    polyline_.clear();
    straightLines_.clear();
    painter_.save();
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.fillRect(QRectF(0, 0, DeviceWidth(), DeviceHeight()), ToQColor(background));
    painter_.restore();
}

// Centre of the pixel row or column a line of `width` pixels covers, so that grid lines,
// ticks and frames come out sharp instead of smeared over two pixels.
static double SnapToPixels(double v, int width) {
    return width % 2 == 1 ? std::floor(v) + 0.5 : std::round(v);
}

void QtCanvas::DoLine(UserPoint from, UserPoint to, const Pen& pen, bool continues) {
    QPointF a = ToDevice(from);
    QPointF b = ToDevice(to);
    const bool horizontal = a.y() == b.y();
    const bool vertical = a.x() == b.x();
    if (!continues && (horizontal || vertical)) {
        FlushPolyline();
        if (pen.style == kInvisible) return;
        const int width = DeviceWidthOf(pen);
        if (horizontal) {
            a.ry() = b.ry() = SnapToPixels(a.y(), width);
        } else {
            a.rx() = b.rx() = SnapToPixels(a.x(), width);
        }
        // Grid lines and ticks come in runs with one pen: they are drawn together, unsmoothed.
        if (!(pen == straightPen_)) FlushStraightLines();
        straightPen_ = pen;
        straightLines_.append(QLineF(a, b));
        // A following LineTo goes on from here as a polyline of its own.
        polylinePen_ = pen;
        polyline_.append(b);
        return;
    }
    if (!(continues && pen == polylinePen_ && !polyline_.isEmpty())) {
        FlushPending();
        polylinePen_ = pen;
        polyline_.append(a);
    } else {
        FlushStraightLines();
    }
    polyline_.append(b);
}

void QtCanvas::DoBox(UserPoint a, UserPoint b, Colour colour, bool filled) {
    FlushPending();
    const QRectF rect = QRectF(ToDevice(a), ToDevice(b)).normalized();
    if (filled) {
        painter_.fillRect(rect, ToQColor(colour));
    } else {
        const Pen outline{colour, kSolid, 1};
        painter_.setPen(ToQPen(outline, DeviceWidthOf(outline)));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(rect);
    }
}

const QtTextCache::FontOnDevice& QtCanvas::CachedFont(const FontSpec& font) const {
    for (const auto& [used, made] : fonts_) {
        if (used == font) return made;
    }
    fonts_.emplace_back(font, QtTextCache::FontOnDevice(ToQFont(font), painter_.device()));
    return fonts_.back().second;
}

void QtCanvas::DoText(UserPoint topLeft, std::string_view text, const FontSpec& font,
                      Colour colour) {
    FlushPending();
    const QtTextCache::FontOnDevice& qfont = CachedFont(font);
    const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QtTextCache& cache = QtTextCache::ForThisThread();
    painter_.setFont(qfont.font);
    painter_.setPen(ToQColor(colour));
    const QPointF origin = ToDevice(topLeft);
    // On an image the text's layout is kept from earlier drawings, and large text as a
    // finished picture; printers, PDF and SVG files get ordinary text, and so do the rare
    // underlined or struck-out words.
    if (painter_.paintEngine()->type() == QPaintEngine::Raster && !qfont.font.underline() &&
        !qfont.font.strikeOut()) {
        if (qfont.drawnAsOutlines && painter_.transform().type() <= QTransform::TxTranslate) {
            constexpr int margin = QtTextCache::kPictureMargin;
            painter_.drawImage(
                QPointF(std::round(origin.x()) - margin, std::round(origin.y()) - margin),
                cache.Rendered(qtext, qfont, ToQColor(colour)));
            return;
        }
        painter_.drawStaticText(origin, cache.Laid(qtext, qfont));
        return;
    }
    painter_.drawText(QPointF(origin.x(), origin.y() + cache.Ascent(qfont)), qtext);
}

double QtCanvas::MeasureWidth(std::string_view text, const FontSpec& font) const {
    return QtTextCache::ForThisThread().Width(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), CachedFont(font));
}

double QtCanvas::MeasureHeight(const FontSpec& font) const {
    return QtTextCache::ForThisThread().Height(CachedFont(font));
}

}  // namespace cyc
