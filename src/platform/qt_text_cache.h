// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QStaticText>
#include <QString>

class QPaintDevice;

namespace cyc {

// Measured and laid-out text kept between drawings. A chart writes the same few dozen
// strings (day numbers, cycle names, labels) in the same fonts at every redraw, and the
// label placement measures them many times; shaping each of them anew costs more than
// drawing the rest of the picture. Entries are kept per font and per device resolution,
// since both change the metrics; the cache forgets everything when it grows large.
class QtTextCache {
  public:
    // The cache of the calling thread (drawing happens on one thread at a time).
    static QtTextCache& ForThisThread();

    // A font as drawn on a device: what the entries are kept by. Making one costs about as
    // much as measuring a short text, so a canvas makes it once per font it uses.
    struct FontOnDevice {
        FontOnDevice(const QFont& font, const QPaintDevice* device);
        QFont font;
        const QPaintDevice* device;
        QString key;
        // Glyphs this tall are drawn by Qt as outlines every time instead of from its glyph
        // cache; such text is better kept as a finished picture.
        bool drawnAsOutlines = false;
    };

    double Width(const QString& text, const FontOnDevice& font);
    double Ascent(const FontOnDevice& font);
    double Height(const FontOnDevice& font);
    // The text laid out once for drawing with QPainter::drawStaticText on a raster image.
    const QStaticText& Laid(const QString& text, const FontOnDevice& font);
    // The text drawn once in `colour` on a transparent picture, for large fonts: the text's
    // top-left corner is at (`kPictureMargin`, `kPictureMargin`) device-independent pixels.
    const QImage& Rendered(const QString& text, const FontOnDevice& font, const QColor& colour);
    static constexpr int kPictureMargin = 1;

  private:
    struct FontMetricsEntry {
        double ascent = 0;
        double height = 0;
    };
    const FontMetricsEntry& Metrics(const FontOnDevice& font);
    template <typename Map>
    static void KeepSmall(Map& map);

    QHash<QString, double> widths_;
    QHash<QString, FontMetricsEntry> metrics_;
    QHash<QString, QStaticText> laid_;
    QHash<QString, QImage> rendered_;
};

}  // namespace cyc
