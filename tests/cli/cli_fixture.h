#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "core/clock.h"

namespace cyc::test {

// A scratch working directory and a fixed clock for running command lines in-process. The
// data folder lies inside the scratch directory, so the user's own files never take part.
class CliTest : public ::testing::Test {
protected:
    CliTest()
        : clock(Moment{2026, 12, 13, 15}),
          directory(std::filesystem::temp_directory_path() /
                    (std::string("cyclarium-cli-") +
                     ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
    }
    ~CliTest() override { std::filesystem::remove_all(directory); }

    int Run(const std::vector<std::string>& args) {
        out.str("");
        err.str("");
        return cli::RunCli(args, out, err, clock,
                           ChooseDataFiles({directory, true, {}}, directory / "data"));
    }

    std::vector<std::string> FilesHere() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(directory)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    FixedClock clock;
    std::filesystem::path directory;
    std::ostringstream out;
    std::ostringstream err;
};

}  // namespace cyc::test
