// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

class QEvent;
class QObject;

namespace cyc {

// Keys move a scroll bar the way a horizontal scroll bar always has: left and up by one
// small step down, right and down one up, the page keys by the large step, Home and End
// to the ends. Qt's own key handling for scroll bars swaps left and right in some
// releases. For an event filter: true when `event` was a key for the scroll bar `watched`
// and has been handled.
bool MoveScrollBarByKey(QObject* watched, QEvent* event);

}  // namespace cyc
