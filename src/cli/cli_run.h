// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "draw/canvas.h"
#include "model/core/clock.h"
#include "model/core/data_files.h"

namespace cyc::cli {

class Session;

// The drawing a picture command (chart, calendar, year) makes, after showing its month
// or year in the session. The same drawing goes to a file or, in tests, to a recording.
std::function<void(Canvas&)> PictureOf(Session& session, const Request& request);

// Runs one command line of cyclarium-cli (the words after the program name). Writes the
// results to `out`, one line to `err` on failure. Returns the exit code: 0 on success
// (everything written, `out` included), 1 when an output could not be written, 2 on bad
// usage or bad input. `files` says where the saved settings and the birth date book are.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const Clock& clock, const DataFiles& files);

// `text` with every control character written as an escape (\n, \t, \x1b), so that it
// stays one harmless line on a terminal.
std::string EscapeControls(const std::string& text);

}  // namespace cyc::cli
