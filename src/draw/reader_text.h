// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <array>
#include <string>
#include <string_view>

#include "draw/canvas.h"
#include "model/core/colour.h"

namespace cyc {

// The built-in reader "About Biorhythms": eighty fixed lines, line 0 empty, lines
// 1 to 79 split into five pages. Each page opens with its title line and an empty line.

inline constexpr int kReaderLineCount = 80;
inline constexpr int kReaderPageCount = 5;
// No text line is longer than this, so a page fits the window at its designed size.
inline constexpr int kReaderMaxLineLength = 73;

// Where the page drawing starts and where every line begins, in twips.
inline constexpr double kReaderTopTwips = 500;
inline constexpr double kReaderLeftTwips = 100;

inline constexpr Colour kReaderBackground = MakeColour(0xC0, 0xC0, 0xC0);

struct ReaderPage {
    int number;                   // 1..5
    std::string_view actionName;  // the object name of the page's menu item
    std::string_view caption;     // the menu item's caption, "&" before the access key
    int firstLine;                // the title line
    int lastLine;
};

// Line `index` (0..79); an index outside the text gives an empty line.
// A line in the language the program speaks, as the window and the printout show it.
std::string ReaderLineText(int index);
std::string_view ReaderLine(int index);
const std::array<std::string_view, kReaderLineCount>& ReaderLines();

const std::array<ReaderPage, kReaderPageCount>& ReaderPages();
// The page `page` (1..5); a number outside that range is taken as the nearest page.
const ReaderPage& ReaderPageAt(int page);
int ClampReaderPage(int page);

// True for the five title lines, the only underlined ones on screen and on paper.
bool IsReaderTitleLine(int index);

// What the window's controls show while `page` is on screen.
struct ReaderControls {
    int page = 1;
    bool previousEnabled = false;                  // "<<"
    bool nextEnabled = true;                       // ">>"
    std::array<bool, kReaderPageCount> checked{};  // the pages' menu items, page 1 first
};
ReaderControls ReaderControlsFor(int page);

// "<<" and ">>" move exactly one page from the page shown and stop at the first and last.
int PreviousReaderPage(int page);
int NextReaderPage(int page);

// The reader's font: MS Sans Serif 8.25 pt bold.
FontSpec ReaderFont();

// Clears the canvas and writes one page in twips user coordinates: from y = 500, every line
// at x = 100, one text line below the one before, the title underlined.
void DrawReaderPage(Canvas& canvas, int page);

}  // namespace cyc
