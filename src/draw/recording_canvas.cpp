// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "draw/recording_canvas.h"

namespace cyc {

// The recording starts empty.
RecordingCanvas::RecordingCanvas(double deviceWidth, double deviceHeight, double dotsPerInch)
    : Canvas(deviceWidth, deviceHeight, dotsPerInch) {}

// Returns copies, in the order the operations were recorded.
std::vector<RecordedOp> RecordingCanvas::OpsOfKind(RecordedOp::Kind kind) const {
    std::vector<RecordedOp> result;
    for (const RecordedOp& op : ops_) {
        if (op.kind == kind) result.push_back(op);
    }
    return result;
}

// The pointer points into ops_, so Reset, or any drawing that makes the vector reallocate, leaves
// it dangling.
const RecordedOp* RecordingCanvas::FindText(std::string_view text) const {
    for (const RecordedOp& op : ops_) {
        if (op.kind == RecordedOp::Kind::Text && op.text == text) return &op;
    }
    return nullptr;
}

double RecordingCanvas::CharWidthPx(const FontSpec& font) {
    // Points are turned into pixels at 96/72, then multiplied by 0.6 for bold or 0.55 for regular:
    // 12 pt bold gives 12 * 96 / 72 * 0.6 = 9.6 px per character.
    return font.pointSize * 96.0 / 72.0 * (font.bold ? 0.6 : 0.55);
}

double RecordingCanvas::LineHeightPx(const FontSpec& font) {
    // A line spacing of 1.25 em: 12 pt gives 20 px.
    return font.pointSize * 96.0 / 72.0 * 1.25;
}

void RecordingCanvas::DoClear(Colour background) {
    RecordedOp op;
    op.kind = RecordedOp::Kind::Clear;
    // Only the colour is kept; every other field keeps its default.
    op.pen.colour = background;
    ops_.push_back(op);
}

void RecordingCanvas::DoLine(UserPoint from, UserPoint to, const Pen& pen, bool continues) {
    RecordedOp op;
    op.kind = RecordedOp::Kind::Line;
    op.a = from;
    op.b = to;
    op.pen = pen;
    op.continues = continues;
    ops_.push_back(op);
}

void RecordingCanvas::DoBox(UserPoint a, UserPoint b, Colour colour, bool filled) {
    RecordedOp op;
    op.kind = RecordedOp::Kind::Box;
    op.a = a;
    op.b = b;
    op.pen.colour = colour;
    op.filled = filled;
    ops_.push_back(op);
}

void RecordingCanvas::DoText(UserPoint topLeft, std::string_view text, const FontSpec& font,
                             Colour colour) {
    RecordedOp op;
    op.kind = RecordedOp::Kind::Text;
    op.a = topLeft;
    op.pen.colour = colour;
    op.text = std::string(text);
    op.font = font;
    ops_.push_back(op);
}

double RecordingCanvas::MeasureWidth(std::string_view text, const FontSpec& font) const {
    // Every character has the same width, so "-1.00" at 12 pt bold measures 5 * 9.6 = 48 px.
    return static_cast<double>(text.size()) * CharWidthPx(font);
}

double RecordingCanvas::MeasureHeight(const FontSpec& font) const {
    return LineHeightPx(font);
}

}  // namespace cyc
