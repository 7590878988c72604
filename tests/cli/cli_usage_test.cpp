#include <gtest/gtest.h>

#include <fstream>

#include "cli_fixture.h"
#include "datebook/birth_list.h"

namespace cyc {
namespace {

using CliUsage = test::CliTest;

TEST_F(CliUsage, BadInputGetsOneLineAndExitCodeTwoAndLeavesNoFile) {
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"draw"}, "unknown command"},
        {{"chart", "--month", "2024-05", "--birth", "1990-01-01", "-o", "x.png", "--bogus"}, "unknown option"},
        {{"chart", "--month", "2024-05", "--birth", "2023-02-29", "-o", "x.png"}, "does not exist"},
        {{"chart", "--month", "2024-05", "--birth", "1990-01-01T25", "-o", "x.png"}, "hour"},
        {{"chart", "--month", "1989-12", "--birth", "1990-01-01", "-o", "x.png"}, "before a birth"},
        {{"chart", "--month", "2024-05", "--birth", "1990-01-01", "--second", "2024-05-02", "-o", "x.png"},
         "before a birth"},
        {{"chart", "--month", "2024-05", "--book", "Nobody", "-o", "x.png"}, "birthdat.lst"},
        {{"chart", "--month", "2024-05", "--birth", "1990-01-01", "-o", "missing/x.png"}, "cannot write"},
        {{"chart", "--month", "2024-05", "--birth", "1990-01-01", "-o", "x.gif"}, "picture format"},
        {{"chart", "--month", "2024-05", "--birth", "1990-01-01"}, "missing -o"},
        {{"chart", "--month", "2024-05", "-o", "x.png"}, "first person"},
        {{"find", "soon", "--month", "2024-05", "--birth", "1990-01-01"}, "good, bad or similar"},
        {{"find", "good", "--month", "2024-05", "--birth", "1990-01-01"}, "--curves main"},
        {{"ics", "--from", "2024-05", "--months", "0", "--birth", "1990-01-01", "-o", "x.ics"}, "--months"},
        {{"chart", "--month", "2024-05", "--birth", "1990-01-01", "--size", "20x20", "-o", "x.png"}, "--size"},
        {{"report", "--month", "2024-05", "--birth", "1990-01-01", "--family", "tarot"}, "--family"},
        {{"report", "--month", "2024-05", "--birth", "1990-01-01", "--curves", "P,Q"}, "unknown curve"},
        {{"report", "--month", "2024-05", "--birth", "1990-01-01", "--settings", "none.ini"}, "no such file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " ... " + c.says);
        EXPECT_EQ(Run(c.args), 2);
        const std::string line = err.str();
        EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
        EXPECT_EQ(line.rfind("cyclarium-cli: ", 0), 0u) << line;
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
        EXPECT_TRUE(out.str().empty());
        EXPECT_TRUE(FilesHere().empty());
    }
}

TEST_F(CliUsage, HelpForTheToolAndEachCommand) {
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_NE(out.str().find("Commands:"), std::string::npos);
    for (const char* command : {"chart", "calendar", "year", "report", "find", "ics"}) {
        EXPECT_EQ(Run({command, "--help"}), 0) << command;
        EXPECT_NE(out.str().find(std::string("Usage: cyclarium-cli ") + command), std::string::npos) << command;
        EXPECT_NE(out.str().find("--birth"), std::string::npos);
    }
}

TEST_F(CliUsage, PersonsComeFromTheBookByTrimmedNameIgnoringCase) {
    ASSERT_TRUE(WriteBirthList(BirthListPath(directory),
                               {MakeBirthRecord("Ada Lovelace", {1815, 12, 10, 6}),
                                MakeBirthRecord("Grace Hopper", {1906, 12, 9, 0})}));
    EXPECT_EQ(Run({"report", "--month", "1990-01", "--book", "  grace HOPPER ", "--json"}), 0) << err.str();
    EXPECT_NE(out.str().find("\"zodiac\":[\"Sagittarius\"]"), std::string::npos) << out.str();
    EXPECT_EQ(Run({"report", "--month", "1990-01", "--book", "Grace", "--json"}), 2);
}

TEST_F(CliUsage, OptionValuesMayFollowAnEqualsSign) {
    EXPECT_EQ(Run({"report", "--month=2024-05", "--birth=1990-01-01T12", "--json"}), 0) << err.str();
    EXPECT_NE(out.str().find("\"month\":\"2024-05\""), std::string::npos);
}

}  // namespace
}  // namespace cyc
