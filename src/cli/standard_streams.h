// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

namespace cyc::cli {

// A script may start the tool with standard output or error closed. The descriptors are
// then taken by /dev/null, so that no file the tool opens later lands on descriptor 1 and
// gets the report written into it; and std::cout, if it was closed, fails every write, so
// that a run whose text went nowhere does not exit 0.
void GuardClosedStandardStreams();

}  // namespace cyc::cli
