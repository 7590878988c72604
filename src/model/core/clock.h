// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

namespace cyc {

// The present moment as the program uses it: a calendar day and a whole hour.
struct Moment {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
};

// Where "today" and "now" come from. The program asks the system; tests inject a fixed one.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual Moment Now() const = 0;
    // The same moment in universal time, for time stamps in files.
    virtual Moment NowUtc() const { return Now(); }
};

class SystemClock final : public Clock {
  public:
    Moment Now() const override;
    Moment NowUtc() const override;
};

class FixedClock final : public Clock {
  public:
    explicit FixedClock(Moment now) : now_(now) {}
    Moment Now() const override { return now_; }
    void Set(Moment now) { now_ = now; }

  private:
    Moment now_;
};

}  // namespace cyc
