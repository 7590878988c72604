// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "draw/look.h"
#include "model/core/colour.h"

namespace cyc {

struct UserPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const UserPoint&, const UserPoint&) = default;
};

struct FontSpec {
    std::string family;  // empty: the desktop's user-interface font
    double pointSize = look::kTextPoints;
    bool bold = false;
    bool underline = false;
    bool strikethrough = false;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

struct Pen {
    Colour colour = 0;
    int style = 0;  // line style code 0..6
    int width = 1;  // device pixels; on paper 1/96 inch
    friend bool operator==(const Pen&, const Pen&) = default;
};

// A number written by a text output gets a blank before it (the place of its sign)
// and one after it: 9 is written " 9 ", -9 "-9 ".
std::string FormatPrintedNumber(double value);

// One item of a text output: literal text, or a number written with the rule above.
struct TextItem {
    TextItem(std::string_view literal) : text(literal) {}    // NOLINT(google-explicit-constructor)
    TextItem(const char* literal) : text(literal) {}         // NOLINT(google-explicit-constructor)
    TextItem(const std::string& literal) : text(literal) {}  // NOLINT(google-explicit-constructor)
    TextItem(int number) : text(FormatPrintedNumber(number)) {}     // NOLINT
    TextItem(double number) : text(FormatPrintedNumber(number)) {}  // NOLINT
    std::string text;
};

enum class LineEnd { Break, Continue };

// The drawing seam. Every picture the program makes is drawn against this interface in
// user coordinates; backends turn it into pixels (Qt) or into a list of operations (tests).
// Positions stretch with the scale; pen widths and font sizes do not.
class Canvas {
  public:
    Canvas(double deviceWidth, double deviceHeight, double dotsPerInch);
    virtual ~Canvas() = default;

    // Device, in logical pixels.
    double DeviceWidth() const { return deviceWidth_; }
    double DeviceHeight() const { return deviceHeight_; }
    double DotsPerInch() const { return dpi_; }

    // User coordinates: left/top edge to right/bottom edge; y may grow down.
    void SetScale(double left, double top, double right, double bottom);
    double ScaleLeft() const { return left_; }
    double ScaleTop() const { return top_; }
    double ScaleWidth() const { return right_ - left_; }
    double ScaleHeight() const { return bottom_ - top_; }
    double DeviceX(double x) const;
    double DeviceY(double y) const;
    double UserX(double deviceX) const;
    double UserY(double deviceY) const;

    // Pen and colour. Text is written in the draw colour too.
    void SetDrawColour(Colour colour) { pen_.colour = colour; }
    Colour DrawColour() const { return pen_.colour; }
    void SetLineStyle(int style) { pen_.style = style; }
    int LineStyle() const { return pen_.style; }
    void SetPenWidth(int width) { pen_.width = width; }
    int PenWidth() const { return pen_.width; }
    const Pen& CurrentPen() const { return pen_; }
    // Device pen widths are the pen's width times this, rounded: a window's chart grows its
    // lines with its text. Drawings on paper and pictures keep 1.
    void SetPenScale(double scale) { penScale_ = scale < 1 ? 1 : scale; }
    double PenScale() const { return penScale_; }
    int DeviceWidthOf(const Pen& pen) const;

    void SetFont(const FontSpec& font) { font_ = font; }
    const FontSpec& Font() const { return font_; }
    void SetBold(bool bold) { font_.bold = bold; }

    // Moving the pen ends a run of connected lines: the next LineTo starts a new one.
    void MoveTo(UserPoint p) {
        position_ = p;
        lastWasLine_ = false;
    }
    UserPoint Position() const { return position_; }

    void Clear(Colour background);
    void Line(UserPoint from, UserPoint to);
    void Line(UserPoint from, UserPoint to, Colour colour);
    void LineTo(UserPoint to);
    void LineTo(UserPoint to, Colour colour);
    void Box(UserPoint a, UserPoint b, Colour colour, bool filled);
    void Print(std::initializer_list<TextItem> items, LineEnd end = LineEnd::Break);
    void PrintText(std::string_view text, LineEnd end = LineEnd::Break);

    double TextWidth(std::string_view text) const;
    double TextHeight() const;

    // Ends any batched work; called when a picture is complete.
    virtual void Finish() {}

  protected:
    Canvas(const Canvas&) = default;
    Canvas& operator=(const Canvas&) = default;

    virtual void DoClear(Colour background) = 0;
    // `continues` is true when the segment starts where the previous line output ended.
    virtual void DoLine(UserPoint from, UserPoint to, const Pen& pen, bool continues) = 0;
    virtual void DoBox(UserPoint a, UserPoint b, Colour colour, bool filled) = 0;
    virtual void DoText(UserPoint topLeft, std::string_view text, const FontSpec& font,
                        Colour colour) = 0;
    virtual double MeasureWidth(std::string_view text, const FontSpec& font) const = 0;
    virtual double MeasureHeight(const FontSpec& font) const = 0;

  private:
    void DrawLine(UserPoint from, UserPoint to, const Pen& pen);

    double deviceWidth_;
    double deviceHeight_;
    double dpi_;
    double left_ = 0;
    double top_ = 0;
    double right_ = 1;
    double bottom_ = 1;
    Pen pen_{};
    double penScale_ = 1;
    FontSpec font_{};
    UserPoint position_{};
    bool lastWasLine_ = false;
};

}  // namespace cyc
