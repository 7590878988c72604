#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/clock.h"

namespace cyc::cli {

// Runs one command line of cyclarium-cli (the words after the program name). Writes the
// results to `out`, one line to `err` on bad usage. Returns the exit code: 0 on success,
// 2 on bad usage or bad input.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const Clock& clock, const std::filesystem::path& workingDirectory);

}  // namespace cyc::cli
