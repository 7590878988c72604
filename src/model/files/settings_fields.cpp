// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/files/settings_fields.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace cyc {
namespace {

constexpr int kEnd = -1;

// More significant digits than a double can tell apart would change nothing; keeping a
// fixed number of them lets a field of any length convert in constant memory.
constexpr std::size_t kSignificantDigits = 40;

// Exponents far beyond the single-precision range all mean "overflow" or "zero"; capping
// them keeps the arithmetic on exponents and digit counts safely inside its type.
constexpr std::int64_t kExponentCap = 100000;

class TextSource {
  public:
    explicit TextSource(std::string_view text) : text_(text) {}
    int Peek() const {
        return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_]) : kEnd;
    }
    void Advance() { ++pos_; }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

class StreamSource {
  public:
    StreamSource(std::streambuf& input, std::size_t limit) : input_(input), left_(limit) {}
    int Peek() {
        if (left_ == 0) return kEnd;
        using Traits = std::streambuf::traits_type;
        const Traits::int_type c = input_.sgetc();
        return Traits::eq_int_type(c, Traits::eof()) ? kEnd : c;  // 0 to 255 otherwise
    }
    void Advance() {
        input_.sbumpc();
        --left_;
    }

  private:
    std::streambuf& input_;
    std::size_t left_;
};

bool IsDigit(int c) {
    return c >= '0' && c <= '9';
}
bool IsBlank(int c) {
    return c == ' ' || c == '\t';
}
bool EndsField(int c) {
    return c == kEnd || c == ',' || c == '\r' || c == '\n';
}

template <typename Source>
void SkipBlanks(Source& in) {
    while (IsBlank(in.Peek())) in.Advance();
}

// Consumes the leading numeric part (and possibly a dangling "e" or sign after it, which
// is harmless: the caller skips the rest of the field anyway).
template <typename Source>
float ParseNumber(Source& in) {
    bool negative = false;
    int c = in.Peek();
    if (c == '+' || c == '-') {
        negative = c == '-';
        in.Advance();
        c = in.Peek();
    }

    // The value is 0.<digits> * 10^(pointShift + exponent).
    std::string digits;
    std::int64_t pointShift = 0;
    bool anyDigit = false;
    for (; IsDigit(c); in.Advance(), c = in.Peek()) {
        anyDigit = true;
        if (digits.empty() && c == '0') continue;
        if (digits.size() < kSignificantDigits) digits.push_back(static_cast<char>(c));
        pointShift = std::min(pointShift + 1, kExponentCap);
    }
    if (c == '.') {
        in.Advance();
        for (c = in.Peek(); IsDigit(c); in.Advance(), c = in.Peek()) {
            anyDigit = true;
            if (digits.empty() && c == '0') {
                pointShift = std::max(pointShift - 1, -kExponentCap);
            } else if (digits.size() < kSignificantDigits) {
                digits.push_back(static_cast<char>(c));
            }
        }
    }
    if (!anyDigit || digits.empty()) return 0.0f;

    std::int64_t exponent = 0;
    if (c == 'e' || c == 'E') {
        in.Advance();
        c = in.Peek();
        bool negativeExponent = false;
        if (c == '+' || c == '-') {
            negativeExponent = c == '-';
            in.Advance();
            c = in.Peek();
        }
        for (; IsDigit(c); in.Advance(), c = in.Peek()) {
            exponent = std::min(exponent * 10 + (c - '0'), kExponentCap);
        }
        if (negativeExponent) exponent = -exponent;
    }

    const std::int64_t scale = std::clamp(pointShift + exponent, -kExponentCap, kExponentCap);
    const std::string text = "0." + digits + "e" + std::to_string(scale);
    float value = 0.0f;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // 0.d... * 10^scale lies in [10^(scale-1), 10^scale): positive scales only overflow.
        value = scale > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    } else if (result.ec != std::errc()) {
        value = 0.0f;
    }
    return negative ? -value : value;
}

}  // namespace

float SettingsFieldValue(std::string_view text) {
    TextSource in(text);
    SkipBlanks(in);
    return ParseNumber(in);
}

std::vector<float> ReadSettingsFields(std::streambuf& input, std::size_t count,
                                      std::size_t byteLimit) {
    std::vector<float> fields;
    fields.reserve(std::min(count, kSettingsRecordCount));
    StreamSource in(input, byteLimit);
    while (fields.size() < count) {
        SkipBlanks(in);
        if (in.Peek() == kEnd) break;
        fields.push_back(ParseNumber(in));
        while (!EndsField(in.Peek())) in.Advance();
        const int end = in.Peek();
        if (end == kEnd) continue;
        in.Advance();
        if (end == '\r' && in.Peek() == '\n') in.Advance();
    }
    return fields;
}

}  // namespace cyc
