// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

#include "platform/run_deflate.h"

namespace cyc {
namespace {

using Bytes = std::vector<unsigned char>;

// What zlib's reader makes of raw deflate data; fails the test when it refuses it.
Bytes Inflated(const std::string& deflated, std::size_t expected) {
    z_stream stream{};
    EXPECT_EQ(inflateInit2(&stream, -15), Z_OK);
    Bytes out(expected + 16);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.data()));
    stream.avail_in = static_cast<uInt>(deflated.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    EXPECT_EQ(stream.avail_in, 0U) << "data after the end of the stream";
    out.resize(stream.total_out);
    inflateEnd(&stream);
    return out;
}

// Data of the kinds a filtered picture has: long runs of zero and of other bytes, runs of
// every length around the shortest copy and the longest, and noise.
Bytes Sample() {
    Bytes data;
    std::mt19937 random(7);
    for (int length : {1, 2, 3, 4, 257, 258, 259, 260, 261, 516, 517, 100000}) {
        data.insert(data.end(), static_cast<std::size_t>(length), 0);
        data.push_back(static_cast<unsigned char>(random()));
        data.insert(data.end(), static_cast<std::size_t>(length), 200);
        for (int i = 0; i < 40; ++i) data.push_back(static_cast<unsigned char>(random()));
    }
    return data;
}

// zlib's reader gets back every byte, however the data arrives in pieces, and the
// checksum is zlib's.
TEST(RunDeflate, ZlibReadsBackEveryByteAndTheSameChecksum) {
    const Bytes data = Sample();
    for (const std::size_t piece :
         {std::size_t{1}, std::size_t{7}, std::size_t{5761}, data.size()}) {
        SCOPED_TRACE(piece);
        std::string deflated;
        RunDeflater deflater(deflated);
        for (std::size_t at = 0; at < data.size(); at += piece)
            deflater.Add(data.data() + at, std::min(piece, data.size() - at));
        deflater.Finish(true);
        EXPECT_EQ(Inflated(deflated, data.size()), data);
        EXPECT_EQ(deflater.Length(), data.size());
        EXPECT_EQ(deflater.Adler32(), adler32(1, data.data(), static_cast<uInt>(data.size())));
        EXPECT_LT(deflated.size(), data.size() / 20);
    }
}

// Runs handed over as a count of copies come out as the same bytes spelt out.
TEST(RunDeflate, RepeatsAreTheBytesSpeltOut) {
    const Bytes data = Sample();
    std::string deflated;
    RunDeflater deflater(deflated);
    for (std::size_t at = 0; at < data.size();) {
        std::size_t end = at + 1;
        while (end < data.size() && data[end] == data[at]) ++end;
        if (end - at >= 2) {
            deflater.AddRepeats(data[at], end - at);
        } else {
            deflater.Add(data.data() + at, 1);
        }
        at = end;
    }
    deflater.AddRepeats(9, 0);
    deflater.Finish(true);
    EXPECT_EQ(Inflated(deflated, data.size()), data);
    EXPECT_EQ(deflater.Length(), data.size());
    EXPECT_EQ(deflater.Adler32(), adler32(1, data.data(), static_cast<uInt>(data.size())));
}

// Parts encoded apart and joined make one stream, the last part closing it; an empty
// stream is a stream too.
TEST(RunDeflate, PartsJoinIntoOneStream) {
    const Bytes data = Sample();
    const std::size_t half = data.size() / 2 + 3;
    std::string joined;
    for (const bool last : {false, true}) {
        std::string part;
        RunDeflater deflater(part);
        const std::size_t from = last ? half : 0;
        deflater.Add(data.data() + from, (last ? data.size() : half) - from);
        deflater.Finish(last);
        joined += part;
    }
    EXPECT_EQ(Inflated(joined, data.size()), data);

    std::string empty;
    RunDeflater nothing(empty);
    nothing.Finish(true);
    EXPECT_TRUE(Inflated(empty, 0).empty());
    EXPECT_EQ(nothing.Adler32(), 1U);
}

}  // namespace
}  // namespace cyc
