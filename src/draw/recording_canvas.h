// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>
#include <vector>

#include "draw/canvas.h"

namespace cyc {

struct RecordedOp {
    enum class Kind { Clear, Line, Box, Text };
    Kind kind = Kind::Line;
    UserPoint a{};
    UserPoint b{};
    Pen pen{};  // lines: colour, style, width; boxes and texts: colour only
    bool filled = false;
    bool continues = false;  // a line that starts where the previous line ended
    std::string text;
    FontSpec font{};
};

// Keeps every drawing operation in user units, with text metrics that depend only on the
// font size and the number of characters, so that tests can assert on positions.
class RecordingCanvas final : public Canvas {
  public:
    explicit RecordingCanvas(double deviceWidth = 800, double deviceHeight = 600,
                             double dotsPerInch = 96);

    const std::vector<RecordedOp>& Ops() const { return ops_; }
    std::vector<RecordedOp> OpsOfKind(RecordedOp::Kind kind) const;
    std::vector<RecordedOp> Texts() const { return OpsOfKind(RecordedOp::Kind::Text); }
    std::vector<RecordedOp> Lines() const { return OpsOfKind(RecordedOp::Kind::Line); }
    // The first text operation whose text equals `text`, or nullptr.
    const RecordedOp* FindText(std::string_view text) const;
    void Reset() { ops_.clear(); }

    // Deterministic metrics in device pixels.
    static double CharWidthPx(const FontSpec& font);
    static double LineHeightPx(const FontSpec& font);

  protected:
    void DoClear(Colour background) override;
    void DoLine(UserPoint from, UserPoint to, const Pen& pen, bool continues) override;
    void DoBox(UserPoint a, UserPoint b, Colour colour, bool filled) override;
    void DoText(UserPoint topLeft, std::string_view text, const FontSpec& font,
                Colour colour) override;
    double MeasureWidth(std::string_view text, const FontSpec& font) const override;
    double MeasureHeight(const FontSpec& font) const override;

  private:
    std::vector<RecordedOp> ops_;
};

}  // namespace cyc
