// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

namespace cyc {

// What the birth date book was opened for.
enum class BookMode { Take, View, Add, Delete, Edit };

}  // namespace cyc
