// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "platform/qt_text_cache.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QtMath>

namespace cyc {
namespace {

// A few redraws' worth of strings; beyond this the cache starts afresh.
constexpr qsizetype kMostEntries = 4096;
// Finished pictures of large text take far more memory than layouts.
constexpr qsizetype kMostPictures = 256;
// Text lines at least this many device pixels high: Qt keeps glyphs under 64 pixels in its
// glyph cache and fills larger ones as outlines, a line's height being a little more than
// its glyphs'.
constexpr double kOutlineGlyphHeight = 64;

}  // namespace

// Being thread_local, each thread gets its own cache without locking. It lasts until the thread
// ends.
QtTextCache& QtTextCache::ForThisThread() {
    thread_local QtTextCache cache;
    return cache;
}

// The key joins the font's key with the device's logical DPI and ends in 0x1f, so the text
// appended later cannot run into the digits. Without it, "96x96" + "6" and "96x966" + "" would be
// the same key. drawnAsOutlines uses device pixels: a 40-pixel line at ratio 2 gives 80 ≥ 64, so
// true.
QtTextCache::FontOnDevice::FontOnDevice(const QFont& font, const QPaintDevice* device)
    : font(font),
      device(device),
      key(font.key() + QLatin1Char('@') + QString::number(device->logicalDpiX()) +
          QLatin1Char('x') + QString::number(device->logicalDpiY()) + QChar(0x1f)),
      drawnAsOutlines(QFontMetricsF(font, const_cast<QPaintDevice*>(device)).height() *
                          device->devicePixelRatioF() >=
                      kOutlineGlyphHeight) {}

template <typename Map>
void QtTextCache::KeepSmall(Map& map) {
    // The whole map is dropped once it reaches 4096 entries, just before an insert, so it never
    // holds more than that.
    if (map.size() >= kMostEntries) map.clear();
}

double QtTextCache::Width(const QString& text, const FontOnDevice& font) {
    const QString key = font.key + text;
    // The text follows the font key, so the same string in two fonts or at two DPIs gets two
    // entries.
    const auto found = widths_.constFind(key);
    if (found != widths_.constEnd()) return *found;
    KeepSmall(widths_);
    const double width =
        QFontMetricsF(font.font, const_cast<QPaintDevice*>(font.device)).horizontalAdvance(text);
    widths_.insert(key, width);
    return width;
}

// The reference points into metrics_; Ascent and Height read it at once, since a later insert or
// clear may move or drop it.
const QtTextCache::FontMetricsEntry& QtTextCache::Metrics(const FontOnDevice& font) {
    auto found = metrics_.find(font.key);
    if (found == metrics_.end()) {
        KeepSmall(metrics_);
        const QFontMetricsF metrics(font.font, const_cast<QPaintDevice*>(font.device));
        found = metrics_.insert(font.key, {metrics.ascent(), metrics.height()});
    }
    return *found;
}

double QtTextCache::Ascent(const FontOnDevice& font) {
    return Metrics(font).ascent;
}

double QtTextCache::Height(const FontOnDevice& font) {
    return Metrics(font).height;
}

const QStaticText& QtTextCache::Laid(const QString& text, const FontOnDevice& font) {
    const QString key = font.key + text;
    auto found = laid_.find(key);
    if (found == laid_.end()) {
        KeepSmall(laid_);
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.setPerformanceHint(QStaticText::ModerateCaching);
        // Laid out once with no transform, as plain text, so markup-like strings are drawn as they
        // are.
        laid.prepare(QTransform(), font.font);
        found = laid_.insert(key, laid);
    }
    return *found;
}

const QImage& QtTextCache::Rendered(const QString& text, const FontOnDevice& font,
                                    const QColor& colour) {
    // The colour, as #AARRGGBB, is part of the key: the same text in two colours makes two
    // pictures.
    const QString key = font.key + colour.name(QColor::HexArgb) + QChar(0x1f) + text;
    auto found = rendered_.find(key);
    if (found == rendered_.end()) {
        // Pictures have their own, smaller limit of 256, apart from KeepSmall's 4096.
        if (rendered_.size() >= kMostPictures) rendered_.clear();
        const qreal ratio = font.device->devicePixelRatioF();
        // Width and Height may add entries to the other maps. For width 30.4, height 20 and ratio
        // 2, the image is qCeil(32.4 × 2) = 65 by qCeil(22 × 2) = 44 pixels, and never less than 1
        // × 1.
        const double width = Width(text, font) + 2 * kPictureMargin;
        const double height = Height(font) + 2 * kPictureMargin;
        QImage picture(qMax(1, qCeil(width * ratio)), qMax(1, qCeil(height * ratio)),
                       QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(ratio);
        // The picture takes the device's logical DPI, so 96 dpi becomes qRound(96 / 0.0254) = 3780
        // dots per metre.
        picture.setDotsPerMeterX(qRound(font.device->logicalDpiX() / 0.0254));
        picture.setDotsPerMeterY(qRound(font.device->logicalDpiY() / 0.0254));
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            painter.setFont(font.font);
            painter.setPen(colour);
            // The baseline lies one ascent below the top margin, which puts the text's top-left
            // corner at (kPictureMargin, kPictureMargin).
            painter.drawText(QPointF(kPictureMargin, kPictureMargin + Ascent(font)), text);
        }
        found = rendered_.insert(key, picture);
    }
    return *found;
}

}  // namespace cyc
