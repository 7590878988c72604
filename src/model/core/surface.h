// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

namespace cyc {

// Where a picture is drawn. Each picture has one drawing for all three; the surface
// decides only what differs between them.
enum class Surface {
    // A window's inside: text grows with a window larger than designed, and the window's
    // own marks (sunken frames, hints) are drawn.
    Window,
    // A picture for a file, the clipboard or a test: the window's picture without the
    // window's own marks.
    Picture,
    // A printed page: the paper's layout, on a page that is not cleared.
    Paper,
};

}  // namespace cyc
