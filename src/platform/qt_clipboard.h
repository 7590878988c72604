// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QImage>

namespace cyc {

// Empties the clipboard and puts `picture` on it as an image that other programs paste.
void CopyPictureToClipboard(const QImage& picture);

}  // namespace cyc
