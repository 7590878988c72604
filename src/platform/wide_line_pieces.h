// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QLineF>
#include <QList>
#include <QPolygonF>

namespace cyc {

// A wide polyline as separate straight pieces, to be drawn with flat caps. Qt's raster
// engine fills separate straight lines directly, many times faster than it strokes a wide
// polyline as a path; these pieces cover the same pixels.
//
// The dashes run along the whole polyline, as a pen's dash pattern does, so the rhythm
// holds across short segments; `dashes` alternates drawn and skipped lengths in units of
// `width`, as QPen's pattern, and is empty for a solid line. Where a drawn stretch bends,
// both pieces reach past the bend by just enough to close the gap on its outer side,
// which gives the bend a mitred corner (at most a width long, as a pen's default limit).
QList<QLineF> SplitWideLine(const QPolygonF& polyline, const QList<qreal>& dashes, qreal width);

}  // namespace cyc
