// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>

class QImage;

namespace cyc {

// The bytes of a PNG file of an opaque picture: 8-bit RGB, each row filtered by its left
// neighbour and deflated as runs (run_deflate.h), which suits a chart's flat colours and
// thin lines and takes a small fraction of a general encoder's time, for files about half
// as large again. The picture's resolution is kept.
//
// The rows are cut into bands, one for each processor core, that are filtered and deflated
// side by side and joined into one stream, as parallel gzip does: each band but the last
// ends on a byte boundary without closing the stream, and the checksum is combined.
std::string OpaquePngBytes(const QImage& picture);

// The same in `bands` bands (at most one a row), for tests of the joins.
std::string OpaquePngBytes(const QImage& picture, int bands);

}  // namespace cyc
