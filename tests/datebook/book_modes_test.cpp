// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/book/book_modes.h"

#include <gtest/gtest.h>

#include <string>

namespace cyc {
namespace {

TEST(BookModesTest, ConfirmFollowsModeFileSelectionAndEntry) {
    const struct {
        BookMode mode;
        bool missing, full, selected, valid, enabled;
    } cases[] = {
        {BookMode::Take, false, false, false, false, false},
        {BookMode::Take, false, false, true, true, true},
        {BookMode::Take, false, false, true, false, false},  // a blank year, say
        {BookMode::Take, true, false, true, true, false},    // entries read before a failure
        {BookMode::View, false, false, false, false, true},
        {BookMode::View, false, false, true, false, false},
        {BookMode::View, true, false, false, false, false},
        {BookMode::Add, false, false, false, true, true},
        {BookMode::Add, true, false, false, true, true},  // Add makes the file
        {BookMode::Add, false, true, false, true, false},
        {BookMode::Add, false, false, false, false, false},
        {BookMode::Delete, false, false, true, true, true},
        {BookMode::Delete, false, false, false, true, false},
        {BookMode::Edit, false, false, true, true, true},
        {BookMode::Edit, false, false, false, true, false},
        {BookMode::Edit, true, false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LayoutOf(c.mode).confirmCaption + std::string(" ") +
                     std::to_string(c.missing) + std::to_string(c.full) +
                     std::to_string(c.selected) + std::to_string(c.valid));
        EXPECT_EQ(ConfirmEnabled({c.mode, c.missing, c.full, c.selected, c.valid}), c.enabled);
    }
}

TEST(BookModesTest, TypedNamesCountCharactersNotBytes) {
    EXPECT_TRUE(ScreenBoxesValid({"Jö", "1970", "1", "1", "0"}) == false);
    EXPECT_TRUE(ScreenBoxesValid({"Jöz", "1970", "1", "1", "0"}));
    EXPECT_TRUE(ScreenBoxesValid({"Łoś", "1970", "1", "1", "0"})) << "judged at confirm";
    EXPECT_EQ(EncodeScreenBoxes({"Łoś", "1970", "1", "1", "0"}).refused, "Łś");

    // Forty characters with umlauts fill the forty columns exactly: the rest is cut.
    const std::string name = "Ä" + std::string(38, 'x') + "ÜÖ";
    const BirthRecord entry =
        EntryFromBoxes(EncodeScreenBoxes({name, "1970", "3", "7", "14"}).bytes);
    EXPECT_EQ(RecordLine(entry), "\xC4" + std::string(38, 'x') + "\xDC" + "1970030714");
    EXPECT_EQ(ScreenLineOf(entry), "Ä" + std::string(38, 'x') + "Ü1970030714");
}

TEST(BookModesTest, TakeFillsOneOrTwoPersonsAndCancelRestoresTheHeader) {
    const BirthRecord anna{"Anna Müller" + std::string(29, ' '), "1970", "03", "07", "14"};
    const BirthRecord bert{"Bert" + std::string(36, ' '), "1980", "12", "31", "00"};

    // The takes go into the date dialog's run; the chart's persons wait for the chart month.
    const TakenPerson annaTaken = TakePerson(anna);
    EXPECT_EQ(annaTaken.birth, (BirthMoment{1970, 3, 7, 14}));
    EXPECT_EQ(annaTaken.name, anna.name);

    AppState one;
    one.NamesFromBook = true;
    one.FirstName = "Old";
    DateRun oneRun = StartDateRun(one, true);
    EXPECT_EQ(AddTakenPerson(oneRun, DateDialogMode::Single, annaTaken), TakeStep::AskChartMonth);
    EXPECT_EQ(oneRun.persons.FirstBirth, (BirthMoment{1970, 3, 7, 14}));
    EXPECT_EQ(oneRun.persons.FirstName, anna.name);
    EXPECT_TRUE(oneRun.persons.NamesFromBook);
    EXPECT_EQ(oneRun.step, DateStepKind::ChartMonth);

    AppState two;
    two.PersonMode = Persons::Two;
    two.NamesFromBook = true;
    DateRun twoRun = StartDateRun(two, true);
    EXPECT_EQ(AddTakenPerson(twoRun, DateDialogMode::Pair, annaTaken),
              TakeStep::WaitForSecondPerson);
    EXPECT_EQ(twoRun.step, DateStepKind::SecondBirth);
    EXPECT_EQ(AddTakenPerson(twoRun, DateDialogMode::Pair, TakePerson(bert)),
              TakeStep::AskChartMonth);
    EXPECT_EQ(twoRun.persons.FirstName, anna.name);
    EXPECT_EQ(twoRun.persons.SecondName, bert.name);
    EXPECT_EQ(twoRun.persons.SecondBirth, (BirthMoment{1980, 12, 31, 0}));
    EXPECT_EQ(twoRun.step, DateStepKind::ChartMonth);

    // Cancel after the first of two: the second person is typed in, and the header will
    // show birth dates once the month is answered; until then it is as before the book.
    AppState half;
    half.PersonMode = Persons::Two;
    half.NamesFromBook = true;
    DateRun halfRun = StartDateRun(half, true);
    AddTakenPerson(halfRun, DateDialogMode::Pair, annaTaken);
    EXPECT_TRUE(CancelBook(BookMode::Take, halfRun));
    EXPECT_EQ(halfRun.step, DateStepKind::SecondBirth);
    EXPECT_FALSE(halfRun.persons.NamesFromBook);

    // Any other Cancel asks for nothing more.
    for (const BookMode mode : {BookMode::Take, BookMode::View, BookMode::Edit}) {
        AppState state;
        state.PersonMode = Persons::Two;
        DateRun run = StartDateRun(state, true);
        EXPECT_FALSE(CancelBook(mode, run));
        EXPECT_EQ(run.step, DateStepKind::FirstBirth);
    }
}

}  // namespace
}  // namespace cyc
