// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

// Helpers shared by the fuzz targets.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace cyc::fuzz {

// A scratch folder for the run, removed at exit. Never destroyed, so the clean-up at exit
// can still use it.
inline const std::filesystem::path& ScratchFolder(const char* prefix) {
    static const std::filesystem::path* folder = [prefix] {
        auto* dir = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                              (prefix + std::to_string(std::random_device{}())));
        std::filesystem::create_directories(*dir);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(*folder, ignored);
        });
        return dir;
    }();
    return *folder;
}

// A broken promise is a finding: say which and stop.
inline void Require(bool ok, const char* who, const char* promise) {
    if (ok) return;
    std::fprintf(stderr, "%s broke its promise: %s\n", who, promise);
    std::abort();
}

}  // namespace cyc::fuzz
