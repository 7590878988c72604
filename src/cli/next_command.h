// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <ostream>
#include <string>

#include "cli/cli_options.h"
#include "model/core/clock.h"

namespace cyc::cli {

class Session;

// The usage lines of `cyclarium-cli next`.
std::string NextCommandHelp();

// `next [--days N] [--json] PERSONS`: the risky days of the persons from today on, as
// text lines or JSON, with ISO dates. Throws UsageError for a bad --days.
int RunNext(Session& session, const Request& request, std::ostream& out, const Clock& clock);

}  // namespace cyc::cli
