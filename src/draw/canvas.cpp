// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "draw/canvas.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace cyc {

std::string FormatPrintedNumber(double value) {
    char digits[64];
    // Whole values under 1e15 print with no decimals, anything else with seven significant digits:
    // 100 becomes " 100 ", 2.5 becomes " 2.5 ".
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        std::snprintf(digits, sizeof digits, "%.0f", std::fabs(value));
    } else {
        std::snprintf(digits, sizeof digits, "%.7g", std::fabs(value));
    }
    // The sign comes from the value and the digits from its magnitude, so -0.0 reads " 0 ".
    std::string text = value < 0 ? "-" : " ";
    text += digits;
    text += ' ';
    return text;
}

Canvas::Canvas(double deviceWidth, double deviceHeight, double dotsPerInch)
    : deviceWidth_(deviceWidth), deviceHeight_(deviceHeight), dpi_(dotsPerInch) {}

void Canvas::SetScale(double left, double top, double right, double bottom) {
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
}

// A linear map of the scale onto the device: with scale 0..8 and 800 pixels, x = 2 gives 200;
// UserX and UserY invert it.
double Canvas::DeviceX(double x) const {
    return (x - left_) * deviceWidth_ / ScaleWidth();
}
double Canvas::DeviceY(double y) const {
    return (y - top_) * deviceHeight_ / ScaleHeight();
}
double Canvas::UserX(double deviceX) const {
    return left_ + deviceX * ScaleWidth() / deviceWidth_;
}
double Canvas::UserY(double deviceY) const {
    return top_ + deviceY * ScaleHeight() / deviceHeight_;
}

void Canvas::Clear(Colour background) {
    DoClear(background);
    position_ = {left_, top_};
    lastWasLine_ = false;
}

void Canvas::DrawLine(UserPoint from, UserPoint to, const Pen& pen) {
    // A segment continues a run only if the last output was a line and this segment starts at that
    // line's end; boxes, text, Clear and MoveTo all break the run.
    const bool continues = lastWasLine_ && from == position_;
    DoLine(from, to, pen, continues);
    position_ = to;
    lastWasLine_ = true;
}

void Canvas::Line(UserPoint from, UserPoint to) {
    DrawLine(from, to, pen_);
}

void Canvas::Line(UserPoint from, UserPoint to, Colour colour) {
    Pen pen = pen_;
    pen.colour = colour;
    DrawLine(from, to, pen);
}

void Canvas::LineTo(UserPoint to) {
    DrawLine(position_, to, pen_);
}

void Canvas::LineTo(UserPoint to, Colour colour) {
    Line(position_, to, colour);
}

void Canvas::Box(UserPoint a, UserPoint b, Colour colour, bool filled) {
    DoBox(a, b, colour, filled);
    // The pen ends at corner `b`, and the next line starts a new run.
    position_ = b;
    lastWasLine_ = false;
}

void Canvas::Print(std::initializer_list<TextItem> items, LineEnd end) {
    std::string text;
    for (const TextItem& item : items) text += item.text;
    PrintText(text, end);
}

void Canvas::PrintText(std::string_view text, LineEnd end) {
    // Empty text draws nothing but still moves the pen.
    if (!text.empty()) DoText(position_, text, font_, pen_.colour);
    lastWasLine_ = false;
    if (end == LineEnd::Continue) {
        position_.x += TextWidth(text);
    } else {
        // Break returns to the scale's left edge, one text height lower.
        position_ = {left_, position_.y + TextHeight()};
    }
}

double Canvas::TextWidth(std::string_view text) const {
    // The backend measures in device pixels; scaling by user units per pixel gives user units.
    return MeasureWidth(text, font_) * ScaleWidth() / deviceWidth_;
}

double Canvas::TextHeight() const {
    return MeasureHeight(font_) * ScaleHeight() / deviceHeight_;
}

int Canvas::DeviceWidthOf(const Pen& pen) const {
    // The width is rounded and never falls below one pixel: width 2 at pen scale 1.3 gives
    // lround(2.6) = 3.
    const int width = static_cast<int>(std::lround(pen.width * penScale_));
    return width < 1 ? 1 : width;
}

}  // namespace cyc
