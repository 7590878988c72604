// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/book/book_modes.h"

#include "model/book/windows1252.h"
#include "model/core/translate.h"

namespace cyc {
namespace {

BirthRecord Decoded(const BirthRecord& record) {
    return {Windows1252ToUtf8(record.name), Windows1252ToUtf8(record.year),
            Windows1252ToUtf8(record.month), Windows1252ToUtf8(record.day),
            Windows1252ToUtf8(record.hour)};
}

// The name as the file holds it, filled with blanks to its 40 characters.
std::string NameAsStored(std::string name) {
    std::size_t characters = 0;
    for (const char byte : name) characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    if (characters < kBirthNameWidth) name.append(kBirthNameWidth - characters, ' ');
    return name;
}

}  // namespace

BookModeLayout LayoutOf(BookMode mode) {
    switch (mode) {
        case BookMode::Take:
            return {CYC_TRANSLATABLE("BookButton", "OK"), CYC_TRANSLATABLE("BookButton", "Cancel"),
                    false};
        case BookMode::View:
            return {CYC_TRANSLATABLE("BookButton", "Close"), "Cancel", false};
        case BookMode::Add:
            return {CYC_TRANSLATABLE("BookButton", "Add OK"), "Cancel", true};
        case BookMode::Delete:
            return {CYC_TRANSLATABLE("BookButton", "Delete OK"), "Cancel", false};
        case BookMode::Edit:
            return {CYC_TRANSLATABLE("BookButton", "Save"), "Close", true};
    }
    return {"Close", "Cancel", false};
}

bool ConfirmEnabled(const BookConfirmInputs& in) {
    switch (in.mode) {
        case BookMode::Add:
            return !in.full && in.boxesValid;
        case BookMode::View:
            return !in.fileMissing && (!in.selected || in.boxesValid);
        case BookMode::Take:
        case BookMode::Delete:
        case BookMode::Edit:
            return !in.fileMissing && in.selected && in.boxesValid;
    }
    return false;
}

bool ScreenBoxesValid(const BirthRecord& screen) {
    // One byte per character, whether or not the file can hold it, so that the rules count
    // characters; the characters themselves are judged at confirm.
    return EntryConfirmable(EncodeScreenBoxes(screen).bytes);
}

BookEntryEncoding EncodeScreenBoxes(const BirthRecord& screen) {
    BookEntryEncoding result;
    const Windows1252Encoding name = Utf8ToWindows1252(screen.name);
    const Windows1252Encoding year = Utf8ToWindows1252(screen.year);
    const Windows1252Encoding month = Utf8ToWindows1252(screen.month);
    const Windows1252Encoding day = Utf8ToWindows1252(screen.day);
    const Windows1252Encoding hour = Utf8ToWindows1252(screen.hour);
    result.bytes = {name.bytes, year.bytes, month.bytes, day.bytes, hour.bytes};
    // The number boxes are only ever set from the list or the scroll bars; only the name is
    // typed.
    result.refused = name.refused + year.refused + month.refused + day.refused + hour.refused;
    return result;
}

BirthRecord ScreenBoxesOf(const BirthRecord& record) {
    BirthRecord screen = Decoded(record);
    // The blanks that fill the name's 40 columns belong to the file, not to the name: a box
    // holding them would put what is typed at the end past the limit.
    screen.name.erase(screen.name.find_last_not_of(' ') + 1);
    return screen;
}

std::string ScreenLineOf(const BirthRecord& record) {
    return Windows1252ToUtf8(RecordLine(record));
}

std::string UnstorableNameMessage(std::string_view refused) {
    return FillIn(Translate("Message",
                            "The name cannot be stored as typed: the birth date book holds only "
                            "Western European letters and signs (Windows-1252), and these "
                            "characters are not among them: %1\nPlease change the name."),
                  std::string(refused));
}

std::string BookNotSavedMessage(const std::filesystem::path& file, std::string_view reason) {
    return FillIn(Translate("Message",
                            "The birth date book could not be saved to\n%1\n%2\nThe "
                            "file that was there is unchanged."),
                  file.string(), std::string(reason));
}

TakenPerson TakePerson(const BirthRecord& screen) {
    TakenPerson person;
    TakeBirthMoment(screen, person.birth);
    person.name = NameAsStored(screen.name);
    return person;
}

TakeStep AddTakenPerson(DateRun& run, DateDialogMode mode, const TakenPerson& person) {
    const bool second = run.step == DateStepKind::SecondBirth;
    (second ? run.persons.SecondBirth : run.persons.FirstBirth) = person.birth;
    (second ? run.persons.SecondName : run.persons.FirstName) = person.name;
    run.step = NextDateStep(run.step, mode);
    return run.step == DateStepKind::ChartMonth ? TakeStep::AskChartMonth
                                                : TakeStep::WaitForSecondPerson;
}

bool CancelBook(BookMode mode, DateRun& run) {
    if (mode == BookMode::Take && run.step == DateStepKind::SecondBirth) {
        run.persons.NamesFromBook = false;
        return true;
    }
    return false;
}

}  // namespace cyc
