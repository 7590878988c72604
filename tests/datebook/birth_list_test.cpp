// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/book/birth_list.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/dice.h"
#include "support/scratch_folder.h"

namespace cyc {
namespace {

namespace fs = std::filesystem;

// Opens in binary mode so line breaks and any other bytes come back exactly as stored. If the file
// cannot be opened, the stream is already failed and the result is an empty string.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Truncates any earlier content and writes in binary, so "\r", "\n" and NUL bytes reach the file
// untranslated. Tests use it to plant hand-made or damaged book files.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Counts every entry directly in `dir`, files and folders alike. The tests expect 1 after a write,
// which shows that no temporary file was left beside the book.
int EntriesIn(const fs::path& dir) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++count;
    return count;
}

// A line of the file as the book writes it: name padded to 40, then ten digits.
std::string Line(const std::string& name, const std::string& digits) {
    // Callers pass names of at most 40 characters, since the padding length is 40 minus the name
    // size. For example, "Jo" gets 38 spaces, then the ten digits and "\r\n", 52 bytes in all.
    return name + std::string(40 - name.size(), ' ') + digits + "\r\n";
}

// Turns records into their 50-column text so that vector comparisons print readable lines when
// they fail.
std::vector<std::string> LinesOf(const std::vector<BirthRecord>& records) {
    std::vector<std::string> lines;
    for (const BirthRecord& record : records) lines.push_back(RecordLine(record));
    return lines;
}

// Feeds an in-memory copy of `bytes` to ParseBirthList, so parsing can be tested without a file.
// `limit` defaults to the book's normal read limit.
BirthListRead Parse(const std::string& bytes, std::size_t limit = kBirthListReadLimit) {
    std::istringstream in(bytes);
    return ParseBirthList(in, limit);
}

// Each test gets a fresh scratch folder, the book's path inside it, and removal of both when the
// fixture is destroyed.
class BirthListTest : public ::testing::Test {
  protected:
    // Declared first on purpose: members are initialised in declaration order, and `dir_` and
    // `file_` read the scratch folder's path.
    test::ScratchFolder scratch_{"cyclarium-book-"};
    fs::path dir_ = scratch_.Path();
    fs::path file_ = BirthListPath(dir_);
};

// The line is 40 name columns, then year, month, day and hour padded with zeros to 4+2+2+2 digits.
// For example, year 805 becomes "0805". A longer name is cut to its first 40 characters, and the
// stored name keeps its trailing blanks.
TEST(BirthRecordTest, EntryIsFortyColumnsOfNameAndTenDigits) {
    const BirthRecord entry = MakeBirthRecord("Test Name", {1970, 3, 7, 14});
    EXPECT_EQ(RecordLine(entry), "Test Name" + std::string(31, ' ') + "1970030714");
    EXPECT_EQ(entry, (BirthRecord{"Test Name" + std::string(31, ' '), "1970", "03", "07", "14"}));
    EXPECT_EQ(RecordLine(MakeBirthRecord("Ann", {805, 12, 1, 0})).substr(40), "0805120100");

    const std::string longName = "A name that is well over forty characters long";
    EXPECT_EQ(MakeBirthRecord(longName, {1970, 3, 7, 14}).name, longName.substr(0, 40));
}

// `substr(0, 50)` drops the "\r\n" that Line appends, because RecordLine gives only the 50
// columns. The table shows the rules: blanks around numbers are removed and single digits gain a
// leading zero. Texts that are not plain numbers are kept, padded with blanks or cut to their
// width, so "1.5" becomes "1.". Each line-break character in the name turns into one blank.
TEST(BirthRecordTest, BoxesBecomeAnEntryInTheFilePatterns) {
    const struct {
        BirthRecord boxes;
        std::string line;
    } cases[] = {
        {{"Jo Smith", "1970", "3", "7", "0"}, Line("Jo Smith", "1970030700").substr(0, 50)},
        {{"Jo Smith", " 1970", "12", "31 ", "24"}, Line("Jo Smith", "1970123124").substr(0, 50)},
        // Texts that are not plain numbers stay as they are; blanks fill their columns.
        {{"Jo", "    ", "x", "", "1.5"}, Line("Jo", "    x   1.").substr(0, 50)},
        // A line break in a box would split the entry in the file.
        {{"Jo\r\nSmith", "1970", "3", "7", "0"}, Line("Jo  Smith", "1970030700").substr(0, 50)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(RecordLine(EntryFromBoxes(c.boxes)), c.line);
    }
}

// The table shows what EntryConfirmable checks. Every box but the hour must be filled. The name
// needs three characters and is refused with a leading blank. An all-blank year is refused, but a
// non-numeric year like "abcd" passes. Editing with no selected entry is always refused. A name
// read from a list line is already padded to 40, so "Al" passes the length check.
TEST(BirthRecordTest, ConfirmNeedsAllBoxesANameOfThreeAndAYear) {
    const BirthRecord ok{"Ann", "1970", "3", "7", ""};
    const struct {
        BirthRecord boxes;
        bool editWithoutSelection;
        bool allowed;
    } cases[] = {
        {ok, false, true},
        {{"Ann", "1970", "3", "", "5"}, false, false},
        {{"", "1970", "3", "7", "5"}, false, false},
        {{"An", "1970", "3", "7", "5"}, false, false},
        {{" Ann", "1970", "3", "7", "5"}, false, false},
        {{"Ann", "    ", "03", "07", "05"}, false, false},
        {{"Ann", "abcd", "03", "07", "05"}, false, true},
        {ok, true, false},
        // A name from a list line keeps its 40 columns, so a two-letter name passes there.
        {RecordFromLine(Line("Al", "1970030705")), false, true},
        {RecordFromLine(Line("Al", "    030705")), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(RecordLine(c.boxes));
        EXPECT_EQ(EntryConfirmable(c.boxes, c.editWithoutSelection), c.allowed);
    }
}

// Each row gives the record's numbers and the moment that results. A field is copied only when its
// value lies in the range the rows probe. Years 102 and 2999 are copied; 101 and 3001 are not.
// Month 0 and 13, day 0 and 32, and hour 25 are not copied, while hour 24 is. Leading blanks or
// trailing junk ("3x") still give a number. The 14-digit year does not wrap into a valid one.
TEST(BirthRecordTest, TakeCopiesOnlyNumbersInsideTheirRanges) {
    const struct {
        BirthRecord record;
        BirthMoment taken;
    } cases[] = {
        {MakeBirthRecord("Ann", {1970, 3, 7, 14}), {1970, 3, 7, 14}},
        {MakeBirthRecord("Ann", {101, 0, 32, 25}), {1964, 11, 18, 9}},
        {MakeBirthRecord("Ann", {3001, 13, 0, 24}), {1964, 11, 18, 24}},
        {MakeBirthRecord("Ann", {102, 12, 31, 0}), {102, 12, 31, 0}},
        {{"Ann", "2999", " 2", "3x", "  "}, {2999, 2, 3, 0}},
        {{"Ann", "99999999999999", "ab", "-5", "+3"}, {1964, 11, 18, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(RecordLine(c.record));
        BirthMoment birth{};
        TakeBirthMoment(c.record, birth);
        EXPECT_EQ(birth, c.taken);
    }
}

// The query and the stored names are both trimmed of blanks and tabs and compared without case,
// and only whole names match, so "Mary" does not find "Mary Ann". With "Bob" and "BOB" both
// present, the first in the book, book[1], is returned. An empty book gives nullopt.
TEST(BirthRecordTest, FindByNameTrimsAndIgnoresCase) {
    const std::vector<BirthRecord> book = {
        MakeBirthRecord("Mary Ann", {1950, 1, 1, 1}),
        MakeBirthRecord("Bob", {1960, 2, 2, 2}),
        MakeBirthRecord("BOB", {1970, 3, 3, 3}),
        RecordFromLine("  Zoe\t" + std::string(34, ' ') + "1980040404"),
    };
    EXPECT_EQ(FindByName(book, "bob"), book[1]);
    EXPECT_EQ(FindByName(book, "  MARY ANN "), book[0]);
    EXPECT_EQ(FindByName(book, "zoe"), book[3]);
    EXPECT_EQ(FindByName(book, "Mary"), std::nullopt);
    EXPECT_EQ(FindByName(book, "MaryAnn"), std::nullopt);
    EXPECT_EQ(FindByName({}, "Bob"), std::nullopt);
}

// The comparison covers all 50 columns, so the digits break ties between names that differ only by
// case ("bob 1960" before "bob 1970"). "Bo" sorts before "BOB" because its padding blank is lower
// than a letter. "BOB" and "bob" with the same date compare equal and keep their input order.
TEST(BirthRecordTest, SortIsByTheWholeLineIgnoringCase) {
    std::vector<BirthRecord> book = {
        MakeBirthRecord("bob", {1970, 1, 1, 1}), MakeBirthRecord("Anna", {1980, 1, 1, 1}),
        MakeBirthRecord("BOB", {1960, 1, 1, 1}), MakeBirthRecord("bob", {1960, 1, 1, 1}),
        MakeBirthRecord("Bo", {2000, 1, 1, 1}),
    };
    SortBirthRecords(book);
    EXPECT_EQ(
        LinesOf(book),
        LinesOf({MakeBirthRecord("Anna", {1980, 1, 1, 1}), MakeBirthRecord("Bo", {2000, 1, 1, 1}),
                 MakeBirthRecord("BOB", {1960, 1, 1, 1}), MakeBirthRecord("bob", {1960, 1, 1, 1}),
                 MakeBirthRecord("bob", {1970, 1, 1, 1})}));
}

// Names are written as given, inner and outer blanks included. The 45-character name is cut to 40.
// The rewrite from an unchanged read must reproduce the written bytes exactly.
TEST_F(BirthListTest, WrittenBookReadsBackAndWritesTheSameBytes) {
    const std::vector<BirthRecord> book = {
        MakeBirthRecord("Test Name", {1970, 3, 7, 14}),
        MakeBirthRecord("  odd  name  ", {1800, 1, 31, 0}),
        MakeBirthRecord(std::string(45, 'x'), {2100, 12, 1, 24})};
    const std::string bytes = Line("Test Name", "1970030714") +
                              Line("  odd  name  ", "1800013100") +
                              Line(std::string(40, 'x'), "2100120124");
    ASSERT_TRUE(WriteBirthList(file_, book));
    EXPECT_EQ(ReadBytes(file_), bytes);
    EXPECT_EQ(EntriesIn(dir_), 1) << "no temporary file may stay behind";

    const BirthListRead read = ReadBirthList(file_);
    EXPECT_EQ(read.status, BirthListStatus::Read);
    EXPECT_FALSE(read.FileMissing());
    EXPECT_FALSE(read.unread.has_value());
    EXPECT_EQ(read.records, book);
    ASSERT_TRUE(RewriteBirthList(file_, read.records, read));
    EXPECT_EQ(ReadBytes(file_), bytes);
}

// The lines split at "\n", at the lone "\r", and at "\r\n". The "\r" followed by "\r\n" therefore
// makes an empty line, and the empty line reads as 50 blanks. Short lines are padded to 50 columns
// and the 60-column line is cut to 50 in the record. NUL and high bytes are kept.
TEST_F(BirthListTest, HandMadeLinesGoBackByteForByte) {
    // Lines that the book would never write: blank or odd columns, other line breaks, a
    // short and a long line, an empty line, no break at the end.
    const std::string odd = "Blank Year" + std::string(30, ' ') + "    03 7  ";
    const std::string text = odd + "\n" + "Short 1970\r" + "\r\n" + std::string(60, 'L') + "\r\n" +
                             std::string(3, '\0') + "\xff\xfe";
    WriteBytes(file_, text);
    const BirthListRead read = ReadBirthList(file_);
    ASSERT_EQ(read.status, BirthListStatus::Read);
    EXPECT_EQ(LinesOf(read.records),
              (std::vector<std::string>{odd, "Short 1970" + std::string(40, ' '),
                                        std::string(50, ' '), std::string(50, 'L'),
                                        std::string(3, '\0') + "\xff\xfe" + std::string(45, ' ')}));
    EXPECT_EQ(read.records[0].year, "    ");
    EXPECT_EQ(read.records[0].month, "03");
    EXPECT_EQ(read.records[0].day, " 7");

    // Written back as they are, only the last line gaining the break it lacked.
    ASSERT_TRUE(RewriteBirthList(file_, read.records, read));
    // Untouched records write back their original bytes and original breaks, including all 60 L's.
    // The last line, which had no break, gains "\r\n".
    EXPECT_EQ(ReadBytes(file_), text + "\r\n");
    EXPECT_EQ(ReadBirthList(file_).records, read.records);
}

// Lines written by hand or by another program, longer than the book's 50 columns, keep
// every byte when another entry is edited, deleted or added; only the edited entry takes
// the book's own form.
TEST_F(BirthListTest, UntouchedLinesKeepEveryByteWhenAnotherEntryChanges) {
    const std::string longAda =
        "Ada Lovelace" + std::string(28, ' ') + "1815121006 poet's daughter";
    const std::string longBob = "Bob" + std::string(37, ' ') + "1950010203" + std::string(70, '+');
    const std::string carl = Line("Carl", "1960020304");
    // The three lines end with "\n", "\r" and "\r\n" in turn, so every case also checks that each
    // kept line keeps its own break.
    const std::string file = longAda + "\n" + longBob + "\r" + carl;
    const BirthRecord newDora = MakeBirthRecord("Dora", {1970, 5, 6, 7});
    const struct {
        const char* change;
        std::vector<std::size_t> kept;  // rows of the read entries, in the new order
        bool addDora;
        std::string bytes;
    } cases[] = {
        {"delete Carl", {0, 1}, false, longAda + "\n" + longBob + "\r"},
        {"delete Ada", {1, 2}, false, longBob + "\r" + carl},
        {"add Dora", {0, 1, 2}, true, file + RecordLine(newDora) + "\r\n"},
        {"reorder", {2, 0, 1}, false, carl + longAda + "\n" + longBob + "\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // The file is rebuilt before each case because the previous case's rewrite changed it.
        WriteBytes(file_, file);
        const BirthListRead read = ReadBirthList(file_);
        ASSERT_EQ(read.records.size(), 3u);
        std::vector<BirthRecord> records;
        for (const std::size_t row : c.kept) records.push_back(read.records[row]);
        if (c.addDora) records.push_back(newDora);
        ASSERT_TRUE(RewriteBirthList(file_, records, read));
        EXPECT_EQ(ReadBytes(file_), c.bytes);
    }

    // An edited entry takes the book's form; its neighbours stay as they were.
    WriteBytes(file_, file);
    BirthListRead read = ReadBirthList(file_);
    std::vector<BirthRecord> edited = read.records;
    edited[0] = EntryFromBoxes({"Ada King", "1815", "12", "10", "6"});
    ASSERT_TRUE(RewriteBirthList(file_, edited, read));
    // Only the replaced record is written in the book's own form with "\r\n". The long Bob line
    // and its "\r" follow unchanged.
    EXPECT_EQ(ReadBytes(file_), Line("Ada King", "1815121006") + longBob + "\r" + carl);

    // A record whose texts were changed in place does not bring back its old line.
    WriteBytes(file_, file);
    read = ReadBirthList(file_);
    edited = read.records;
    edited[1].hour = "04";
    ASSERT_TRUE(RewriteBirthList(file_, edited, read));
    // The hour is changed directly in the record rather than through EntryFromBoxes. The record no
    // longer matches its stored line, so it is written afresh as "1950010204" with "\r\n".
    EXPECT_EQ(ReadBytes(file_), longAda + "\n" + Line("Bob", "1950010204") + carl);
}

// Each case gives the number of entries. Each of "\n", "\r" and "\r\n" ends a line, and text after
// the last break makes one more entry. So "a\r\r\n" is two lines ("a" and an empty one), and
// "a\n\rb" is three. Empty input gives no entries and still counts as read.
TEST(ParseBirthListTest, LineBreaksAndEmptyInput) {
    const struct {
        std::string bytes;
        std::size_t entries;
    } cases[] = {
        {"", 0},      {"\r\n", 1},    {"a", 1},      {"a\r\n", 1},  {"a\r", 1},
        {"a\n\n", 2}, {"a\r\r\n", 2}, {"a\n\rb", 3}, {"a\r\nb", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        const BirthListRead read = Parse(c.bytes);
        EXPECT_EQ(read.records.size(), c.entries);
        EXPECT_EQ(read.status, BirthListStatus::Read);
        EXPECT_FALSE(read.unread.has_value());
    }
}

// Every generated name fits in 40 columns, so each line is exactly 52 bytes: this is what the
// offset checks below multiply by.
std::string NumberedBook(int lines) {
    std::string bytes;
    for (int i = 1; i <= lines; ++i) bytes += Line("Person " + std::to_string(i), "1970030714");
    return bytes;
}

TEST_F(BirthListTest, ReadingStopsAfter998EntriesAndARewriteKeepsTheRest) {
    EXPECT_FALSE(BirthListFull(997));
    EXPECT_TRUE(BirthListFull(998));

    WriteBytes(file_, NumberedBook(998));
    BirthListRead read = ReadBirthList(file_);
    EXPECT_EQ(read.records.size(), 998u);
    EXPECT_FALSE(read.unread.has_value()) << "exactly full is not cut short";
    EXPECT_EQ(BirthListPartNote(read), "");

    const std::string extra = Line("Person 999", "1971010101") + "Person 1000 no break";
    WriteBytes(file_, NumberedBook(998) + extra);
    read = ReadBirthList(file_);
    ASSERT_EQ(read.records.size(), 998u);
    EXPECT_EQ(FindByName(read.records, "Person 998")->name.substr(0, 10), "Person 998");
    EXPECT_EQ(FindByName(read.records, "Person 999"), std::nullopt);
    ASSERT_TRUE(read.unread.has_value());
    EXPECT_EQ(read.unread->offset, 998u * 52);
    EXPECT_EQ(BirthListReadUpTo(read), "entry 998");

    // Delete one entry: the line that was not shown moves up into the book.
    std::vector<BirthRecord> kept = read.records;
    kept.erase(kept.begin() + 4);
    // After one deletion the rewrite writes the 997 kept records, then the unread bytes verbatim.
    // Reading again fills the freed place with "Person 999", and the line lacking a break stays
    // unread.
    ASSERT_TRUE(RewriteBirthList(file_, kept, read));
    EXPECT_EQ(ReadBytes(file_), BirthListText(kept) + extra);
    const BirthListRead again = ReadBirthList(file_);
    EXPECT_EQ(again.records.size(), 998u);
    EXPECT_EQ(RecordLine(again.records.back()), Line("Person 999", "1971010101").substr(0, 50));
}

TEST_F(BirthListTest, ReadLimitEndsAHugeFileAndARewriteKeepsItsRest) {
    // Lines after the limit stay unread, and come back whole after a rewrite.
    const std::string head = NumberedBook(3);
    const std::string rest = NumberedBook(2);
    // The limit is 3 × 52 = 156 bytes, exactly the end of the third line. The read stops there and
    // the tail offset is 156.
    BirthListRead read = Parse(head + rest, head.size());
    EXPECT_EQ(read.records.size(), 3u);
    EXPECT_EQ(read.unread, (UnreadTail{head.size()}));

    // A line that goes on past the limit is no entry: it stays unread, and a rewrite keeps
    // it and the lines after it whole.
    std::string giant(5 << 20, 'g');
    giant.replace(0, 9, "Giant Man");
    const std::string before = Line("Before", "1999123123");
    const std::string after = Line("After", "1999123123");
    WriteBytes(file_, before + giant + "\r\n" + after);
    read = ReadBirthList(file_);
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.unread, (UnreadTail{before.size()}));
    EXPECT_EQ(BirthListReadUpTo(read), "byte 52");
    EXPECT_EQ(BirthListPartNote(read),
              "The birth date book was read only up to byte 52. The entries after that are not "
              "listed; they stay in the file as they are.");

    std::vector<BirthRecord> edited = read.records;
    edited.push_back(MakeBirthRecord("New", {2000, 1, 1, 1}));
    ASSERT_TRUE(RewriteBirthList(file_, edited, read));
    // The edited records come first in book form, then the giant line, its break and "After", all
    // as they were in the file.
    EXPECT_EQ(ReadBytes(file_), BirthListText(edited) + giant + "\r\n" + after);
}

// No file is created by reading. BirthListPath joins the fixed name once whether or not the folder
// has a trailing slash. A rewrite based on a Missing read is allowed and creates the file with a
// single 52-byte line.
TEST_F(BirthListTest, MissingFileGivesTheMessageAndAddCreatesIt) {
    const BirthListRead read = ReadBirthList(file_);
    EXPECT_EQ(read.status, BirthListStatus::Missing);
    EXPECT_TRUE(read.FileMissing());
    EXPECT_TRUE(read.records.empty());
    EXPECT_EQ(BirthListMissingMessage(file_),
              "File " + file_.string() +
                  " does not exist. Select menu item Dates, DataBase, Add and add a new entry, "
                  "and program will create Birth Date Database for you.");
    EXPECT_EQ(BirthListPath("some/dir").generic_string(), "some/dir/birthdat.lst");
    EXPECT_EQ(BirthListPath("some/dir/").generic_string(), "some/dir/birthdat.lst");

    const std::vector<BirthRecord> added = {MakeBirthRecord("First", {1980, 5, 6, 7})};
    ASSERT_TRUE(RewriteBirthList(file_, added, read));
    EXPECT_EQ(ReadBytes(file_), Line("First", "1980050607"));
}

// Hands out `bytes` in small pieces, then fails as a disk error would.
class FailingBuffer : public std::streambuf {
  public:
    // `failAt` is the byte position at which reading throws. Zero makes the very first read fail.
    FailingBuffer(std::string bytes, std::size_t failAt)
        : bytes_(std::move(bytes)), failAt_(failAt) {}

  protected:
    // The stream calls this each time its buffer is used up. It serves at most 7 bytes, never past
    // `failAt_` or the end of `bytes_`. So the parser sees many small refills, and a line can be
    // split across them. Once `at_` reaches `failAt_`, it throws instead of returning data.
    int_type underflow() override {
        if (at_ >= failAt_) throw std::runtime_error("read error");
        const std::size_t n = std::min<std::size_t>({7, failAt_ - at_, bytes_.size() - at_});
        // Only reached at the end of `bytes_` when `failAt_` lies beyond it; the stream then sees
        // a normal end of file.
        if (n == 0) return traits_type::eof();
        piece_ = bytes_.substr(at_, n);
        at_ += n;
        // The get area points into `piece_`, a member, so the bytes stay valid after this call
        // returns until the next refill.
        setg(piece_.data(), piece_.data(), piece_.data() + n);
        return traits_type::to_int_type(piece_[0]);
    }

  private:
    std::string bytes_;
    std::size_t failAt_;
    std::size_t at_ = 0;
    std::string piece_;
};

// Each line is the 52-byte book line with 98 dots inserted after the 50 columns, 150 bytes in all.
// A failure at byte 140000 comes after at most 933 whole lines, since 140000 / 150 = 933.
TEST_F(BirthListTest, ReadFailureKeepsEarlierEntriesAndBlocksTheRewrite) {
    // Lines of 150 bytes, so that a failure deep in the file comes after many whole lines.
    std::string bytes;
    std::vector<std::string> lines;
    for (int i = 1; i <= 1200; ++i) {
        std::string line = Line("Person " + std::to_string(i), "1970030714");
        line.insert(50, std::string(98, '.'));
        lines.push_back(line.substr(0, 50));
        bytes += line;
    }
    for (const std::size_t failAt : {std::size_t{0}, std::size_t{140000}}) {
        SCOPED_TRACE(failAt);
        FailingBuffer buffer(bytes, failAt);
        std::istream in(&buffer);
        const BirthListRead read = ParseBirthList(in);
        // A read error makes the whole result Unreadable, and FileMissing() is true even though
        // earlier entries were kept. There is also no unread tail to carry over.
        EXPECT_EQ(read.status, BirthListStatus::Unreadable);
        EXPECT_TRUE(read.FileMissing());
        EXPECT_FALSE(read.unread.has_value());
        // Only lines that arrived whole count, and they stay.
        EXPECT_LE(read.records.size(), failAt / 150);
        EXPECT_EQ(read.records.empty(), failAt == 0);
        for (std::size_t i = 0; i < read.records.size(); ++i) {
            ASSERT_EQ(RecordLine(read.records[i]), lines[i]) << i;
        }

        // Writing back what was read would throw away what was not.
        WriteBytes(file_, bytes);
        // Because the status is Unreadable, the rewrite refuses and the file keeps all 1200 lines,
        // not just the ones that arrived.
        EXPECT_FALSE(RewriteBirthList(file_, read.records, read));
        EXPECT_EQ(ReadBytes(file_), bytes);
    }
}

// Something that is there but cannot be read is named as such, with the reason, and is
// never written over.
TEST_F(BirthListTest, SomethingUnreadableInThePlaceOfTheFileIsSaidSoAndKept) {
    // Each case puts something unreadable at the book's path and gives the reason text that
    // ReadBirthList must report.
    const struct {
        const char* what;
        std::string problem;
    } cases[] = {
        {"folder", "it is a folder, not a file"},
        {"fifo", "it is not a plain file"},
        {"no read permission", "Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string what = c.what;
        if (what == "folder") {
            fs::create_directory(file_);
            WriteBytes(file_ / "inside", "keep");
        } else {
#ifdef _WIN32
            continue;  // Windows has neither named pipes in folders nor these permissions
#else
            if (what == "fifo") {
                ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0);
            } else {
                if (::geteuid() == 0) continue;  // the system lets root read any file
                WriteBytes(file_, Line("Kept", "1970030714"));
                // Leaving only the owner's write permission makes opening for reading fail with
                // the system's own message.
                fs::permissions(file_, fs::perms::owner_write);
            }
#endif
        }
        const BirthListRead read = ReadBirthList(file_);
        EXPECT_EQ(read.status, BirthListStatus::Unreadable);
        EXPECT_EQ(read.problem, c.problem);
        EXPECT_EQ(BirthListReadMessage(file_, read),
                  "File " + file_.string() + " cannot be read: " + c.problem +
                      ". Its entries cannot be shown, and the program does not write over it.");
        // The rewrite must refuse, and the single directory entry shows that neither a temporary
        // file nor a second book was made.
        EXPECT_FALSE(RewriteBirthList(file_, {MakeBirthRecord("X", {})}, read));
        EXPECT_EQ(EntriesIn(dir_), 1);
        if (what == "folder") {
            EXPECT_EQ(ReadBytes(file_ / "inside"), "keep");
            fs::remove_all(file_);
        } else {
            // Read permission is restored first, so the content can be checked and the entry
            // removed.
            fs::permissions(file_, fs::perms::owner_all);
            if (what != "fifo") {
                EXPECT_EQ(ReadBytes(file_), Line("Kept", "1970030714"));
            }
            fs::remove(file_);
        }
    }
}

TEST_F(BirthListTest, TheFirstEntryMakesTheDataFolder) {
    // Neither "share" nor "cyclarium" exists yet. The read reports Missing, and the first rewrite
    // must create both folders before writing the file.
    const fs::path inNewFolder = BirthListPath(dir_ / "share" / "cyclarium");
    const BirthListRead read = ReadBirthList(inNewFolder);
    ASSERT_EQ(read.status, BirthListStatus::Missing);
    ASSERT_TRUE(RewriteBirthList(inNewFolder, {MakeBirthRecord("First", {1980, 5, 6, 7})}, read));
    EXPECT_EQ(ReadBytes(inNewFolder), Line("First", "1980050607"));
}

TEST_F(BirthListTest, FailedWriteKeepsTheOldFile) {
    // The temporary file cannot be made: its name is too long for the file system.
    const fs::path longName = dir_ / std::string(250, 'b');
    WriteBytes(longName, "old book\r\n");
    // The existing file's name fits, but the write fails without touching the old content and
    // without leaving a temporary file behind.
    EXPECT_FALSE(WriteBirthList(longName, {MakeBirthRecord("X", {})}));
    EXPECT_EQ(ReadBytes(longName), "old book\r\n");
    EXPECT_EQ(EntriesIn(dir_), 1);
    // A missing folder is made (the data folder's first entry), but not over a plain file.
    WriteBytes(dir_ / "plain", "old book\r\n");
    // A plain file already sits where the folder would have to be, so the write fails instead of
    // replacing it.
    EXPECT_FALSE(WriteBirthList(dir_ / "plain" / kBirthListFileName, {}));
}

using test::Dice;

// Applies between one and five random edits. `at` may equal the string's size, meaning its end.
// The edits flip one bit, cut the rest of the string, insert random bytes, repeat a slice starting
// at `at`, or erase a span. `substr` and `erase` clamp spans that run past the end, so no edit
// reads outside the string.
std::string Mutate(std::string bytes, Dice& dice) {
    const std::size_t steps = 1 + dice.Below(5);
    for (std::size_t step = 0; step < steps; ++step) {
        const std::size_t at = dice.Below(bytes.size() + 1);
        switch (dice.Below(5)) {
            case 0:
                if (at < bytes.size()) {
                    bytes[at] = static_cast<char>(bytes[at] ^ (1 << dice.Below(8)));
                }
                break;
            case 1:
                bytes.resize(at);
                break;
            case 2:
                bytes.insert(at, dice.Bytes(1 + dice.Below(80)));
                break;
            case 3:
                bytes.insert(at, bytes.substr(at, dice.Below(400)));
                break;
            default:
                bytes.erase(at, dice.Below(120));
                break;
        }
    }
    return bytes;
}

TEST_F(BirthListTest, AnyBytesReadSafelyAndSurviveARewrite) {
    Dice dice(19700307, "0123456789 \r\n\r\nAbc");
    const std::string book = NumberedBook(40);
    const std::string fullBook = NumberedBook(1000);
    // The loop stops at the first failing round so that one fault does not repeat in up to 600
    // traces. The four kinds of input take turns: random bytes, a mutated 40-entry book, a mutated
    // 1000-entry book that overfills the capacity, and a book mutated twice.
    for (int round = 0; round < 600 && !HasFailure(); ++round) {
        std::string bytes;
        switch (round % 4) {
            case 0:
                bytes = dice.Bytes(dice.Below(3000));
                break;
            case 1:
                bytes = Mutate(book, dice);
                break;
            case 2:
                bytes = Mutate(fullBook, dice);
                break;
            default:
                bytes = Mutate(Mutate(book, dice), dice);
                break;
        }
        SCOPED_TRACE("round " + std::to_string(round));
        // A small limit now and then, so that cut-short reading gets its share.
        const std::size_t limit =
            round % 5 == 0 ? dice.Below(bytes.size() + 1) : kBirthListReadLimit;
        // Whatever the bytes, an in-memory parse must end as Read and hold no more than the
        // capacity. Every record's line must be 50 columns and read back into the same record.
        const BirthListRead read = Parse(bytes, limit);
        EXPECT_EQ(read.status, BirthListStatus::Read);
        EXPECT_LE(read.records.size(), kBirthListCapacity);
        for (const BirthRecord& record : read.records) {
            ASSERT_EQ(RecordLine(record).size(), 50u);
            EXPECT_EQ(RecordFromLine(RecordLine(record)), record);
        }
        // Rounds with a small limit check only the parse. The rewrite checks below use reads taken
        // with the normal limit.
        if (limit != kBirthListReadLimit) continue;

        WriteBytes(file_, bytes);
        ASSERT_TRUE(RewriteBirthList(file_, read.records, read));
        const std::string written = ReadBytes(file_);
        std::string expected = BirthListText(read.records);
        // The expected file is the records' text followed by every byte from the unread offset on,
        // unchanged.
        if (read.unread) expected += bytes.substr(static_cast<std::size_t>(read.unread->offset));
        EXPECT_EQ(written, expected);
        const BirthListRead again = ReadBirthList(file_);
        EXPECT_EQ(again.records, read.records);
    }

    // Megabytes without a line break, and megabytes of line breaks.
    for (const std::string& huge :
         {dice.Bytes(6 << 20), std::string(6 << 20, '\n'), std::string(6 << 20, '7')}) {
        WriteBytes(file_, huge);
        const BirthListRead read = ReadBirthList(file_);
        EXPECT_LE(read.records.size(), kBirthListCapacity);
        EXPECT_TRUE(read.unread.has_value());
        // Even a 6 MiB file with no line breaks, or one made only of breaks, stops with an unread
        // tail. The tail starts no more than one 52-byte line past the read limit.
        EXPECT_LE(read.unread->offset, kBirthListReadLimit + 52);
    }
}

}  // namespace
}  // namespace cyc
