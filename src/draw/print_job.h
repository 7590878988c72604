// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "draw/canvas.h"

namespace cyc {

// One print job: a document of one or more pages, each drawn on a canvas that covers the
// page's printable area in logical pixels (1/96 inch).
struct PrintJob {
    std::string title;
    // Landscape or portrait; empty keeps the printer's orientation as it is.
    std::optional<bool> landscape;
    int pageCount = 1;
    // When set, says how many pages the job fills on a page like `page`, in place of
    // pageCount: text that flows onto further pages depends on the paper's size.
    std::function<int(Canvas& page)> countPages;
    std::function<void(Canvas& page, int index)> drawPage;
};

// Where print jobs go. The program shows a preview from which the user prints or saves a
// PDF; tests send the pages straight to a PDF file.
class PrintPort {
  public:
    virtual ~PrintPort() = default;
    // True when the pages were printed or saved, false when the user cancelled or the
    // printer refused the document.
    virtual bool Print(const PrintJob& job) = 0;
};

}  // namespace cyc
