#pragma once

class QWidget;

namespace cyc {

// Centres `window` on the window that owns it (its parent's window), or on the screen
// when it has none, by outer sizes, frames included.
void CentreOnOwner(QWidget* window);

// Centres `window`, shows it, and centres it once more when showing it for the first time
// revealed its frame (the frame is only known once the window is on screen).
void ShowCentredOnOwner(QWidget* window);

}  // namespace cyc
