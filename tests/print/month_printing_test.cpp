// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "draw/month_printing.h"

#include <gtest/gtest.h>

#include "draw/print_months.h"
#include "model/core/calendar_names.h"
#include "model/core/dates.h"
#include "support/chart_fixture.h"

namespace cyc {
namespace {

using test::ChartFor;

// Checks that a request to print months becomes one chart state per page, from the chart's month
// up to the requested count but never past December 3001. It also checks that stepping afterwards
// leaves the chart on the month after the last page, or on December 3001 when the cap is hit. Each
// page state carries the note, shows exactly its own calendar month, and has its days-lived figure
// worked out from its own start. Further tests cover an empty request and the names, note and
// summary texts printed with the pages.
TEST(MonthPrinting, PrintsTheMonthsInOrderAndLeavesTheChartOnTheNextOne) {
    struct Case {
        int months;
        int year, month;
        CivilDate firstPage, lastPage, after;
    };
    const Case cases[] = {
        {3, 2024, 11, {2024, 11, 1}, {2025, 1, 1}, {2025, 2, 1}},
        {12, 2024, 3, {2024, 3, 1}, {2025, 2, 1}, {2025, 3, 1}},
        {1, 2024, 2, {2024, 2, 1}, {2024, 2, 1}, {2024, 3, 1}},
        // No month past December 3001 is printed, and the chart stays on the last one.
        {3, 3001, 12, {3001, 12, 1}, {3001, 12, 1}, {3001, 12, 1}},
        {12, 3001, 3, {3001, 3, 1}, {3001, 12, 1}, {3001, 12, 1}},
    };
    for (const Case& c : cases) {
        AppState state = ChartFor(c.year, c.month);
        const std::vector<AppState> pages = MonthPages(state, {c.months, "note", ""});
        // The count comes from the first and last page alone, so capped cases count correctly: for
        // March 3001 with 12 months, (3001 - 3001) * 12 + 12 - 3 + 1 = 10 pages, not 12.
        const int pagesExpected =
            (c.lastPage.year - c.firstPage.year) * 12 + c.lastPage.month - c.firstPage.month + 1;
        ASSERT_EQ(pages.size(), static_cast<std::size_t>(pagesExpected));
        EXPECT_EQ(CivilFromDate(pages.front().ChartStart()), c.firstPage)
            << c.year << "-" << c.month;
        EXPECT_EQ(CivilFromDate(pages.back().ChartStart()), c.lastPage) << c.year << "-" << c.month;
        for (const AppState& page : pages) {
            EXPECT_EQ(page.PrintNote, "note");
            // The days-lived figure must follow each page's own start, not the start of the chart
            // the request came from.
            EXPECT_EQ(page.FirstDaysLived(), page.ChartStart() - page.FirstBirthDate());
            EXPECT_EQ(page.DaysShown(), DaysInMonth(CivilFromDate(page.ChartStart()).year,
                                                    CivilFromDate(page.ChartStart()).month));
        }
        // Stepping is given the requested month count, not the page count, so the capped cases
        // also prove that stepping stops at December 3001.
        StepPastPrintedMonths(state, c.months);
        EXPECT_EQ(CivilFromDate(state.ChartStart()), c.after) << c.year << "-" << c.month;
    }
}

TEST(MonthPrinting, ARequestForNoMonthPrintsNothing) {
    AppState state = ChartFor(2024, 5);
    // A default request asks for zero months, which yields no pages, and stepping by zero leaves
    // the chart where it was.
    EXPECT_TRUE(MonthPages(state, {}).empty());
    StepPastPrintedMonths(state, 0);
    EXPECT_EQ(CivilFromDate(state.ChartStart()), (CivilDate{2024, 5, 1}));
}

TEST(PrintMonthsTexts, NamesNoteAndSummary) {
    AppState state = ChartFor(2024, 11);
    state.FirstName = "Ann";
    state.SecondName = "Bob";
    // In one-person mode the second name is left out even though it is set.
    EXPECT_EQ(PrintNamesTextFor(state), "Biorhythms for:\n  Ann");
    state.PersonMode = Persons::Two;
    EXPECT_EQ(PrintNamesTextFor(state), "Biorhythms for:\n  Ann\n  Bob");
    EXPECT_EQ(DefaultPrintNote("tester", MakeDate(2026, 3, 7)), "Printed by tester on 03-07-2026");
    // The state is in two-person mode here, and then only the one-month choice is offered.
    EXPECT_TRUE(MonthChoiceOffered(state, 1));
    EXPECT_FALSE(MonthChoiceOffered(state, 12));

    const EnglishCalendarNames names;
    state.PersonMode = Persons::One;
    // With one person the second person's line, index 2, stays empty, and index 3 names the
    // chart's starting month.
    EXPECT_EQ(
        PrintMonthsSummary(state, names),
        (std::vector<std::string>{"Born on: 1964 Nov 18  9 h", "", "", "Start on: November 2024"}));
    test::SetSecondPerson(state, {1970, 3, 4, 12});
    state.PersonMode = Persons::Two;
    EXPECT_EQ(PrintMonthsSummary(state, names)[2], "Born on: 1970 Mar 04  12 h");
}

}  // namespace
}  // namespace cyc
