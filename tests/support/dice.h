// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

namespace cyc::test {

// A deterministic stream of pseudo-random bytes for robustness tests: std::mt19937's
// sequence is fixed by the standard, so every run and every platform sees the same files.
// Half the bytes are any byte at all, half come from `likely`, the characters a reader of
// that kind of file cares about.
class Dice {
  public:
    Dice(std::uint32_t seed, std::string likely) : engine_(seed), likely_(std::move(likely)) {}
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : engine_() % n; }
    char Byte() {
        return Below(2) == 0 ? static_cast<char>(Below(256)) : likely_[Below(likely_.size())];
    }
    std::string Bytes(std::size_t n) {
        std::string bytes;
        for (std::size_t i = 0; i < n; ++i) bytes.push_back(Byte());
        return bytes;
    }

  private:
    std::mt19937 engine_;
    std::string likely_;
};

}  // namespace cyc::test
