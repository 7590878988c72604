// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/core/colour.h"
#include "model/core/cycle_model.h"
#include "model/core/dates.h"

namespace cyc {

struct BirthMoment {
    std::int16_t Year = 1964;
    std::int16_t Month = 11;
    std::int16_t Day = 18;
    std::int16_t Hour = 9;
    friend bool operator==(const BirthMoment&, const BirthMoment&) = default;
};

struct YearMonth {
    std::int16_t Year = 101;
    std::int16_t Month = 1;
    friend bool operator==(const YearMonth&, const YearMonth&) = default;
};

// The years a birth moment, a chart month or a calendar may name.
constexpr int kEarliestYear = 101;
constexpr int kLatestYear = 3001;

// Year 101 in ChartMonth means that no chart month has been chosen yet.
constexpr int kNoChartYear = kEarliestYear;
constexpr int kEmptyChartDays = 30;

constexpr int kDayArraySize = 33;  // entries 0 to 32
using DayArray = std::array<double, kDayArraySize>;

// A moment picked on the chart for a day search or an interpretation.
struct DayPickRecord {
    Date date = 0;
    std::int32_t daysLived = 0;
    std::array<double, 4> values{};  // slots 1 to 3 at index 1 to 3
    std::array<double, 4> slopes{};
    friend bool operator==(const DayPickRecord&, const DayPickRecord&) = default;
};

// The persons a run of the date dialog is filling in, from its birth steps or a take from
// the birth date book. They become the chart's persons only with the chart month, on the
// last OK; a Cancel at any step drops them.
struct PendingPersons {
    BirthMoment FirstBirth{};
    BirthMoment SecondBirth{};
    std::string FirstName;
    std::string SecondName;
    // The persons came from the book: their names stand in the header.
    bool NamesFromBook = false;
    friend bool operator==(const PendingPersons&, const PendingPersons&) = default;
};

enum class Persons : std::uint8_t { One, Two };

// What the day analysis started from the chart is about: a list of good, bad or similar
// days, or the interpretation of one picked moment.
enum class DayAnalysis : std::uint8_t { None, GoodDays, BadDays, SimilarDays, Interpretation };

// The texts the toolbar icons show as tips: those they were designed with (until the
// settings or the menu say otherwise), none, or the ones the menu item sets.
enum class IconTips : std::uint8_t { Designed, Hidden, MenuTexts };

// The weekday the calendars start their weeks on: Sunday, Monday, or the one the system's
// language and region settings give.
enum class WeekStart : std::uint8_t { Sunday, Monday, Locale };

// The one record that every window of the program reads and writes. The menus and the
// toolbar show it; they hold nothing of their own.
struct AppState {
    // Persons and chart month.
    Persons PersonMode = Persons::One;
    BirthMoment FirstBirth{};
    BirthMoment SecondBirth{};
    // The birth moments were entered (a date dialog's OK, the tool's arguments); until
    // then the birth days read as 0, and two-person mode has nobody to compare with.
    bool FirstBirthEntered = false;
    bool SecondBirthEntered = false;
    YearMonth ChartMonth{};
    std::string FirstName;
    std::string SecondName;
    // The persons shown were taken from the birth date book: their names stand in the
    // header instead of their birth moments.
    bool NamesFromBook = false;

    // Cycle model. Slot 4's period and slot 3's saved period are single precision.
    PerSlot<double> CyclePeriod{0, 23.0, 28.0, 33.0, 38.0};
    PerSlot<double> SavedPrimaryPeriod{0, 23.0, 28.0, 33.0, 0};
    PerSlot<std::string> CycleName{"", "Physical", "Emotional", "Intellectual", "Intuitional"};
    CycleFamily Family = CycleFamily::Primary;
    // The secondary cycles (averages of two primary cycles) are drawn instead of the family's.
    bool Secondary = false;

    // Display options.
    Colour BackColor = Palette(7);
    PerSlot<Colour> CurveColor{0, Palette(0), Palette(4), Palette(2), Palette(5)};
    Colour GridColor = Palette(9);
    PerSlot<std::int16_t> CurveStyle{0, kSolid, kDash, kDot, kSolid};
    std::int16_t GridStyle = kSolid;
    // Days between grid lines: 2, 4 or 7 from the menu; a hand-edited file may give others.
    std::int16_t GridSpacing = 2;
    bool GridShown = true;
    // The curves chosen for the primary and I-Ching families: all of them, or those marked.
    bool AllCurvesShown = true;
    PerSlot<bool> CurveShown{};
    // The secondary curves chosen, slots 1 to 3; taken over from the primary choice each
    // time secondary mode starts, and kept apart so that leaving it restores that choice.
    bool AllSecondaryShown = true;
    PerSlot<bool> SecondaryCurveShown{};
    bool RiskyDaysChecked = true;
    bool AmplitudesOn = false;
    bool CompatibilityOn = false;
    bool ZodiacOn = false;
    bool SaveOnExit = false;
    bool ToolTipsOn = false;
    IconTips ToolbarTips = IconTips::Designed;
    Colour CalendarBackColor = 0;
    Colour YearBackColor = 0;
    float LunarPhaseOn = 0;
    // Kept apart from the settings file, whose records stay as they are.
    WeekStart FirstDayOfWeek = WeekStart::Sunday;
    // The first weekday of the system's locale (1 = Sunday ... 7 = Saturday), for
    // WeekStart::Locale; the program sets it at start.
    std::int8_t LocaleFirstWeekday = 1;

    // Coordination fields of the searches and printing.
    DayAnalysis Analysis = DayAnalysis::None;
    // A similar-day or interpretation pick waits for a click on the chart, or its result
    // window is open; "Find Similar Days" shows the mark.
    bool PickPending = false;
    // The calendar window is open.
    bool CalendarOpen = false;
    DayPickRecord DayPick{};
    // The chart month as it was when a day analysis opened, shown again when it closes.
    YearMonth SavedChartMonth{};
    // The note and the names block of a printed chart page; set only on the page states of a
    // print request.
    std::string PrintNote;
    std::string PrintNamesText;
    bool PrintLandscape = false;

    friend bool operator==(const AppState&, const AppState&) = default;

    // A similar-day or interpretation pick is pending or its result window is open.
    bool PickAnalysis() const {
        return Analysis == DayAnalysis::SimilarDays || Analysis == DayAnalysis::Interpretation;
    }
    bool HasChart() const { return ChartMonth.Year != kNoChartYear; }
    bool SlotShown(int slot) const {
        if (Secondary) return AllSecondaryShown || SecondaryCurveShown[slot];
        return AllCurvesShown || CurveShown[slot];
    }

    bool OnePerson() const { return PersonMode == Persons::One; }
    bool TwoPersons() const { return PersonMode == Persons::Two; }
    bool SecondaryShown() const { return Secondary; }
    bool IChingShown() const { return Family == CycleFamily::IChing; }
    // The persons on the chart now, as a date dialog run starts from them.
    PendingPersons CurrentPersons() const {
        return {FirstBirth, SecondBirth, FirstName, SecondName, NamesFromBook};
    }
    // Two-person mode with the second birth moment entered.
    bool SecondPersonEntered() const { return TwoPersons() && SecondBirthEntered; }

    // What follows from the birth moments and the chart month, computed each time it is
    // asked for, so that nothing has to be kept in step with them.
    // The birth days, without their hours; 0 until entered.
    Date FirstBirthDate() const;
    Date SecondBirthDate() const;
    // The chart month's first day and its number of days; with no chart month chosen the
    // empty chart is 30 days wide.
    Date ChartStart() const;
    int DaysShown() const;
    // Whole days from each birth day to the chart's first day; the second is 0 until its
    // birth moment was entered.
    double FirstDaysLived() const { return ChartStart() - FirstBirthDate(); }
    double SecondDaysLived() const {
        return SecondBirthEntered ? ChartStart() - SecondBirthDate() : 0;
    }
    // The chart lists the risky days (and the calendar marks them) for one person and the
    // primary or I-Ching cycles only.
    bool RiskyDaysListed() const { return RiskyDaysChecked && OnePerson() && !SecondaryShown(); }
    // The chart writes the compatibility percentages.
    bool CompatibilityWritten() const {
        return CompatibilityOn && !SecondaryShown() && SecondPersonEntered();
    }
};

}  // namespace cyc
