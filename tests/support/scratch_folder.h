// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

namespace cyc::test {

// A folder of one test's own, made fresh in the temp folder and removed when the test
// ends. Its name is new even when several runs of the suite share the machine: the folder
// is created only if nobody has it yet.
class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& prefix = "cyclarium-test-") {
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::filesystem::path candidate =
                std::filesystem::temp_directory_path() /
                (prefix + std::to_string(random()) + std::to_string(random()));
            if (std::filesystem::create_directory(candidate)) {
                path_ = candidate;
                return;
            }
        }
        throw std::runtime_error("no fresh scratch folder could be made");
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    operator const std::filesystem::path&() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace cyc::test
