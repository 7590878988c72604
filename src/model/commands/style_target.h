// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

namespace cyc {

// What the style dialog edits: one curve's line style, all four curves' at once, or the
// grid's. The menu item that opens the dialog chooses it.
enum class StyleTarget { Physical, Emotional, Intellectual, Intuitional, AllCurves, Grid };

}  // namespace cyc
