// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <gtest/gtest.h>

#include <fstream>
#include <streambuf>

#include "cli_fixture.h"
#include "datebook/birth_list.h"

namespace cyc {
namespace {

using CliUsage = test::CliTest;

// Output names in the cases are made to point into the scratch folder, so that "leaves
// no file" looks where the file would have been written.
std::vector<std::string> InFolder(std::vector<std::string> args,
                                  const std::filesystem::path& folder) {
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i - 1] == "-o") args[i] = (folder / args[i]).string();
    }
    return args;
}

TEST_F(CliUsage, BadInputGetsOneLineAndExitCodeTwoAndLeavesNoFile) {
    const std::string similar[] = {"find",     "similar", "--month", "2024-05",
                                   "--curves", "main",    "--birth", "1990-01-01"};
    const auto findSimilarAt = [&similar](const std::string& at) {
        std::vector<std::string> args(std::begin(similar), std::end(similar));
        args.insert(args.end(), {"--at", at});
        return args;
    };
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
        // What the user typed comes back escaped, on one line, with no terminal commands.
        {{"report", "--month", "2024-05", "--birth", "19\x1b[31m90\n-01-01"},
         "'19\\x1b[31m90\\n' is not a number"},
        {{"report", "--month\r\t", "2024-05"}, "unknown option '--month\\r\\t'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " ... " + c.says);
        EXPECT_EQ(Run(InFolder(c.args, directory)), 2);
        const std::string line = err.str();
        EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
        EXPECT_EQ(line.rfind("cyclarium-cli: ", 0), 0u) << line;
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
        EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
        EXPECT_TRUE(out.str().empty());
        EXPECT_TRUE(FilesHere().empty());
    }
}

// A stream that takes nothing, as a full device or a closed pipe does.
class RefusingBuffer final : public std::streambuf {
  protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
};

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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " ... " + c.says);
        EXPECT_EQ(Run(InFolder(c.args, directory)), 1);
        const std::string line = err.str();
        EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
        EXPECT_TRUE(FilesHere().empty());
    }

    RefusingBuffer nowhere;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"report", "--month", "2024-05", "--birth", "1990-01-01"},
          std::vector<std::string>{"find", "good", "--month", "2024-05", "--curves", "main",
                                   "--birth", "1990-01-01"},
          std::vector<std::string>{"--help"}}) {
        std::ostream refusing(&nowhere);
        err.str("");
        EXPECT_EQ(cli::RunCli(args, refusing, err, clock, Files()), 1) << args[0];
        EXPECT_EQ(err.str().rfind("cyclarium-cli: cannot write to standard output", 0), 0u)
            << err.str();
    }
}

TEST_F(CliUsage, HelpForTheToolAndEachCommand) {
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_NE(out.str().find("Commands:"), std::string::npos);
    for (const char* command : {"chart", "calendar", "year", "report", "find", "ics"}) {
        EXPECT_EQ(Run({command, "--help"}), 0) << command;
        EXPECT_NE(out.str().find(std::string("Usage: cyclarium-cli ") + command), std::string::npos)
            << command;
        EXPECT_NE(out.str().find("--birth"), std::string::npos);
    }
}

TEST_F(CliUsage, PersonsComeFromTheBookByTrimmedNameIgnoringCase) {
    ASSERT_TRUE(WriteBirthList(BirthListPath(directory),
                               {MakeBirthRecord("Ada Lovelace", {1815, 12, 10, 6}),
                                MakeBirthRecord("Grace Hopper", {1906, 12, 9, 0})}));
    EXPECT_EQ(Run({"report", "--month", "1990-01", "--book", "  grace HOPPER ", "--json"}), 0)
        << err.str();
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
    EXPECT_NE(hour24.find("\"P\":[0.7311,"), std::string::npos) << hour24;
    EXPECT_NE(hour24.find("\"E\":[-0.9749,"), std::string::npos) << hour24;
    ASSERT_EQ(Run({"report", "--month", "2024-05", "--birth", "1990-01-02T00", "--json"}), 0);
    EXPECT_EQ(hour24.substr(0, hour24.find("\"zodiac\"")),
              out.str().substr(0, out.str().find("\"zodiac\"")));
}

TEST_F(CliUsage, OptionValuesMayFollowAnEqualsSign) {
    EXPECT_EQ(Run({"report", "--month=2024-05", "--birth=1990-01-01T12", "--json"}), 0)
        << err.str();
    EXPECT_NE(out.str().find("\"month\":\"2024-05\""), std::string::npos);
}

}  // namespace
}  // namespace cyc
