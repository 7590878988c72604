// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

// Compiled as a file of the model layer, which must not see the windows above it: this
// include has to fail (see tools/CMakeLists.txt).
#include "ui/date_dialog.h"
