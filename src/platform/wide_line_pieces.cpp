// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "platform/wide_line_pieces.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <vector>

namespace cyc {
namespace {

// How far the two pieces meeting at a bend reach past it: half the width times the tangent
// of half the turn closes the outer gap exactly; sharp turns stop at one width.
qreal ReachPastBend(const QPointF& before, const QPointF& at, const QPointF& after, qreal width) {
    const QPointF in = at - before;
    const QPointF out = after - at;
    // tan(turn / 2) = |in × out| / (|in| |out| + in · out)
    const qreal cross = std::abs(in.x() * out.y() - in.y() * out.x());
    const qreal lengths = std::hypot(in.x(), in.y()) * std::hypot(out.x(), out.y());
    if (lengths <= 0) return width / 2;
    const qreal below = lengths + QPointF::dotProduct(in, out);
    const qreal reach = width / 2 * cross;
    return below <= 0 || reach >= width * below ? width : reach / below;
}

// Positions along a polyline, measured as the distance from its first point.
class AlongPolyline {
  public:
    AlongPolyline(const QPolygonF& polyline, qreal width)
        : points_(polyline), reach_(static_cast<std::size_t>(polyline.size()), 0) {
        reached_.reserve(static_cast<std::size_t>(points_.size()));
        qreal length = 0;
        reached_.push_back(0);
        for (qsizetype i = 1; i < points_.size(); ++i) {
            length += QLineF(points_[i - 1], points_[i]).length();
            reached_.push_back(length);
        }
        for (qsizetype i = 1; i + 1 < points_.size(); ++i) {
            reach_[static_cast<std::size_t>(i)] =
                ReachPastBend(points_[i - 1], points_[i], points_[i + 1], width);
        }
    }

    qreal Length() const { return reached_.back(); }

    // Appends the stretch from distance `from` to distance `to` as one piece per segment
    // it crosses. Calls come in order along the line, so the search goes on from the last.
    // A piece reaches past a bend by no more than the stretch goes on beyond it.
    void Append(qreal from, qreal to, QList<QLineF>& pieces) {
        if (to <= from) return;
        while (segment_ + 2 < reached_.size() && reached_[segment_ + 1] <= from) ++segment_;
        QPointF start = PointAt(segment_, from);
        qreal drawnBefore = 0;  // of the stretch before the bend at `start`, 0 at its start
        for (std::size_t s = segment_; s + 1 < reached_.size(); ++s) {
            const bool bendsOut = to > reached_[s + 1] && s + 2 < reached_.size();
            const QPointF finish = bendsOut ? Point(s + 1) : PointAt(s, to);
            const qreal length = QLineF(start, finish).length();
            if (length > 0) {
                QLineF piece(start, finish);
                const QPointF along = (finish - start) / length;
                piece.setP1(start - along * std::min(reach_[s], drawnBefore));
                if (bendsOut) {
                    const qreal drawnAfter = std::min(to, reached_[s + 2]) - reached_[s + 1];
                    piece.setP2(finish + along * std::min(reach_[s + 1], drawnAfter));
                }
                pieces.append(piece);
                drawnBefore = length;
            }
            if (!bendsOut) return;
            start = finish;
        }
    }

  private:
    QPointF Point(std::size_t index) const { return points_[static_cast<qsizetype>(index)]; }

    QPointF PointAt(std::size_t segment, qreal distance) const {
        const qreal length = reached_[segment + 1] - reached_[segment];
        if (length <= 0) return Point(segment);
        const qreal t = std::clamp((distance - reached_[segment]) / length, qreal(0), qreal(1));
        return Point(segment) + (Point(segment + 1) - Point(segment)) * t;
    }

    const QPolygonF& points_;
    std::vector<qreal> reached_;
    std::vector<qreal> reach_;
    std::size_t segment_ = 0;
};

}  // namespace

QList<QLineF> SplitWideLine(const QPolygonF& polyline, const QList<qreal>& dashes, qreal width) {
    QList<QLineF> pieces;
    if (polyline.size() < 2 || width <= 0) return pieces;
    AlongPolyline along(polyline, width);
    const qreal total = along.Length();
    const qreal period = std::accumulate(dashes.begin(), dashes.end(), qreal(0));
    if (dashes.isEmpty() || period <= 0) {
        along.Append(0, total, pieces);
        return pieces;
    }
    qreal at = 0;
    for (qsizetype index = 0; at < total; ++index) {
        const qsizetype place = index % dashes.size();
        const qreal length = std::max(dashes[place], qreal(0)) * width;
        if (place % 2 == 0) along.Append(at, std::min(at + length, total), pieces);
        at += length;
    }
    return pieces;
}

}  // namespace cyc
