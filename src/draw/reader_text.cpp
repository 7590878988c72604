// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "draw/reader_text.h"

#include <algorithm>

#include "draw/look.h"
#include "model/core/translate.h"
#include "model/core/twips.h"

namespace cyc {
namespace {

// One string per line, so the page table below can point at line numbers. Keep every line
// within kReaderMaxLineLength characters and leave no empty line inside a page's text: the
// empty lines are part of the page layout.
constexpr std::array<std::string_view, kReaderLineCount> kLines{
    // 0
    "",
    // Page 1: lines 1 to 19.
    CYC_TRANSLATABLE("Reader", "What are Biorhythms"),
    "",
    CYC_TRANSLATABLE("Reader",
                     "Everybody has days of good form and days of poor form, often for no"),
    CYC_TRANSLATABLE("Reader",
                     "reason that anyone can see. One day everything goes well; on another"),
    CYC_TRANSLATABLE("Reader",
                     "the same work is tiring, moods change quickly and ideas come slowly."),
    CYC_TRANSLATABLE("Reader", "The theory of biorhythms offers an explanation for these ups and"),
    CYC_TRANSLATABLE("Reader",
                     "downs. It dates from the beginning of the twentieth century and has"),
    CYC_TRANSLATABLE("Reader",
                     "been researched ever since, and it is applied mainly in the U.S.A."),
    CYC_TRANSLATABLE("Reader",
                     "According to the theory, our activity goes through regular periods"),
    CYC_TRANSLATABLE("Reader", "of high and of low levels. They start on the day we are born and"),
    CYC_TRANSLATABLE("Reader",
                     "repeat with a fixed length all through life. There are three cycles:"),
    CYC_TRANSLATABLE("Reader", "        - 23-Day Cycle For Physical Strength And Endurance"),
    CYC_TRANSLATABLE("Reader", "        - 28-Day Cycle For Emotional Activity"),
    CYC_TRANSLATABLE("Reader", "        - 33-Day Cycle For Intellectual Activity"),
    CYC_TRANSLATABLE("Reader", "Each cycle rises from its starting point to a high, falls back"),
    CYC_TRANSLATABLE("Reader",
                     "through the starting point to a low and returns, like a wave. As the"),
    CYC_TRANSLATABLE("Reader",
                     "three lengths differ, the cycles meet in ever new combinations, and"),
    CYC_TRANSLATABLE("Reader", "that is what makes one day so different from the next."),
    "",
    // Page 2: lines 20 to 30.
    CYC_TRANSLATABLE("Reader", "Reading a Biorhythms Study"),
    "",
    CYC_TRANSLATABLE("Reader",
                     "A biorhythm chart shows one month. Each cycle is drawn as a curve,"),
    CYC_TRANSLATABLE("Reader",
                     "marked P for Physical, E for Emotional and I for Intellectual. The"),
    CYC_TRANSLATABLE("Reader", "horizontal line across the middle of the chart is the axis."),
    CYC_TRANSLATABLE("Reader",
                     "While a curve is above the axis, its cycle is in the positive phase:"),
    CYC_TRANSLATABLE("Reader",
                     "strength, mood or mental sharpness are high. Below the axis the cycle"),
    CYC_TRANSLATABLE("Reader", "is in its recovery phase, when body and mind gather new energy."),
    CYC_TRANSLATABLE("Reader",
                     "Reading the curves on a date, you can forecast good or mediocre form"),
    CYC_TRANSLATABLE("Reader",
                     "for that day and plan the important things in your life accordingly."),
    "",
    // Page 3: lines 31 to 44.
    CYC_TRANSLATABLE("Reader", "Consistency of two persons"),
    "",
    CYC_TRANSLATABLE("Reader",
                     "Biorhythms can also compare two persons. When the curves of the two"),
    CYC_TRANSLATABLE("Reader",
                     "run in the same phase, rising and falling together, they are likely"),
    CYC_TRANSLATABLE("Reader",
                     "to understand each other well in that part of life. When the curves"),
    CYC_TRANSLATABLE("Reader",
                     "run in opposite phases, one high while the other is low, disharmony"),
    CYC_TRANSLATABLE("Reader", "and misunderstanding become more likely."),
    CYC_TRANSLATABLE("Reader",
                     "The program computes this compatibility for you. Choose Two Persons,"),
    CYC_TRANSLATABLE("Reader",
                     "enter both birth dates and check Compatibility under Show: the value"),
    CYC_TRANSLATABLE("Reader",
                     "of each cycle is written at the bottom of the chart, from 100% (the"),
    CYC_TRANSLATABLE("Reader",
                     "curves run together, high compatibility) down to 0% (the curves are"),
    CYC_TRANSLATABLE("Reader",
                     "exact opposites, low compatibility). The values depend only on the"),
    CYC_TRANSLATABLE("Reader",
                     "two birth moments, so they are the same in every month you look at."),
    "",
    // Page 4: lines 45 to 59.
    CYC_TRANSLATABLE("Reader", "For more thorough interpretation..."),
    "",
    CYC_TRANSLATABLE("Reader",
                     "The days to watch in a chart are not the lowest points of the curves,"),
    CYC_TRANSLATABLE("Reader", "as many people think, but the critical days: the days on which a"),
    CYC_TRANSLATABLE("Reader", "curve crosses the axis, passing from the positive phase into the"),
    CYC_TRANSLATABLE("Reader", "recovery phase or back. On such a day the cycle is unstable, and"),
    CYC_TRANSLATABLE("Reader", "reactions in its field may be less reliable than usual."),
    CYC_TRANSLATABLE("Reader",
                     "A day with one crossing is common, and the risk it brings is small."),
    CYC_TRANSLATABLE("Reader",
                     "When two curves cross the axis on the same day, take more care: avoid"),
    CYC_TRANSLATABLE("Reader",
                     "needless risks, drive carefully and put off hard decisions if you can."),
    CYC_TRANSLATABLE("Reader",
                     "A day on which all three curves cross is rare and calls for the most"),
    CYC_TRANSLATABLE("Reader",
                     "caution. The theory is backed up by statistics of accidents and of"),
    CYC_TRANSLATABLE("Reader",
                     "mistakes made on critical days. The program lists the critical days"),
    CYC_TRANSLATABLE("Reader",
                     "of the month under the chart as Risky Days, and the calendar marks"),
    CYC_TRANSLATABLE("Reader",
                     "them with + or -, as the cycle enters its positive or negative phase."),
    // Page 5: lines 60 to 79.
    CYC_TRANSLATABLE("Reader", "Secondary Biorhythms"),
    "",
    CYC_TRANSLATABLE("Reader",
                     "Besides the three primary cycles there are secondary biorhythms. Each"),
    CYC_TRANSLATABLE("Reader",
                     "of them is derived from two primary cycles: its curve is the average"),
    CYC_TRANSLATABLE("Reader", "of their curves, so it is high only when both of them are high."),
    CYC_TRANSLATABLE("Reader",
                     "Passion comes from the Physical and the Emotional cycles. It affects"),
    CYC_TRANSLATABLE("Reader",
                     "drive and enthusiasm, desire and the warmth you show to others, and"),
    CYC_TRANSLATABLE("Reader", "also the risk of acting on impulse while it is at its peak."),
    CYC_TRANSLATABLE("Reader", "Wisdom comes from the Emotional and the Intellectual cycles. It"),
    CYC_TRANSLATABLE("Reader",
                     "affects judgement, the feeling for people and the ability to see a"),
    CYC_TRANSLATABLE("Reader",
                     "situation as a whole: a high Wisdom is a good time to give advice."),
    CYC_TRANSLATABLE("Reader", "Mastery comes from the Physical and the Intellectual cycles. It"),
    CYC_TRANSLATABLE("Reader",
                     "affects skill and the coordination of body and mind, as in sports,"),
    CYC_TRANSLATABLE("Reader", "crafts, driving or music, where a thought must turn into action."),
    CYC_TRANSLATABLE("Reader", "The secondary cycles add detail to the primary ones but do not"),
    CYC_TRANSLATABLE("Reader",
                     "replace them. To see them, choose Secondary Biorhythms in the Options"),
    CYC_TRANSLATABLE("Reader",
                     "menu; the Show menu then lets you pick Passion, Wisdom and Mastery."),
    CYC_TRANSLATABLE("Reader",
                     "While the secondary cycles are shown, the chart gives no risky days"),
    CYC_TRANSLATABLE("Reader",
                     "and no compatibility; choose Secondary Biorhythms again to go back"),
    CYC_TRANSLATABLE("Reader", "to the primary cycles."),
};

constexpr std::array<ReaderPage, kReaderPageCount> kPages{{
    {1, "page1Action", CYC_TRANSLATABLE("Reader", "&What are Biorhythms          "), 1, 19},
    {2, "page2Action", CYC_TRANSLATABLE("Reader", "&Reading a Biorhythms Study"), 20, 30},
    {3, "page3Action", CYC_TRANSLATABLE("Reader", "&Consistency of two persons"), 31, 44},
    {4, "page4Action", CYC_TRANSLATABLE("Reader", "&For more thorough interpretation"), 45, 59},
    {5, "page5Action", CYC_TRANSLATABLE("Reader", "&Secondary Biorhythms"), 60, 79},
}};

}  // namespace

// A reference to the static table, valid for the program's whole run.
const std::array<std::string_view, kReaderLineCount>& ReaderLines() {
    return kLines;
}

// Empty lines, including the one returned for an index out of range, skip Translate and come back
// as they are. Every other line goes through the translator under the "Reader" context.
std::string ReaderLineText(int index) {
    const std::string line(ReaderLine(index));
    return line.empty() ? line : Translate("Reader", line.c_str());
}

// Any index outside 0 to kReaderLineCount - 1 gives an empty view instead of reading past the
// table.
std::string_view ReaderLine(int index) {
    if (index < 0 || index >= kReaderLineCount) return {};
    return kLines[static_cast<std::size_t>(index)];
}

// A reference to the static page table, in page order 1 to kReaderPageCount.
const std::array<ReaderPage, kReaderPageCount>& ReaderPages() {
    return kPages;
}

// Page numbers are 1-based; for example, 0 becomes 1 and 9 becomes kReaderPageCount.
int ClampReaderPage(int page) {
    return std::clamp(page, 1, kReaderPageCount);
}

// Clamping first lets any int be passed; the 1-based page number is turned into the 0-based array
// index.
const ReaderPage& ReaderPageAt(int page) {
    return kPages[static_cast<std::size_t>(ClampReaderPage(page) - 1)];
}

// Scans all pages for one whose first line is `index`: with the table above, true only for 1, 20,
// 31, 45 and 60.
bool IsReaderTitleLine(int index) {
    return std::any_of(kPages.begin(), kPages.end(),
                       [index](const ReaderPage& page) { return page.firstLine == index; });
}

// The page is clamped before use, so the flags and the single checked entry always describe a
// valid page. Page 1 disables Previous, and the last page disables Next.
ReaderControls ReaderControlsFor(int page) {
    ReaderControls controls;
    controls.page = ClampReaderPage(page);
    controls.previousEnabled = controls.page != 1;
    controls.nextEnabled = controls.page != kReaderPageCount;
    controls.checked[static_cast<std::size_t>(controls.page - 1)] = true;
    return controls;
}

// The input is clamped before stepping, so an out-of-range page steps from the nearest valid one;
// for example, 7 becomes 5 and then 4. Page 1 stays at 1.
int PreviousReaderPage(int page) {
    return ClampReaderPage(ClampReaderPage(page) - 1);
}

// Like PreviousReaderPage in the other direction; the last page stays where it is.
int NextReaderPage(int page) {
    return ClampReaderPage(ClampReaderPage(page) + 1);
}

// Only the face and bold are set; every other field keeps FontSpec's defaults.
FontSpec ReaderFont() {
    FontSpec font;
    font.family = look::kDialogFace;
    font.bold = true;
    return font;
}

// Draws one clamped page on a scale in twips of the device's own size, so kReaderLeftTwips and
// kReaderTopTwips keep their place at any pixel density. The background is cleared before any text
// is drawn.
void DrawReaderPage(Canvas& canvas, int page) {
    const ReaderPage& shown = ReaderPageAt(page);
    // A device of no size still gets a usable scale rather than a division by zero.
    const double dpi = canvas.DotsPerInch() > 0 ? canvas.DotsPerInch() : 96.0;
    // The max with 1 keeps both ends of the scale above zero for a device reporting no width or
    // height.
    canvas.SetScale(0, 0, PixelsToTwips(std::max(canvas.DeviceWidth(), 1.0), dpi),
                    PixelsToTwips(std::max(canvas.DeviceHeight(), 1.0), dpi));
    // Clearing before drawing removes the previous page's text when the same canvas shows another
    // page.
    canvas.Clear(kReaderBackground);
    canvas.SetDrawColour(Palette(0));

    // One spec serves every line; only its underline flag changes from line to line.
    FontSpec font = ReaderFont();
    // y carries the top of the next line down the page; it starts at kReaderTopTwips.
    double y = kReaderTopTwips;
    // Empty lines are printed too, so they advance y and keep the page's blank rows.
    for (int line = shown.firstLine; line <= shown.lastLine; ++line) {
        // Only the title line, the page's first, is underlined.
        font.underline = line == shown.firstLine;
        // The font is set again on every line because the underline flag may have changed.
        canvas.SetFont(font);
        // Each line starts at the left margin, at the height where the previous line left the pen.
        canvas.MoveTo({kReaderLeftTwips, y});
        // The text is translated per line, except empty lines, which go through unchanged.
        canvas.PrintText(ReaderLineText(line));
        // Reading y back from the pen's position makes the line spacing follow the font's own
        // height, with no fixed step.
        y = canvas.Position().y;
    }
    // The underline is cleared so the canvas is left with the plain reader font after drawing.
    font.underline = false;
    canvas.SetFont(font);
    // Called once, after all of the page's lines are drawn.
    canvas.Finish();
}

}  // namespace cyc
