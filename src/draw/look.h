// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include "model/core/colour.h"

// The program's look in one place: the faces and sizes of its text, the widths of its lines
// and the colours of its windows. Pictures and windows take them from here.
namespace cyc::look {

// Faces asked for by name; where a desktop lacks them, fontconfig (or the substitutions made
// at start) gives a face of the same measures.
inline constexpr const char* kDialogFace = "MS Sans Serif";
inline constexpr const char* kSansFace = "Arial";
inline constexpr const char* kSerifFace = "Times New Roman";
// A face with the zodiac glyphs U+2648 to U+2653.
inline constexpr const char* kSymbolFace = "DejaVu Sans";

// The size of nearly all text: windows, dialogs, the chart's labels.
inline constexpr double kTextPoints = 8.25;
// The year window's text.
inline constexpr double kYearTextPoints = 8;
// Text on printed calendar pages.
inline constexpr double kPaperTextPoints = 10;
// The zodiac glyphs.
inline constexpr double kSymbolPoints = 20;

// Lines one pixel wide, and those drawn bold (a style choice, the calendar's frames).
inline constexpr int kThinPen = 1;
inline constexpr int kBoldPen = 2;

// The grey of the classic dialogs, the boxes typed in, and the birth date book's list.
inline constexpr Colour kDialogGrey = MakeColour(0xC0, 0xC0, 0xC0);
inline constexpr Colour kBoxBackground = MakeColour(0xFF, 0xFF, 0xFF);
inline constexpr Colour kBoxText = MakeColour(0, 0, 0);
inline constexpr Colour kBookListBackground = MakeColour(0xFF, 0xFF, 0);
inline constexpr Colour kBookListText = MakeColour(0, 0, 0x80);

}  // namespace cyc::look
