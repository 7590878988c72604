// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "canvas/qt_text_cache.h"

#include <QFontMetricsF>
#include <QPaintDevice>

namespace cyc {
namespace {

// A few redraws' worth of strings; beyond this the cache starts afresh.
constexpr qsizetype kMostEntries = 4096;

}  // namespace

// Each thread gets its own cache, so the hash maps are never shared between threads.
QtTextCache& QtTextCache::ForThisThread() {
    thread_local QtTextCache cache;
    return cache;
}

// The same font measures differently at another DPI, so the key joins the font's key with both
// logical DPIs. The trailing 0x1f separates it from the text appended after it: font key K on a 96
// by 96 device gives "K@96x96" followed by that separator.
QtTextCache::FontOnDevice::FontOnDevice(const QFont& font, const QPaintDevice* device)
    : font(font),
      device(device),
      key(font.key() + QLatin1Char('@') + QString::number(device->logicalDpiX()) +
          QLatin1Char('x') + QString::number(device->logicalDpiY()) + QChar(0x1f)) {}

template <typename Map>
void QtTextCache::KeepSmall(Map& map) {
    // A map is not trimmed entry by entry: once it reaches 4096 entries it is emptied whole, and
    // later lookups measure again.
    if (map.size() >= kMostEntries) map.clear();
}

// A miss measures the text with QFontMetricsF on the stored device. The map is emptied first if it
// is full, so the new width is always kept.
double QtTextCache::Width(const QString& text, const FontOnDevice& font) {
    const QString key = font.key + text;
    const auto found = widths_.constFind(key);
    if (found != widths_.constEnd()) return *found;
    KeepSmall(widths_);
    const double width =
        QFontMetricsF(font.font, const_cast<QPaintDevice*>(font.device)).horizontalAdvance(text);
    widths_.insert(key, width);
    return width;
}

// Ascent and height are measured together once per font key and shared by Ascent and Height.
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

// The QStaticText is prepared once as plain text with an identity transform and the font, so each
// later draw of the same string on the same font and device reuses that layout.
const QStaticText& QtTextCache::Laid(const QString& text, const FontOnDevice& font) {
    const QString key = font.key + text;
    auto found = laid_.find(key);
    if (found == laid_.end()) {
        KeepSmall(laid_);
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.setPerformanceHint(QStaticText::ModerateCaching);
        laid.prepare(QTransform(), font.font);
        found = laid_.insert(key, laid);
    }
    return *found;
}

}  // namespace cyc
