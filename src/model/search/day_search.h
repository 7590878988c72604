// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/core/app_state.h"
#include "model/core/calendar_names.h"
#include "model/core/colour.h"
#include "model/core/dates.h"
#include "model/core/translate.h"

namespace cyc {

enum class SearchKind { Good, Bad, Similar };

// One listed day: its date and its distance in days from ChartStart.
struct FoundDay {
    Date date = 0;
    int offset = 0;
    friend bool operator==(const FoundDay&, const FoundDay&) = default;
};

// The list never holds more than this many days.
constexpr int kMaxFoundDays = 10;
// Twenty years ahead is as far as any search looks (inclusive).
constexpr int kLastSearchOffset = 7300;

// The last offset a search from `start` tests: twenty years on, or the last day of the
// program's years (December 31, 3001), whichever comes first.
int LastSearchOffsetFrom(Date start);

inline const std::string kCalculatingTitle = CYC_TRANSLATABLE("Message", "Calculating...");
// What Show says when it has no day to show.
inline const std::string kShowNeedsADayMessage = CYC_TRANSLATABLE(
    "Message", "Select a day in the list first, then click Show to see its month.");
inline const std::string kNoDayFoundMessage =
    CYC_TRANSLATABLE("Message", "No such day was found in the twenty years ahead.");

// The search a day analysis runs: good, bad or similar days; none for an interpretation.
std::optional<SearchKind> SearchKindOf(DayAnalysis analysis);

// The first offset a search tests: the similar search leaves out the shown month's start.
int FirstSearchOffset(SearchKind kind);

// Days skipped ahead after a listed day, so that one long stretch does not fill the list.
int SkipAfterFound(SearchKind kind);

// Looks forward from ChartStart for the first person's days whose slot 1 to 3 cycles meet
// the kind's condition, testing each day at its start; at most kMaxFoundDays, in order.
// Similar compares with DayPick's values and slopes, and only the slots that are shown.
std::vector<FoundDay> FindDays(const AppState& state, SearchKind kind);

// A list entry: "mmmm  dd,  yyyy", for example "March  07,  1970".
std::string FoundDayText(Date date, const CalendarNames& names);

// A picked date as the result windows name it: "mmmm dd, yyyy ", for example
// "March 07, 1970 ", trailing blank included.
std::string PickedDateText(Date date, const CalendarNames& names);

// The list window's title once the search is done. The similar title names the picked
// date: "Days Similar to March 07, 1970 ", trailing blank included.
std::string SearchTitle(SearchKind kind, Date pickedDate, const CalendarNames& names);

// The text colour of the list: dark blue for good, dark red for bad, purple for similar.
Colour SearchListColour(SearchKind kind);

// Show: the chart moves to the month that holds `date`. Only the fields that the search
// saved when it opened change, so that closing the list puts back exactly what was there.
void ShowFoundMonth(AppState& state, Date date);

}  // namespace cyc
