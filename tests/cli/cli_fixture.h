// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "model/core/clock.h"
#include "support/scratch_folder.h"

namespace cyc::test {

// A scratch working directory and a fixed clock for running command lines in-process. The
// data folder lies inside the scratch directory, so the user's own files never take part.
class CliTest : public ::testing::Test {
  protected:
    CliTest() : clock(Moment{2026, 12, 13, 15}), directory(scratch.Path()) {}

    int Run(const std::vector<std::string>& args) {
        out.str("");
        err.str("");
        return cli::RunCli(args, out, err, clock, Files());
    }

    DataFiles Files() const { return ChooseDataFiles({directory, true, {}}, directory / "data"); }

    std::vector<std::string> FilesHere() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(directory)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    FixedClock clock;
    test::ScratchFolder scratch{"cyclarium-cli-"};
    std::filesystem::path directory;
    std::ostringstream out;
    std::ostringstream err;
};

}  // namespace cyc::test
