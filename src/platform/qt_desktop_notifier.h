// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>

namespace cyc {

// Desktop notifications through the freedesktop notification service on the session bus.
class DesktopNotifier {
  public:
    // Whether a notification service is running or can be started on the session bus.
    bool Available() const;
    // Sends one notification; false when the service did not take it.
    bool Send(const std::string& summary, const std::string& body) const;
};

}  // namespace cyc
