#pragma once

#include <QImage>

namespace cyc {

// Empties the clipboard and puts `picture` on it as an image that other programs paste.
void CopyPictureToClipboard(const QImage& picture);

}  // namespace cyc
