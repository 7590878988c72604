// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>

class QImage;

namespace cyc {

// The bytes of a PNG file of an opaque picture: 8-bit RGB, each row filtered by its left
// neighbour and deflated for runs, which suits a chart's flat colours and thin lines and
// takes a fraction of the general encoder's time. The picture's resolution is kept. Returns
// an empty string when compression fails.
std::string OpaquePngBytes(const QImage& picture);

}  // namespace cyc
