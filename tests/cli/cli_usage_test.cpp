// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <fstream>
#include <iterator>
#include <streambuf>

#include "cli_fixture.h"
#include "model/book/birth_list.h"

namespace cyc {
namespace {

using CliUsage = test::CliTest;

// Output names in the cases are made to point into the scratch folder, so that "leaves
// no file" looks where the file would have been written; "-" stays standard output.
std::vector<std::string> InFolder(std::vector<std::string> args,
                                  const std::filesystem::path& folder) {
    // Only a separate "-o" followed by its value is rewritten: "x.png" becomes folder/x.png, and
    // "missing/x.png" becomes folder/missing/x.png in a subfolder that does not exist. Glued forms
    // such as "-oNAME" or "--output=NAME" pass through unchanged. An absolute value such as
    // "/dev/full" stays as it is, because std::filesystem's operator/ replaces the left side when
    // the right side is absolute.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i - 1] == "-o" && args[i] != "-") args[i] = (folder / args[i]).string();
    }
    // The cases are taken by value, so the table they come from keeps its plain names.
    return args;
}

// Every refusal must end with exit code 2 and exactly one "cyclarium-cli: " line on the error
// stream. That line must hold the case's fragment and no raw escape byte. Nothing may go to
// standard output, and no file may appear where -o would have put it.
TEST_F(CliUsage, BadInputGetsOneLineAndExitCodeTwoAndLeavesNoFile) {
    const std::string similar[] = {"find",     "similar", "--month", "2024-05",
                                   "--curves", "main",    "--birth", "1990-01-01"};
    // Builds the valid "find similar" command with one "--at" value added. The position range is 0
    // to below 31 because May has 31 days, so "31", "-0.5", "nan" and "inf" are each refused.
    const auto findSimilarAt = [&similar](const std::string& at) {
        std::vector<std::string> args(std::begin(similar), std::end(similar));
        args.insert(args.end(), {"--at", at});
        return args;
    };
    // Each case is an argument list and a fragment that the single error line must contain
    // somewhere; the rest of the line is free.
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"draw"}, "unknown command"},
        {{"chart", "--month", "2024-05", "--birth", "1990-01-01", "-o", "x.png", "--bogus"},
         "unknown option"},
        {{"chart", "--month", "2024-05", "--birth", "2023-02-29", "-o", "x.png"}, "does not exist"},
        {{"chart", "--month", "2024-05", "--birth", "1990-01-01T25", "-o", "x.png"}, "hour"},
        {{"chart", "--month", "1989-12", "--birth", "1990-01-01", "-o", "x.png"}, "before a birth"},
        {{"chart", "--month", "2024-05", "--birth", "1990-01-01", "--second", "2024-05-02", "-o",
          "x.png"},
         "before a birth"},
        {{"chart", "--month", "2024-05", "--book", "Nobody", "-o", "x.png"}, "birthdat.lst"},
        {{"chart", "--month", "2024-05", "--birth", "1990-01-01", "-o", "x.gif"}, "picture format"},
        {{"chart", "--month", "2024-05", "--birth", "1990-01-01"}, "missing -o"},
        {{"chart", "--month", "2024-05", "-o", "x.png"}, "first person"},
        {{"find", "soon", "--month", "2024-05", "--birth", "1990-01-01"}, "good, bad or similar"},
        {{"find", "good", "--month", "2024-05", "--birth", "1990-01-01"}, "--curves main"},
        {findSimilarAt("nan"), "--at nan: expected a chart position from 0 to below 31"},
        {findSimilarAt("inf"), "--at inf: expected"},
        {findSimilarAt("31"), "--at 31: expected a chart position from 0 to below 31"},
        {findSimilarAt("-0.5"), "--at -0.5: expected"},
        {{"ics", "--from", "2024-05", "--months", "0", "--birth", "1990-01-01", "-o", "x.ics"},
         "--months"},
        {{"ics", "--from", "2024-05", "--months", "3", "-o", "x.ics"}, "first person"},
        {{"ics", "--from", "3000-06", "--months", "12", "--birth", "1990-01-01", "-o", "x.ics"},
         "--from 3000-06 --months 12: the year must lie between 102 and 3000"},
        {{"chart", "--month", "101-05", "--birth", "1990-01-01", "-o", "x.png"},
         "--month 101-05: the year must lie between 102 and 3000"},
        {{"chart", "--month", "3001-01", "--birth", "1990-01-01", "-o", "x.png"},
         "between 102 and 3000"},
        {{"year", "--year", "3001", "--birth", "1990-01-01", "-o", "x.png"},
         "--year 3001: the year must lie"},
        {{"report", "--month", "2024-05", "--birth", "3002-01-01"}, "between 101 and 3001"},
        {{"chart", "--month", "2024-05", "--birth", "1990-01-01", "--size", "20x20", "-o", "x.png"},
         "--size"},
        {{"report", "--month", "2024-05", "--birth", "1990-01-01", "--family", "tarot"},
         "--family"},
        {{"report", "--month", "2024-05", "--birth", "1990-01-01", "--curves", "P,Q"},
         "unknown curve"},
        {{"report", "--month", "2024-05", "--birth", "1990-01-01", "--settings", "none.ini"},
         "no such file"},
        {{"report", "--month", "2024-05", "--birth", "1990-01-01", "--settings",
          directory.string()},
         "is a folder"},
        // A settings file asked for by name that cannot be read is no reason to use the
        // defaults (the system refuses to read this one, even to root).
        {{"report", "--month", "2024-05", "--birth", "1990-01-01", "--settings", "/proc/self/mem"},
         "--settings /proc/self/mem: cannot be read: Input/output error"},
        // What the user typed comes back escaped, on one line, with no terminal commands.
        {{"report", "--month", "2024-05", "--birth", "19\x1b[31m90\n-01-01"},
         "'19\\x1b[31m90\\n' is not a number"},
        {{"report", "--month\r\t", "2024-05"}, "unknown option '--month\\r\\t'"},
        // Each command takes its own options; another command's is refused, not ignored.
        {{"report", "--month", "2024-05", "--birth", "1990-01-01", "-o", "out.txt"},
         "-o is not an option of report; try cyclarium-cli report --help"},
        {{"report", "--month", "2024-05", "--birth", "1990-01-01", "--output=out.txt"},
         "--output is not an option of report"},
        {{"chart", "--month", "2024-05", "--birth", "1990-01-01", "-o", "x.png", "--json"},
         "--json is not an option of chart"},
        {{"calendar", "--month", "2024-05", "--birth", "1990-01-01", "--zodiac", "-o", "x.png"},
         "--zodiac is not an option of calendar"},
        {{"chart", "--month", "2024-05", "--birth", "1990-01-01", "--today", "2024-05-03", "-o",
          "x.png"},
         "--today is not an option of chart"},
        {{"ics", "--month", "2024-05", "--birth", "1990-01-01", "-o", "x.ics"},
         "--month is not an option of ics"},
        {{"find", "good", "--month", "2024-05", "--curves", "main", "--birth", "1990-01-01", "--at",
          "3"},
         "--at is an option of find similar only"},
        {{"report", "--month", "2024-05", "--birth", "1990-01-01", "--json=yes"},
         "--json takes no value"},
        {{"--version", "chart"}, "--version takes nothing after it"},
        // A .pdf is one A4 page, so a size for it would be ignored.
        {{"chart", "--month", "2024-05", "--birth", "1990-01-01", "--size", "800x600", "-o",
          "x.pdf"},
         "--size sets the pixels of a .png or .svg picture"},
        {{"chart", "--month", "2024-05", "--birth", "1990-01-01", "-o", "-"},
         "-o - needs --format png, pdf or svg"},
        {{"chart", "--month", "2024-05", "--birth", "1990-01-01", "-o", "-", "--format", "gif"},
         "--format takes png, pdf or svg, not 'gif'"},
        {{"chart", "--month", "2024-05", "--birth", "1990-01-01", "-o", "x.png", "--format", "svg"},
         "--format svg disagrees with the name"},
        {{"calendar", "--month", "2024-05", "--birth", "1990-01-01", "--today", "2024-02-30", "-o",
          "x.png"},
         "--today 2024-02-30: that day does not exist"},
        {{"ics", "--from", "2024-05", "--months", "1", "--birth", "1990-01-01", "--today",
          "2024-05-03T10", "-o", "x.ics"},
         "--today 2024-05-03T10: expected YYYY-MM-DD"},
    };
    // Every case runs through the same fixture, so the checks below read only what this one Run
    // wrote.
    for (const auto& c : cases) {
        // Many cases share one test body, so the trace names the command and the expected fragment
        // of the case that failed.
        SCOPED_TRACE(c.args[0] + " ... " + c.says);
        // InFolder makes an output name land in the scratch folder, so FilesHere below looks
        // exactly where a wrongly written file would be.
        EXPECT_EQ(Run(InFolder(c.args, directory)), 2);
        const std::string line = err.str();
        // Exactly one newline: user text holding a line break, as in the birth case with "\n",
        // must come back escaped and not split the message.
        EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
        // rfind with position 0 only matches at the start, so this is a "begins with" test.
        EXPECT_EQ(line.rfind("cyclarium-cli: ", 0), 0u) << line;
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
        // A typed ESC byte, as in the "\x1b[31m" case, must appear as the four characters "\x1b"
        // so that the terminal runs no command.
        EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
        EXPECT_TRUE(out.str().empty());
        // Even cases that name an output with -o may not leave an empty or partial file behind.
        EXPECT_TRUE(FilesHere().empty());
    }
}

// A book path that is a folder and a book that ends before the wanted person each get their own
// wording, not a generic "not found".
TEST_F(CliUsage, AnUnreadableOrPartlyReadBookIsNamedAsSuch) {
    const std::filesystem::path book = Files().birthList;
    // A directory at the book's path makes the read fail with the "it is a folder" message checked
    // below.
    std::filesystem::create_directories(book);
    const std::vector<std::string> take = {"report", "--month", "2024-05", "--book",
                                           "Alice Normal"};
    EXPECT_EQ(Run(take), 2);
    EXPECT_EQ(err.str(), "cyclarium-cli: --book: cannot read " + book.string() +
                             ": it is a folder, not a file\n");

    // The folder is empty, so remove deletes it and the same path can now take a real file.
    std::filesystem::remove(book);
    std::string bytes;
    // Writes 999 records with the wanted person only in the last one. The expected message says
    // the read stopped at entry 998, so the name is never reached.
    for (int i = 1; i <= 999; ++i) {
        const std::string name = i == 999 ? "Alice Normal" : "Person " + std::to_string(i);
        // Each name is padded with spaces to 40 columns ("Person 1" has 8 characters and gets 32
        // spaces). Every record is followed by the same ten-digit field and a CRLF.
        bytes += name + std::string(40 - name.size(), ' ') + "1970030714\r\n";
    }
    // Binary mode writes each "\r\n" as it stands, with no newline translation.
    std::ofstream(book, std::ios::binary) << bytes;
    EXPECT_EQ(Run(take), 2);
    EXPECT_EQ(err.str(), "cyclarium-cli: --book: nobody named 'Alice Normal' in " + book.string() +
                             " (the book was read only up to entry 998)\n");
}

// A settings file that exists but has no read permission is refused with the system's reason, not
// silently replaced by the defaults.
TEST_F(CliUsage, ASettingsFileWithoutReadPermissionIsRefused) {
    // Root would read the file anyway, so the expected "Permission denied" could not happen.
    if (::geteuid() == 0) GTEST_SKIP() << "the system lets root read any file";
    const std::filesystem::path settings = directory / "private.ini";
    // The content does not matter; the run must fail before reading it.
    std::ofstream(settings) << "0\r\n";
    // permissions replaces the whole set by default, so the owner keeps only write and loses read.
    std::filesystem::permissions(settings, std::filesystem::perms::owner_write);
    EXPECT_EQ(Run({"report", "--month", "2024-05", "--birth", "1990-01-01", "--settings",
                   settings.string()}),
              2);
    EXPECT_EQ(err.str(), "cyclarium-cli: --settings " + settings.string() +
                             ": cannot be read: Permission denied\n");
}

// A stream that takes nothing, as a full device or a closed pipe does.
class RefusingBuffer final : public std::streambuf {
  protected:
    // With no put area every character goes to overflow, and returning eof makes each write fail
    // and sets badbit on the stream.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

// Failure to write the output uses exit code 1, not 2, and still leaves no file behind. The cases
// cover a missing folder and a full device.
TEST_F(CliUsage, OutputThatCannotBeWrittenFailsWithExitCodeOneAndLeavesNoFile) {
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"chart", "--month", "2024-05", "--birth", "1990-01-01", "-o", "missing/x.png"},
         "cannot write"},
        {{"ics", "--from", "2024-05", "--months", "2", "--birth", "1990-01-01", "-o",
          "missing/x.ics"},
         "cannot write"},
        {{"ics", "--from", "2024-05", "--months", "2", "--birth", "1990-01-01", "-o", "/dev/full"},
         "cannot write /dev/full: No space left on device"},
    };
    // After InFolder, "missing/x.png" points into a subfolder that does not exist, while
    // "/dev/full" keeps its absolute path and accepts opening but not writing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " ... " + c.says);
        EXPECT_EQ(Run(InFolder(c.args, directory)), 1);
        const std::string line = err.str();
        EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
        // A file whose writing failed must not remain in the scratch folder.
        EXPECT_TRUE(FilesHere().empty());
    }

    // One buffer serves all three runs because it holds no state.
    RefusingBuffer nowhere;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"report", "--month", "2024-05", "--birth", "1990-01-01"},
          std::vector<std::string>{"find", "good", "--month", "2024-05", "--curves", "main",
                                   "--birth", "1990-01-01"},
          std::vector<std::string>{"--help"}}) {
        // A new stream for each run starts with no error bits; a stream reused after a failed
        // write would already be bad.
        std::ostream refusing(&nowhere);
        // RunCli is called directly here, so err is emptied by hand before each run.
        err.str("");
        // Calling RunCli directly lets the refusing stream stand in for standard output while the
        // fixture's error stream, clock and file set stay in use.
        EXPECT_EQ(cli::RunCli(args, refusing, err, clock, Files()), 1) << args[0];
        // The same message is expected whatever was being printed, including the --help text.
        EXPECT_EQ(err.str().rfind("cyclarium-cli: cannot write to standard output", 0), 0u)
            << err.str();
    }
}

TEST_F(CliUsage, HelpForTheToolAndEachCommand) {
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_NE(out.str().find("Commands:"), std::string::npos);
    // The three exit codes are listed in the help with the exact wording and line breaks shown
    // here.
    EXPECT_NE(out.str().find("Exit status:\n"
                             "  0  everything was written\n"
                             "  1  an output could not be written"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("  2  bad usage or bad input"), std::string::npos);
    // Writing into a named pipe waits for its reader: the help warns of it.
    EXPECT_NE(out.str().find("with no reader the tool waits"), std::string::npos);
    // Each command has its own help, which starts its usage line with the command's name and lists
    // the --birth option.
    for (const char* command : {"chart", "calendar", "year", "report", "find", "ics"}) {
        EXPECT_EQ(Run({command, "--help"}), 0) << command;
        EXPECT_NE(out.str().find(std::string("Usage: cyclarium-cli ") + command), std::string::npos)
            << command;
        EXPECT_NE(out.str().find("--birth"), std::string::npos);
    }
}

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Checks three ways of naming an output: "-o -" with --format for standard output, "-oPATH" and
// "--output=PATH", and a name without a suffix whose format comes from --format alone.
TEST_F(CliUsage, OutputGoesToStandardOutputOrToAFileNamedTheUsualWays) {
    const std::vector<std::string> person = {"--birth", "1990-01-01"};
    // These paths are already absolute in the scratch folder, and none of these arguments goes
    // through InFolder.
    const auto at = [this](const char* name) { return (directory / name).string(); };
    const struct {
        std::vector<std::string> args;
        std::string begins;  // what the output begins with
        std::string file;    // where it is, or empty for standard output
    } cases[] = {
        {{"--version"}, std::string("cyclarium-cli ") + CYCLARIUM_VERSION + "\n", ""},
        {{"ics", "--from", "2024-05", "--months", "2", "-o", "-"}, "BEGIN:VCALENDAR\r\n", ""},
        {{"chart", "--month", "2024-05", "-o", "-", "--format", "png"}, "\x89PNG\r\n", ""},
        {{"calendar", "--month", "2024-05", "--format=pdf", "-o", "-"}, "%PDF-", ""},
        {{"year", "--year", "2024", "-o", "-", "--format", "svg"}, "<?xml", ""},
        {{"chart", "--month", "2024-05", "-o" + at("chart.png")}, "\x89PNG\r\n", "chart.png"},
        {{"chart", "--month", "2024-05", "--output=" + at("chart.svg"), "--size", "300x200"},
         "<?xml",
         "chart.svg"},
        {{"calendar", "--month", "2024-05", "-o", at("named"), "--format", "svg"},
         "<?xml",
         "named"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args.back());
        std::vector<std::string> args = c.args;
        // --version is refused when anything follows it, so the person is only appended to the
        // other commands.
        if (args[0] != "--version") args.insert(args.end(), person.begin(), person.end());
        ASSERT_EQ(Run(args), 0) << err.str();
        EXPECT_TRUE(err.str().empty());
        // Standard-output cases compare out.str(), and file cases compare the bytes on disk.
        const std::string written = c.file.empty() ? out.str() : Bytes(directory / c.file);
        EXPECT_EQ(written.substr(0, c.begins.size()), c.begins);
        // Standard-output cases must create no file, and file cases exactly one.
        EXPECT_EQ(FilesHere().size(), c.file.empty() ? 0u : 1u);
        if (!c.file.empty()) {
            EXPECT_TRUE(out.str().empty());
            // The file is removed so that the next case's count starts from zero.
            std::filesystem::remove(directory / c.file);
        }
    }
    // The picture on standard output is the whole picture.
    ASSERT_EQ(
        Run({"chart", "--month", "2024-05", "--birth", "1990-01-01", "-o", "-", "--format", "png"}),
        0);
    // Decoding the whole stream and getting the full 1280 by 800 size shows the PNG arrived
    // intact; the run passes no --size, so this is the size used without one.
    const std::string png = out.str();
    EXPECT_EQ(
        QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()))
            .size(),
        QSize(1280, 800));
}

// --today stands for the computer's date wherever a run would use it, so the same command
// gives the same bytes on any day.
TEST_F(CliUsage, TodayMakesTheSameFileOnAnyDay) {
    // Writes the May 2024 calendar to a file, adds --today only when one is given, and returns the
    // file's bytes. The ".svg" names choose the format.
    const auto calendarOn = [this](const std::string& today, const char* file) {
        std::vector<std::string> args = {"calendar",
                                         "--month",
                                         "2024-05",
                                         "--birth",
                                         "1990-01-01",
                                         "-o",
                                         (directory / file).string()};
        if (!today.empty()) args.insert(args.end(), {"--today", today});
        EXPECT_EQ(Run(args), 0) << err.str();
        return Bytes(directory / file);
    };
    // Reference run: the clock says 15 May 2024 at 10 h, but --today marks 20 May.
    clock.Set({2024, 5, 15, 10});
    const std::string marked20 = calendarOn("2024-05-20", "a.svg");
    clock.Set({2031, 1, 2, 23});
    // With the clock moved to 2031 and the same --today, the bytes must not change.
    EXPECT_EQ(calendarOn("2024-05-20", "b.svg"), marked20);
    // A different --today must change the bytes, which shows that the mark really follows --today.
    EXPECT_NE(calendarOn("2024-05-21", "c.svg"), marked20);
    // Without it, the computer's date is marked.
    clock.Set({2024, 5, 20, 18});
    // With no --today, a clock set to 20 May at 18 h gives the same bytes as "--today 2024-05-20",
    // so only the date counts and not the hour.
    EXPECT_EQ(calendarOn("", "d.svg"), marked20);

    const std::vector<std::string> ics = {"ics",        "--from",  "2024-05",    "--months",
                                          "2",          "--birth", "1990-01-01", "--today",
                                          "2024-05-20", "-o",      "-"};
    ASSERT_EQ(Run(ics), 0) << err.str();
    const std::string first = out.str();
    // The calendar entries' DTSTAMP comes from --today at midnight UTC, not from the clock.
    EXPECT_NE(first.find("DTSTAMP:20240520T000000Z"), std::string::npos) << first;
    clock.Set({2030, 7, 1, 3});
    ASSERT_EQ(Run(ics), 0);
    // Byte-equal output with the clock in 2030 shows nothing else in the file reads the clock.
    EXPECT_EQ(out.str(), first);

    // The days ahead count from --today, whatever the computer's date.
    const std::vector<std::string> next = {"next",       "--days",  "30",        "--today",
                                           "2024-05-01", "--birth", "1990-01-01"};
    ASSERT_EQ(Run(next), 0) << err.str();
    const std::string ahead = out.str();
    // The list for 30 days from 1 May includes a physical crossing on Wednesday 8 May.
    EXPECT_NE(ahead.find("2024-05-08 Wednesday  Physical falling"), std::string::npos) << ahead;
    // No April date appears, so the list starts on --today and not before it.
    EXPECT_EQ(ahead.find("2024-04-"), std::string::npos) << ahead;
    clock.Set({2024, 5, 20, 9});
    ASSERT_EQ(Run(next), 0);
    // Moving the clock into the span does not shift where the list starts.
    EXPECT_EQ(out.str(), ahead);
}

// The book lookup trims spaces and ignores case, so "  grace HOPPER " finds "Grace Hopper", but a
// first name alone is not a match and exits with 2.
TEST_F(CliUsage, PersonsComeFromTheBookByTrimmedNameIgnoringCase) {
    ASSERT_TRUE(WriteBirthList(BirthListPath(directory),
                               {MakeBirthRecord("Ada Lovelace", {1815, 12, 10, 6}),
                                MakeBirthRecord("Grace Hopper", {1906, 12, 9, 0})}));
    EXPECT_EQ(Run({"report", "--month", "1990-01", "--book", "  grace HOPPER ", "--json"}), 0)
        << err.str();
    // The zodiac entry comes from the found record's birth date, which shows that the right person
    // was taken.
    EXPECT_NE(out.str().find("\"zodiac\":[\"Sagittarius\"]"), std::string::npos) << out.str();
    EXPECT_EQ(Run({"report", "--month", "1990-01", "--book", "Grace", "--json"}), 2);
}

// Hour 24 is midnight at the end of the birth day, as the help says: born 1990-01-01 at
// 24 h, on 1 May 2024 at 0 h the cycles have run 12538 days, so P = sin(2 pi 12538 / 23)
// and E = sin(2 pi 12538 / 28), worked out apart from the program.
TEST_F(CliUsage, ABirthHourOf24IsTheEndOfTheBirthDay) {
    ASSERT_EQ(Run({"report", "--month", "2024-05", "--birth", "1990-01-01T24", "--json"}), 0)
        << err.str();
    const std::string hour24 = out.str();
    // 12538 = 23 × 545 + 3, so P = sin(2π·3/23) ≈ 0.7311; 12538 = 28 × 447 + 22, so E =
    // sin(2π·22/28) ≈ −0.9749.
    EXPECT_NE(hour24.find("\"P\":[0.7311,"), std::string::npos) << hour24;
    EXPECT_NE(hour24.find("\"E\":[-0.9749,"), std::string::npos) << hour24;
    // The same moment written as hour 0 of the next day.
    ASSERT_EQ(Run({"report", "--month", "2024-05", "--birth", "1990-01-02T00", "--json"}), 0);
    // Everything computed from the birth moment agrees; only the persons' own record
    // (the birth as given) and the zodiac differ.
    const auto computed = [](const std::string& json) {
        // The JSON from "value_count" up to "zodiac" holds the computed part; the persons' record
        // and the zodiac fall outside this slice.
        const auto from = json.find("\"value_count\"");
        return json.substr(from, json.find("\"zodiac\"") - from);
    };
    EXPECT_EQ(computed(hour24), computed(out.str()));
}

TEST_F(CliUsage, OptionValuesMayFollowAnEqualsSign) {
    // The "--opt=value" form must be read the same as "--opt value".
    EXPECT_EQ(Run({"report", "--month=2024-05", "--birth=1990-01-01T12", "--json"}), 0)
        << err.str();
    EXPECT_NE(out.str().find("\"month\":\"2024-05\""), std::string::npos);
}

}  // namespace
}  // namespace cyc
