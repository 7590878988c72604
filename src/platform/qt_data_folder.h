// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <filesystem>

#include "model/core/data_files.h"

namespace cyc {

// The name the program goes by towards the platform: its data folder, its launcher and its
// window class all say "cyclarium". Both the window program and cyclarium-cli call this
// first, so that they find the same data folder.
void NameProgram();

// The platform's data location for the program (on Linux ~/.local/share/cyclarium, or
// under $XDG_DATA_HOME). Empty when the system names none. It need not exist yet.
std::filesystem::path ProgramDataFolder();

// Where this process keeps its settings and birth date book: its current folder or the
// data folder.
DataFiles ProgramDataFiles();

}  // namespace cyc
