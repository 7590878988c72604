// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QRect>

class QWidget;

namespace cyc {

// Centres `window` on the window that owns it (its parent's window), or on the screen
// when it has none, by outer sizes, frames included.
void CentreOnOwner(QWidget* window);

// Centres `window`, shows it, and centres it once more when showing it for the first time
// revealed its frame (the frame is only known once the window is on screen).
void ShowCentredOnOwner(QWidget* window);

// Places `window` by the lower left corner of the window that owns it, outer frames
// included: its left edge `rightTwips` right of the owner's left edge (negative: left of it)
// and its bottom edge `aboveTwips` above the owner's bottom edge. It is kept inside the
// owner's screen, so that a maximised owner does not push it partly off the desktop.
void PlaceAtOwnerLowerLeft(QWidget* window, double rightTwips, double aboveTwips);

// A window made smaller than its minimum (in twips) grows to its snap size in that
// direction. Returns true when it resized the window.
bool SnapUndersizedWindow(QWidget* window, double minimumWidthTwips, double minimumHeightTwips,
                          double snapWidthTwips, double snapHeightTwips);

// Keeps `window` no larger than the available area of its screen (task bars excluded),
// frame included: a window larger than that is made smaller and moved inside the area;
// one that fits is only lifted when it would reach below the area.
void KeepInsideScreen(QWidget* window);

// How much larger than designed a window with small print opens on a screen whose
// available area is `available`: twice or one and a half times, where the larger window
// still leaves a fifth of the area free in both directions, otherwise as designed.
double RoomyOpeningScale(const QSize& available, const QSize& design);
// Moves `window` left as far as it reaches past its screen's right edge.
void KeepRightEdgeOnScreen(QWidget* window);

// A rectangle given in twips of `widget`'s inside, in its logical pixels. Both edges are
// converted rather than the size, which keeps neighbouring controls flush.
QRect TwipsRect(const QWidget& widget, double x, double y, double width, double height);

}  // namespace cyc
