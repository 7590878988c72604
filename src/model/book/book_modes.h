// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/book/birth_record.h"
#include "model/book/book_mode.h"
#include "model/commands/date_steps.h"
#include "model/core/app_state.h"
#include "model/core/translate.h"

namespace cyc {

inline const std::string kBookTitle = CYC_TRANSLATABLE("Message", "Birth Dates");
inline const std::string kBookFullNameText = CYC_TRANSLATABLE("Message", "No more room...");

// How a mode sets up the window.
struct BookModeLayout {
    const char* confirmCaption;  // the OK button's
    const char* cancelCaption;   // the Cancel button's
    bool scrollBarsShown;        // and the name typed in
};

BookModeLayout LayoutOf(BookMode mode);

// The four scroll bars: year, month, day (its maximum then follows the month), hour.
struct BookBarRange {
    int minimum;
    int maximum;
    int pageStep;
};
constexpr std::array<BookBarRange, 4> kBookBarRanges{{
    {1800, 2100, 10},
    {1, 12, 3},
    {1, 31, 6},
    {0, 24, 3},
}};

// What decides whether the confirm button can be pressed.
struct BookConfirmInputs {
    BookMode mode = BookMode::View;
    bool fileMissing = false;  // the file could not be read
    bool full = false;         // the book holds as many entries as it can
    bool selected = false;     // an entry of the list is selected
    // The five boxes pass the entry rules (see EntryConfirmable), judged on the characters
    // typed, not on their bytes.
    bool boxesValid = false;
};

// Take, Delete and Edit need a valid entry selected in a book that was read; View needs a
// book that was read and, once an entry is selected, a valid one; Add a valid entry and
// room for it.
bool ConfirmEnabled(const BookConfirmInputs& inputs);

// The five boxes as typed (UTF-8) judged by the entry rules: a name of three characters,
// however many bytes they take.
bool ScreenBoxesValid(const BirthRecord& screen);

// The boxes' texts as the file's Windows-1252 bytes, or the characters it cannot hold.
struct BookEntryEncoding {
    BirthRecord bytes;
    std::string refused;  // UTF-8, empty when every character has its byte
};
BookEntryEncoding EncodeScreenBoxes(const BirthRecord& screen);

// An entry of the file (its bytes) as the boxes show it: the name without the blanks that
// fill its 40 columns.
BirthRecord ScreenBoxesOf(const BirthRecord& record);

// An entry's whole 50-character line as the list shows it.
std::string ScreenLineOf(const BirthRecord& record);

// Told at confirm when the name holds characters the file cannot store.
std::string UnstorableNameMessage(std::string_view refused);

// Told when a rewrite of the book failed; `reason` is the system's word for it.
std::string BookNotSavedMessage(const std::filesystem::path& file, std::string_view reason);

// What a press of the confirm button in Take mode leads to.
enum class TakeStep {
    WaitForSecondPerson,  // the first of two persons is taken; the book stays open
    AskChartMonth,        // close the book and ask for the chart month
};

// A person taken from the book: the birth moment and the name as the file holds it, filled
// with blanks to 40 characters.
struct TakenPerson {
    BirthMoment birth{};
    std::string name;
    friend bool operator==(const TakenPerson&, const TakenPerson&) = default;
};

// Take: the person the boxes show.
TakenPerson TakePerson(const BirthRecord& screen);

// Puts a taken person into the date dialog's run that the take fills: the first person, or
// the second one when the run already waits for it. Once everybody is taken the run asks for
// the chart month; the chart's persons change only when that month is answered.
TakeStep AddTakenPerson(DateRun& run, DateDialogMode mode, const TakenPerson& person);

// Cancel: true when a two-person take was cancelled after its first person; `run` then asks
// for the second person in the date dialog, and once it is answered the header shows birth
// dates. Otherwise the chart keeps the persons and the header it had.
bool CancelBook(BookMode mode, DateRun& run);

}  // namespace cyc
