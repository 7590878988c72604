// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace cyc {

// A deflate encoder (RFC 1951) for data made mostly of runs of one byte, such as a flat
// picture's rows after the PNG Sub filter: each run becomes copies of the byte before it,
// every other byte a literal, all in the fixed Huffman code. It looks for nothing else, so
// it is many times faster than a general encoder on such data, and no slower to read.
// The Adler-32 checksum of the data is kept as it goes.
class RunDeflater {
  public:
    // Appends the encoded data to `out`.
    explicit RunDeflater(std::string& out);

    void Add(const unsigned char* data, std::size_t length);
    // Adds `count` copies of `byte`, as Add would, without the bytes being spelt out.
    void AddRepeats(unsigned char byte, std::uint64_t count);
    // Ends the data. A last part closes the deflate stream; any other ends on a byte
    // boundary with the stream left open, so that another part's data may follow it.
    void Finish(bool last);

    std::uint32_t Adler32() const;
    std::uint64_t Length() const { return length_; }

  private:
    void PutBits(std::uint32_t bits, int count);
    void PutLiteral(unsigned char byte);
    void PutEndOfBlock();
    void PutRun(std::uint64_t count);
    void AddLiteral(unsigned char byte);
    void AddRunToChecksum(unsigned char byte, std::uint64_t count);
    void ReduceChecksum();
    void AlignToByte();

    std::string& out_;
    std::uint64_t bitBuffer_ = 0;
    int bitCount_ = 0;
    bool started_ = false;  // a byte has been written, so a run can copy it
    unsigned char last_ = 0;
    std::uint64_t pendingRun_ = 0;  // repeats of last_ not yet written
    std::uint64_t length_ = 0;
    // The checksum's two sums, reduced after a few thousand bytes, not after each.
    std::uint64_t sum1_ = 1;
    std::uint64_t sum2_ = 0;
    int unreduced_ = 0;
};

}  // namespace cyc
