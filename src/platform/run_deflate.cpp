// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "platform/run_deflate.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace cyc {
namespace {

constexpr std::uint32_t kAdlerModulus = 65521;
constexpr int kLongestCopy = 258;
constexpr int kShortestCopy = 3;
constexpr int kEndOfBlock = 256;

// A code as it goes into the stream: deflate packs Huffman codes from their first bit on,
// into bytes from their lowest bit up, so the bits are kept reversed.
struct Code {
    std::uint32_t bits = 0;
    int count = 0;
};

constexpr std::uint32_t Reversed(std::uint32_t code, int count) {
    std::uint32_t reversed = 0;
    for (int i = 0; i < count; ++i) reversed |= ((code >> i) & 1U) << (count - 1 - i);
    return reversed;
}

// The fixed literal/length code.
constexpr Code FixedCode(int symbol) {
    if (symbol < 144) return {Reversed(0x30 + symbol, 8), 8};
    if (symbol < 256) return {Reversed(0x190 + symbol - 144, 9), 9};
    if (symbol < 280) return {Reversed(symbol - 256, 7), 7};
    return {Reversed(0xC0 + symbol - 280, 8), 8};
}

constexpr std::array<Code, 288> MakeLiteralCodes() {
    std::array<Code, 288> codes{};
    for (int symbol = 0; symbol < 288; ++symbol) codes[symbol] = FixedCode(symbol);
    return codes;
}

// A copy of `length` bytes from one byte back, whole: the length's symbol, its extra bits
// and distance code 0 in five bits.
constexpr std::array<Code, kLongestCopy + 1> MakeCopyCodes() {
    constexpr int kBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    constexpr int kExtraBits[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    std::array<Code, kLongestCopy + 1> codes{};
    int index = 0;
    for (int length = kShortestCopy; length <= kLongestCopy; ++length) {
        while (index + 1 < 29 && kBase[index + 1] <= length) ++index;
        const Code symbol = FixedCode(257 + index);
        const auto extra = static_cast<std::uint32_t>(length - kBase[index]);
        codes[length] = {symbol.bits | extra << symbol.count, symbol.count + kExtraBits[index] + 5};
    }
    return codes;
}

constexpr std::array<Code, 288> kLiteralCodes = MakeLiteralCodes();
constexpr std::array<Code, kLongestCopy + 1> kCopyCodes = MakeCopyCodes();

// n(n+1)/2 modulo the Adler modulus, without overflow for any count.
std::uint64_t TriangleModulo(std::uint64_t n) {
    const std::uint64_t a = n % 2 == 0 ? n / 2 : n;
    const std::uint64_t b = n % 2 == 0 ? n + 1 : (n + 1) / 2;
    return (a % kAdlerModulus) * (b % kAdlerModulus) % kAdlerModulus;
}

}  // namespace

RunDeflater::RunDeflater(std::string& out) : out_(out) {
    PutBits(0b010, 3);  // not the last block; fixed codes
}

void RunDeflater::PutBits(std::uint32_t bits, int count) {
    bitBuffer_ |= static_cast<std::uint64_t>(bits) << bitCount_;
    bitCount_ += count;
    if (bitCount_ >= 32) {
        const char bytes[4] = {static_cast<char>(bitBuffer_), static_cast<char>(bitBuffer_ >> 8),
                               static_cast<char>(bitBuffer_ >> 16),
                               static_cast<char>(bitBuffer_ >> 24)};
        out_.append(bytes, sizeof bytes);
        bitBuffer_ >>= 32;
        bitCount_ -= 32;
    }
}

void RunDeflater::AlignToByte() {
    while (bitCount_ > 0) {
        out_ += static_cast<char>(bitBuffer_);
        bitBuffer_ >>= 8;
        bitCount_ -= 8;
    }
    bitBuffer_ = 0;
    bitCount_ = 0;
}

void RunDeflater::PutLiteral(unsigned char byte) {
    PutBits(kLiteralCodes[byte].bits, kLiteralCodes[byte].count);
}

void RunDeflater::PutEndOfBlock() {
    PutBits(kLiteralCodes[kEndOfBlock].bits, kLiteralCodes[kEndOfBlock].count);
}

void RunDeflater::PutRun(std::uint64_t count) {
    while (count >= kShortestCopy) {
        const auto length = static_cast<int>(std::min<std::uint64_t>(count, kLongestCopy));
        PutBits(kCopyCodes[length].bits, kCopyCodes[length].count);
        count -= static_cast<std::uint64_t>(length);
    }
    for (; count > 0; --count) PutLiteral(last_);
}

void RunDeflater::ReduceChecksum() {
    sum1_ %= kAdlerModulus;
    sum2_ %= kAdlerModulus;
    unreduced_ = 0;
}

void RunDeflater::AddRunToChecksum(unsigned char byte, std::uint64_t count) {
    // Each byte adds itself to the first sum and the first sum to the second.
    ReduceChecksum();
    const std::uint64_t n = count % kAdlerModulus;
    sum2_ = (sum2_ + n * sum1_ + byte * TriangleModulo(count)) % kAdlerModulus;
    sum1_ = (sum1_ + n * byte) % kAdlerModulus;
}

void RunDeflater::AddLiteral(unsigned char byte) {
    if (pendingRun_ > 0) {
        PutRun(pendingRun_);
        pendingRun_ = 0;
    }
    last_ = byte;
    started_ = true;
    PutLiteral(byte);
    sum1_ += byte;
    sum2_ += sum1_;
    if (++unreduced_ == 4096) ReduceChecksum();
}

void RunDeflater::Add(const unsigned char* data, std::size_t length) {
    length_ += length;
    std::size_t at = 0;
    while (at < length) {
        if (started_ && data[at] == last_) {
            // The run goes on: eight bytes at a time while it lasts.
            const std::uint64_t pattern = 0x0101010101010101ULL * last_;
            std::size_t end = at + 1;
            for (std::uint64_t word = 0; end + 8 <= length; end += 8) {
                std::memcpy(&word, data + end, sizeof word);
                if (word != pattern) break;
            }
            while (end < length && data[end] == last_) ++end;
            pendingRun_ += end - at;
            AddRunToChecksum(last_, end - at);
            at = end;
            continue;
        }
        AddLiteral(data[at++]);
    }
}

void RunDeflater::AddRepeats(unsigned char byte, std::uint64_t count) {
    if (count == 0) return;
    length_ += count;
    if (!started_ || byte != last_) {
        AddLiteral(byte);
        --count;
    }
    pendingRun_ += count;
    AddRunToChecksum(byte, count);
}

void RunDeflater::Finish(bool last) {
    if (pendingRun_ > 0) PutRun(pendingRun_);
    pendingRun_ = 0;
    PutEndOfBlock();
    if (last) {
        // An empty last block: fixed codes, at once its end.
        PutBits(0b011, 3);
        PutEndOfBlock();
        AlignToByte();
    } else {
        // An empty stored block, which ends on a byte boundary.
        PutBits(0b000, 3);
        AlignToByte();
        out_.append("\x00\x00\xff\xff", 4);
    }
}

std::uint32_t RunDeflater::Adler32() const {
    return static_cast<std::uint32_t>((sum2_ % kAdlerModulus) << 16 | (sum1_ % kAdlerModulus));
}

}  // namespace cyc
