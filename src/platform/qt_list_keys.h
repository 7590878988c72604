// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

class QListWidget;

namespace cyc {

// In `list`, Down or Up while nothing is selected selects the first entry. Qt makes the
// first entry current, unselected, as the list takes the focus, so the first Down would
// otherwise move on to the second entry and pass the first one by.
void SelectFirstEntryOnFirstArrow(QListWidget* list);

}  // namespace cyc
