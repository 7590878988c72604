// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>
#include <vector>

#include "model/core/app_state.h"
#include "model/core/calendar_names.h"
#include "model/core/dates.h"

namespace cyc {

// What the Print Months dialog asks for: how many months from the one shown, the note for
// every page and the names block (both empty when not wanted).
struct PrintRequest {
    int months = 0;
    std::string note;
    std::string names;
};

// The note of a printed page is at most this long.
constexpr int kPrintNoteLimit = 100;

// The month counts that the Print Months dialog offers, in order.
inline constexpr int kMonthChoices[] = {1, 3, 6, 12};

// Two persons are printed one month at a time: only the first choice is offered.
bool MonthChoiceOffered(const AppState& state, int months);

// The names block for the page: "Biorhythms for:" and the person(s) from the book, one per
// line after two blanks.
std::string PrintNamesTextFor(const AppState& state);

// The note a page gets when the user asks for one: "Printed by <user> on mm-dd-yyyy".
std::string DefaultPrintNote(const std::string& userName, Date today);

// The lines the dialog writes about the chart: who was born when, and the first month.
std::vector<std::string> PrintMonthsSummary(const AppState& state, const CalendarNames& names);

}  // namespace cyc
