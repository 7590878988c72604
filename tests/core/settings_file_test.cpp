// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/files/settings_file.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/core/clock.h"
#include "model/core/colour.h"
#include "model/core/defaults.h"
#include "model/files/settings_fields.h"
#include "model/menus/menu_tree.h"
#include "model/menus/toolbar_layout.h"
#include "support/dice.h"
#include "support/menu_items.h"
#include "support/scratch_folder.h"

namespace cyc {
namespace {

namespace fs = std::filesystem;

// What a start without a settings file writes, for a clock at 2024-03-09, 14 o'clock.
std::vector<std::string> DefaultRecords() {
    // Thirty-seven records, each at least eight digits. Records 21 to 24 repeat the fixed clock's
    // year, month, day and hour. Records 27 to 29 and 37 are the four cycle periods in millionths,
    // so 23000000 is a period of 23.
    return {"12632256", "00000000", "00000128", "00032768", "16711680", "00000000", "00000001",
            "00000002", "00000000", "00000002", "00000001", "00000001", "00000001", "00000001",
            "00000001", "00000000", "00001964", "00000011", "00000018", "00000009", "00002024",
            "00000003", "00000009", "00000014", "00000000", "00000000", "23000000", "28000000",
            "33000000", "00000000", "00000000", "00000000", "00000000", "08388736", "00000000",
            "00000001", "38000000"};
}

// Every record ends in CRLF and one empty CRLF line closes the file, so 37 records give 38 line
// breaks. When every record is eight characters, record n starts at byte (n - 1) * 10, which is
// what the substr offsets in the tests below rely on.
std::string FileText(const std::vector<std::string>& records) {
    std::string text;
    for (const std::string& record : records) text += record + "\r\n";
    return text + "\r\n";
}

// The default records with some replaced, keyed by record number (1 to 37).
std::vector<std::string> RecordsWith(const std::map<int, std::string>& changes) {
    // Record numbers are 1-based. `at` throws on a number outside 1 to 37, so a mistyped key fails
    // the test instead of writing past the vector.
    std::vector<std::string> records = DefaultRecords();
    for (const auto& [record, text] : changes) {
        records.at(static_cast<std::size_t>(record - 1)) = text;
    }
    return records;
}

std::string ReadBytes(const fs::path& file) {
    // Binary mode, so the CRLF pairs come back exactly as written on every platform.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    // Truncating matters: a shorter text must not leave the tail of an earlier, longer file behind
    // it.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

int EntriesIn(const fs::path& dir) {
    // Counts every entry in the folder. The write tests use it to show that no temporary file is
    // left next to the settings file.
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++count;
    return count;
}

// Check marks and enabled states of every item, to compare two menu states whole.
std::vector<std::pair<bool, bool>> Marks(const MenuView& menus) {
    // Only the flags are compared, in item order, so two starts match when every check mark and
    // enabled state agrees.
    std::vector<std::pair<bool, bool>> marks;
    for (const MenuItemState& item : menus.Items()) marks.emplace_back(item.checked, item.enabled);
    return marks;
}

// What one start produces: the state after defaults and file, and the menus derived from that
// state.
struct Started {
    AppState state;
    MenuView menus;
};

class SettingsFileTest : public ::testing::Test {
  protected:
    // Done here rather than as an initialiser; the path only names the file, and nothing is
    // created until a test writes it.
    void SetUp() override { file_ = SettingsFilePath(dir_); }

    // The program's first start: defaults, then the file; the menus as they show it.
    Started Start() const {
        // Each call reads the file again, so a test can save and then start afresh to see exactly
        // what a new run would load.
        Started started;
        ApplyDefaults(started.state, clock_, file_);
        started.menus = DeriveMenuView(started.state);
        return started;
    }
    Started StartWith(const std::string& bytes) const {
        // The whole file is replaced first, so bytes from an earlier case in the same test cannot
        // leak into this start.
        WriteBytes(file_, bytes);
        return Start();
    }

    // A fixed moment keeps the second birth and records 21 to 24 the same on every run.
    FixedClock clock_{Moment{2024, 3, 9, 14}};
    test::ScratchFolder scratch_{"cyclarium-settings-"};
    // Declared after `scratch_` so it is initialised from a folder that already exists; members
    // initialise in declaration order.
    fs::path dir_ = scratch_.Path();
    fs::path file_;
};

TEST(SettingsFilePathTest, PutsOneSeparatorBetweenFolderAndName) {
    // A trailing separator on the folder does not double the slash, and an empty folder gives the
    // bare file name.
    EXPECT_EQ(SettingsFilePath("some/dir").generic_string(), "some/dir/wavedays.ini");
    EXPECT_EQ(SettingsFilePath("some/dir/").generic_string(), "some/dir/wavedays.ini");
    EXPECT_EQ(SettingsFilePath("").generic_string(), "wavedays.ini");
}

TEST_F(SettingsFileTest, DefaultStateWritesTheDocumentedBytes) {
    const Started started = Start();
    const std::string expected = FileText(DefaultRecords());
    EXPECT_EQ(SettingsFileText(started.state), expected);

    // After the write, the folder must hold only the settings file, with the same bytes the text
    // function returns.
    ASSERT_TRUE(WriteSettings(file_, started.state));
    EXPECT_EQ(ReadBytes(file_), expected);
    EXPECT_EQ(EntriesIn(dir_), 1) << "no temporary file may stay behind";
}

TEST_F(SettingsFileTest, SavedStateReadsBackInAFreshStart) {
    Started a = Start();
    AppState& s = a.state;
    s.BackColor = MakeColour(10, 20, 30);
    s.CurveColor = {0, MakeColour(255, 0, 0), MakeColour(0, 255, 0), MakeColour(1, 2, 3),
                    MakeColour(255, 255, 255)};
    s.GridColor = MakeColour(7, 8, 9);
    s.CurveStyle = {0, 3, 4, 6, 5};
    s.GridStyle = 2;
    s.GridSpacing = 7;
    s.AllCurvesShown = false;
    s.CurveShown = {false, true, false, true, false};
    s.RiskyDaysChecked = false;
    s.AmplitudesOn = s.ZodiacOn = s.SaveOnExit = s.ToolTipsOn = true;
    s.FirstBirth = {1980, 2, 29, 23};
    // Periods with odd minutes test rounding to millionths: 23 + 17/1440 is 23.0118055..., which
    // is stored as 23011806.
    s.CyclePeriod = {0, 23 + 17.0 / 1440, 27.0, 33.5, 38 + 1.0 / 1440};
    s.LunarPhaseOn = 1;
    s.YearBackColor = MakeColour(40, 50, 60);
    s.CalendarBackColor = MakeColour(70, 80, 90);
    a.menus = DeriveMenuView(s);
    const std::string saved = SettingsFileText(s);
    ASSERT_TRUE(WriteSettings(file_, s));

    const Started b = Start();
    EXPECT_EQ(SettingsFileText(b.state), saved);
    EXPECT_EQ(b.state.BackColor, s.BackColor);
    EXPECT_EQ(b.state.CurveColor, s.CurveColor);
    EXPECT_EQ(b.state.CurveStyle, s.CurveStyle);
    EXPECT_EQ(b.state.GridSpacing, 7);
    EXPECT_EQ(b.state.FirstBirth, s.FirstBirth);
    // The second birth was never changed, so it reads back as the fixed clock's moment.
    EXPECT_EQ(b.state.SecondBirth, (BirthMoment{2024, 3, 9, 14}));
    for (int slot = 1; slot <= 4; ++slot) {
        // The tolerance allows for the trip through millionths and single-precision fields.
        EXPECT_NEAR(b.state.CyclePeriod[slot], s.CyclePeriod[slot], 4e-6) << slot;
    }
    EXPECT_FALSE(b.state.AllCurvesShown);
    EXPECT_EQ(b.state.CurveShown, s.CurveShown);
    EXPECT_FALSE(b.state.RiskyDaysListed());
    EXPECT_FALSE(b.state.RiskyDaysChecked);
    EXPECT_TRUE(b.state.AmplitudesOn && b.state.ZodiacOn && b.state.SaveOnExit &&
                b.state.ToolTipsOn);
    EXPECT_EQ(b.state.LunarPhaseOn, 1.0f);
    EXPECT_EQ(b.state.YearBackColor, s.YearBackColor);
    EXPECT_EQ(b.state.CalendarBackColor, s.CalendarBackColor);
    // The derived menus must agree whole, not just the few flags checked above.
    EXPECT_EQ(Marks(b.menus), Marks(a.menus));
    EXPECT_EQ(b.menus.iconToolTip, a.menus.iconToolTip);
}

TEST_F(SettingsFileTest, PeriodAdjustedByMinutesKeepsItsMillionths) {
    Started a = Start();
    a.state.CyclePeriod[1] = 23 + 17.0 / 1440;  // 23.0118055...
    // substr(260, 10) is record 27 with its CRLF. 23011805.5... millionths rounds up to 23011806.
    EXPECT_EQ(SettingsFileText(a.state).substr(26 * 10, 10), "23011806\r\n");
    ASSERT_TRUE(WriteSettings(file_, a.state));
    // Exact equality holds because the value read back has passed through a float; 23.011806 as a
    // double would not match.
    EXPECT_EQ(Start().state.CyclePeriod[1], static_cast<double>(23.011806f));
}

TEST_F(SettingsFileTest, IChingFamilyWritesThePrimaryPeriods) {
    Started a = Start();
    a.state.CyclePeriod[2] = 28.5;
    // The family is switched after setting slot 2 to 28.5. That 28.5 is what record 28 carries,
    // while slot 1 in use becomes 43.
    SetCycleFamily(a.state, CycleFamily::IChing);
    const std::string text = SettingsFileText(a.state);
    EXPECT_EQ(text.substr(26 * 10, 30), "23000000\r\n28500000\r\n33000000\r\n");
    EXPECT_EQ(a.state.CyclePeriod[1], 43.0) << "saving does not change the periods in use";
}

TEST_F(SettingsFileTest, RecordsAreWrittenWithAtLeastEightDigits) {
    Started a = Start();
    // A minus sign is not one of the eight digits, so -1 becomes the nine characters "-00000001".
    a.state.BackColor = -1;
    a.state.CurveColor[1] = std::numeric_limits<std::int32_t>::min();
    a.state.LunarPhaseOn = 0.5f;                  // halves round away from zero
    a.state.CyclePeriod[4] = 38 + 0.4 / 1000000;  // 38000000.4 rounds down
    const std::string text = SettingsFileText(a.state);
    EXPECT_EQ(text.substr(0, 10), "-00000001\r");
    // The first record plus its CRLF is eleven bytes, so the second record starts at offset 11;
    // the most negative 32-bit value needs all ten digits.
    EXPECT_EQ(text.substr(11, 13), "-2147483648\r\n");
    // 0.5 rounds away from zero to 1. The search finds the run of records that only appears once
    // that field is 1.
    EXPECT_NE(text.find("\r\n00000001\r\n00000000\r\n00000000\r\n"), std::string::npos);
    // The last record is followed by the closing empty line. 38000000.4 millionths rounds down to
    // 38000000.
    EXPECT_EQ(text.substr(text.size() - 12), "38000000\r\n\r\n");
}

struct PeriodCase {
    int record;
    const char* text;
    int slot;
    double period;
};

TEST_F(SettingsFileTest, PeriodsOutsideADayOfNominalFallBack) {
    // A period within one day of its nominal value is kept, even at exactly 22 or 34. Anything
    // further off, negative or zero, goes back to the nominal: 25 becomes 23, -28 becomes 28,
    // 39.000004 becomes 38.
    const PeriodCase cases[] = {
        {27, "25000000", 1, 23},
        {27, "22000000", 1, 22},
        {27, "21999998", 1, 23},
        {28, "-28000000", 2, 28},
        {29, "34000000", 3, 34},
        {37, "39000004", 4, 38},
        {37, "36999996", 4, 38},
        {37, "00000000", 4, 38},
        // Fields are single precision: 21999999 is read as 22000000, a period of 22.
        {27, "21999999", 1, 22},
    };
    for (const PeriodCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case starts from the default file with only the one record changed.
        const Started s = StartWith(FileText(RecordsWith({{c.record, c.text}})));
        EXPECT_EQ(s.state.CyclePeriod[c.slot], c.period);
    }
}

struct ShownCase {
    // Records 12 to 14 and 36 are the four per-curve "shown" records.
    const char* records[4];  // records 12, 13, 14, 36
    bool all;
    bool own[4];  // ShPh, ShEm, ShInt, ShIntu
};

TEST_F(SettingsFileTest, ShownRecordsSetTheCurveItems) {
    // All Curves is checked only when all four records equal 1, and then no single curve item is
    // checked. Otherwise each curve item is checked when its record is non-zero, so 2 or 0.6 also
    // counts as shown.
    const ShownCase cases[] = {
        {{"1", "1", "1", "1"}, true, {false, false, false, false}},
        {{"1", "1", "1", "0"}, false, {true, true, true, false}},
        {{"0", "0", "0", "0"}, false, {false, false, false, false}},
        {{"2", "1", "1", "1"}, false, {true, true, true, true}},
        // Record 36 is rounded before the test for 1, records 12 to 14 are not.
        {{"1", "1", "1", "0.6"}, true, {false, false, false, false}},
        {{"0.6", "1", "1", "1"}, false, {true, true, true, true}},
    };
    // In record order. Index i matches CurveShown slot i + 1, because slot 0 is not a curve.
    const MenuItem items[] = {MenuItem::ShowPhysical, MenuItem::ShowEmotional,
                              MenuItem::ShowIntellectual, MenuItem::ShowIntuitional};
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(std::string(c.records[0]) + " " + c.records[1] + " " + c.records[2] + " " +
                     c.records[3]);
        const Started s = StartWith(FileText(RecordsWith(
            {{12, c.records[0]}, {13, c.records[1]}, {14, c.records[2]}, {36, c.records[3]}})));
        EXPECT_EQ(s.menus.Checked(MenuItem::AllCurves), c.all);
        EXPECT_EQ(s.state.AllCurvesShown, c.all);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(s.menus.Checked(items[i]), c.own[i]) << items[i];
            EXPECT_EQ(s.state.CurveShown[i + 1], c.own[i]) << items[i];
        }
    }
}

struct GridCase {
    const char* spacing;
    const char* shown;
    // The one of Narrow, Medium, Wide, NoGrid that is checked; MenuItem::Count for none.
    MenuItem checkedItem;
    bool colourAndStyleEnabled;
    int gridSpacing;
};

TEST_F(SettingsFileTest, GridRecordsSetTheGridItems) {
    // Spacings 2, 4 and 7 check Narrow, Medium and Wide. Spacing 3 checks none of them. A hidden
    // grid checks No Grid and disables grid colour and style, but the spacing is still kept.
    const GridCase cases[] = {
        {"2", "1", MenuItem::NarrowGrid, true, 2}, {"4", "1", MenuItem::MediumGrid, true, 4},
        {"7", "1", MenuItem::WideGrid, true, 7},   {"3", "1", MenuItem::Count, true, 3},
        {"4", "0", MenuItem::NoGrid, false, 4},    {"3", "0", MenuItem::NoGrid, false, 3},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(std::string(c.spacing) + " " + c.shown);
        const Started s = StartWith(FileText(RecordsWith({{10, c.spacing}, {11, c.shown}})));
        for (const MenuItem item :
             {MenuItem::NarrowGrid, MenuItem::MediumGrid, MenuItem::WideGrid, MenuItem::NoGrid}) {
            EXPECT_EQ(s.menus.Checked(item), item == c.checkedItem) << item;
        }
        EXPECT_EQ(s.menus.Enabled(MenuItem::GridColour), c.colourAndStyleEnabled);
        EXPECT_EQ(s.menus.Enabled(MenuItem::GridStyle), c.colourAndStyleEnabled);
        EXPECT_EQ(s.state.GridSpacing, c.gridSpacing);
    }
}

TEST_F(SettingsFileTest, CheckMarksAndTheirFlagsFollowTheRecords) {
    const Started on =
        StartWith(FileText(RecordsWith({{15, "0"}, {16, "1"}, {25, "1"}, {26, "1"}, {30, "1"}})));
    EXPECT_FALSE(on.menus.Checked(MenuItem::RiskyDays));
    EXPECT_FALSE(on.state.RiskyDaysChecked);
    EXPECT_FALSE(on.state.RiskyDaysListed());
    for (const MenuItem item : {MenuItem::Amplitudes, MenuItem::ZodiacSign,
                                MenuItem::SaveSettingsOnExit, MenuItem::ToolTips}) {
        EXPECT_TRUE(on.menus.Checked(item)) << item;
    }
    EXPECT_TRUE(on.state.AmplitudesOn && on.state.ZodiacOn && on.state.SaveOnExit &&
                on.state.ToolTipsOn);
    EXPECT_EQ(on.menus.IconToolTip(ToolbarIconId::Dates), " Enter Date ")
        << "tips switched on keep their texts";

    const Started off = StartWith(FileText(DefaultRecords()));
    EXPECT_TRUE(off.menus.Checked(MenuItem::RiskyDays));
    EXPECT_FALSE(off.menus.Checked(MenuItem::ToolTips));
    EXPECT_FALSE(off.state.ToolTipsOn);
    // With tips off, all fourteen stored icon tips are emptied, yet IconToolTip still gives the
    // designed Interpretations text.
    for (std::size_t icon = 0; icon < 14; ++icon) {
        EXPECT_EQ(off.menus.iconToolTip[icon], "") << icon;
    }
    EXPECT_EQ(off.menus.IconToolTip(ToolbarIconId::Interpretations),
              "  Biorhythms Interpretations ");
}

TEST_F(SettingsFileTest, FileThatEndsEarlyOrIsMissingLeavesEveryDefault) {
    const Started defaults = Start();  // no file yet
    EXPECT_EQ(defaults.menus.IconToolTip(ToolbarIconId::Exit), " Exit ")
        << "tips stay when there is no file";

    // Non-default values in every record that is there, so applying any would show.
    std::vector<std::string> records = RecordsWith({{1, "255"}, {12, "0"}, {30, "0"}});
    // Dropping record 37 and then the closing empty line leaves 36 complete records, one short of
    // a full file.
    records.pop_back();
    const std::string thirtySix = FileText(records).substr(0, FileText(records).size() - 2);
    // The cases are an empty file, 36 records, 36 records with trailing blanks that make no 37th
    // field, and three fields. Each must be ignored whole.
    const std::string cases[] = {"", thirtySix, thirtySix + "  \t ", "1,2,3\r\n"};
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        const Started s = StartWith(bytes);
        EXPECT_EQ(SettingsFileText(s.state), FileText(DefaultRecords()));
        EXPECT_EQ(Marks(s.menus), Marks(defaults.menus));
        EXPECT_EQ(s.menus.iconToolTip, defaults.menus.iconToolTip);
    }

    fs::remove(file_);
    // A folder in the file's place cannot be read as a file and must count as no file.
    fs::create_directory(file_);  // a folder where the file should be
    const Started folder = Start();
    EXPECT_EQ(Marks(folder.menus), Marks(defaults.menus));
}

TEST_F(SettingsFileTest, ValueBeyondSixteenBitsStopsWithEarlierRecordsApplied) {
    // 99999 does not fit record 10's sixteen-bit field. Records 1 to 9 are applied and reading
    // stops there, so later records keep their defaults even when they are valid.
    const Started s = StartWith(FileText(RecordsWith({
        {1, "255"},
        {6, "4"},
        {9, "3"},
        {10, "99999"},  // applied up to record 9
        {11, "0"},
        {12, "0"},
        {17, "2000"},
        {27, "23500000"},  // never applied
    })));
    EXPECT_EQ(s.state.BackColor, 255);
    EXPECT_EQ(s.state.CurveStyle[1], 4);
    EXPECT_EQ(s.state.GridStyle, 3);
    // Spacing stays 2 and the grid stays shown, although records 10 and 11 asked otherwise;
    // neither was reached.
    EXPECT_EQ(s.state.GridSpacing, 2);
    EXPECT_TRUE(s.state.GridShown);
    EXPECT_EQ(s.state.FirstBirth.Year, 1964);
    EXPECT_EQ(s.state.CyclePeriod[1], 23.0);
    // The menu steps did not run: record 30 is 0, yet the tips keep their texts.
    EXPECT_TRUE(s.menus.Checked(MenuItem::AllCurves));
    EXPECT_TRUE(s.menus.Checked(MenuItem::NarrowGrid));
    EXPECT_EQ(s.menus.IconToolTip(ToolbarIconId::Exit), " Exit ");
}

struct StopCase {
    int record;
    const char* text;
};

TEST_F(SettingsFileTest, ValueThatDoesNotFitItsFieldStopsAtItsRecord) {
    // Value records changed from their defaults; the menu records are left alone, so the
    // state written back shows exactly which records were applied.
    const std::map<int, std::string> changed = {
        {1, "00000255"}, {6, "00000004"}, {17, "00002000"}, {31, "00000001"}, {34, "00000255"}};
    // Each value is just past its field's range: 2^32 for a colour, 40000 and -32769 for sixteen
    // bits, and 1e999 or 1e39 beyond single precision.
    const StopCase cases[] = {
        {2, "4294967296"},                                                // beyond a 32-bit colour
        {10, "99999"},     {16, "40000"}, {17, "-32769"}, {20, "1e999"},  // beyond single precision
        {21, "32767.5"},  // rounds to the even 32768
        {25, "1e39"},      {33, "3e9"},   {36, "-40000"},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.record);
        std::map<int, std::string> file = changed;
        file[c.record] = c.text;
        std::map<int, std::string> applied;
        for (const auto& [record, text] : changed) {
            // Only changes in records before the stopping record survive. For the case at record
            // 17, only records 1 and 6 are applied; record 17's own change was replaced by the bad
            // value.
            if (record < c.record) applied[record] = text;
        }
        const Started s = StartWith(FileText(RecordsWith(file)));
        // The written text shows exactly where reading stopped, because every other record is a
        // default.
        EXPECT_EQ(SettingsFileText(s.state), FileText(RecordsWith(applied)));
    }
}

TEST_F(SettingsFileTest, WholeNumberFieldsRoundHalvesToEven) {
    // Halves go to the even neighbour: 1964.5 gives 1964, 1965.5 gives 1966 and -1.5 gives -2. An
    // exponent such as 2e3 is accepted.
    const std::pair<const char*, int> cases[] = {
        {"1964.5", 1964},   {"1965.5", 1966}, {"1970.4", 1970},
        {"32766.5", 32766}, {"-1.5", -2},     {"2e3", 2000},
    };
    for (const auto& [text, year] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(StartWith(FileText(RecordsWith({{17, text}}))).state.FirstBirth.Year, year);
    }
}

TEST_F(SettingsFileTest, PeriodsAreCheckedEvenWhenReadingStops) {
    // Record 27 applied as a period of 0, then record 28 stops the reading.
    const Started s = StartWith(FileText(RecordsWith({{27, "0"}, {28, "1e999"}})));
    // The zero from record 27 was applied before record 28 stopped reading. The range check still
    // ran and put slot 1 back to 23.
    EXPECT_EQ(s.state.CyclePeriod[1], 23.0);
}

TEST_F(SettingsFileTest, BackgroundsOutsideTheColourRangeAreMendedOnReading) {
    // Records 32 and 33: the year's and the calendar's background.
    const Started bad = StartWith(FileText(RecordsWith({{32, "16777216"}, {33, "-1"}})));
    EXPECT_EQ(bad.state.YearBackColor, 0xFFFFFF);
    EXPECT_EQ(bad.state.CalendarBackColor, Palette(7));
    // A colour, and the 0 of "none chosen yet", stay as they are.
    const Started good = StartWith(FileText(RecordsWith({{32, "00000000"}, {33, "00012345"}})));
    EXPECT_EQ(good.state.YearBackColor, 0);
    EXPECT_EQ(good.state.CalendarBackColor, 12345);
}

TEST_F(SettingsFileTest, FieldsEndAtCommasAndAtAnyLineBreak) {
    std::vector<std::string> records = DefaultRecords();
    records[0] = "00000255";
    records[9] = "00000004";
    records[16] = "00001999";
    records[36] = "38500000";
    // Commas, CR, LF and CRLF each end a field. Blanks or letters between a number and its break
    // are skipped, as shown by " ," and "xyz\r\n".
    const std::string separators[] = {",", "\r\n", "\r", "\n", " ,", "xyz\r\n", "\t,"};
    std::string bytes;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Every third record also gets two leading spaces. The seven separators cycle over the 37
        // records, so each kind of break is used several times.
        bytes += (i % 3 == 0 ? "  " : "") + records[i] + separators[i % std::size(separators)];
    }
    const Started s = StartWith(bytes);
    // The text read back must equal the clean file of the same records, and record 10 at 4 must
    // check Medium.
    EXPECT_EQ(SettingsFileText(s.state), FileText(records));
    EXPECT_TRUE(s.menus.Checked(MenuItem::MediumGrid));
}

TEST(SettingsFieldValueTest, TakesTheLeadingNumericPart) {
    const std::string zeros400(400, '0');
    // Only the leading decimal number counts. Leading blanks are skipped; "0x10" stops after the
    // 0; a dangling "e" is ignored; an embedded NUL ends the field. Nothing numeric gives 0,
    // overflow gives infinity, underflow gives 0, and long digit runs round to the nearest float.
    const std::pair<std::string, float> cases[] = {
        {"12", 12.0f},
        {"  \t7", 7.0f},
        {"-00000001", -1.0f},
        {"+.5e", 0.5f},
        {"1e3", 1000.0f},
        {"1E+2x", 100.0f},
        {"2.5e-1", 0.25f},
        {"12abc", 12.0f},
        {"1 2", 1.0f},
        {std::string("7\0"
                     "5",
                     3),
         7.0f},
        {"0x10", 0.0f},
        {"", 0.0f},
        {"-", 0.0f},
        {".", 0.0f},
        {"abc", 0.0f},
        {"e5", 0.0f},
        {"1e999", std::numeric_limits<float>::infinity()},
        {"-1e999", -std::numeric_limits<float>::infinity()},
        {"3.5e38", std::numeric_limits<float>::infinity()},
        {"1" + std::string(60, '0'), std::numeric_limits<float>::infinity()},
        {"3.4028234e38", FLT_MAX},
        {"1e-999", 0.0f},
        {"0." + zeros400 + "1", 0.0f},
        {zeros400 + "23011806", 23011806.0f},
        {"0.1234567890123456789012345678901234567890123", 0.12345679f},
        {"1e99999999999999999999", std::numeric_limits<float>::infinity()},
    };
    for (const auto& [text, value] : cases) {
        // The message is cut to fifty characters so the 400-zero cases stay readable.
        EXPECT_EQ(SettingsFieldValue(text), value) << text.substr(0, 50);
    }
}

TEST(ReadSettingsFieldsTest, SplitsFieldsAndStopsReadingWhenItHasEnough) {
    // The empty line between the two LFs and the empty field between the two commas each count as
    // 0, while a CRLF is one break.
    std::stringbuf input("1\r2\r\n3\n\n 4,,5\r\n6");
    const std::vector<float> fields = ReadSettingsFields(input, 6);
    EXPECT_EQ(fields, (std::vector<float>{1, 2, 3, 0, 4, 0}));
    // The comma after the sixth field was taken, but the seventh field was never touched.
    EXPECT_EQ(input.sgetc(), '5') << "nothing after the last wanted field is read";

    std::stringbuf limited("1,2,3,4,5,6,7");
    // With 6 as the third argument only three fields come back, as many as the first six bytes
    // "1,2,3," hold.
    EXPECT_EQ(ReadSettingsFields(limited, 37, 6).size(), 3u);
}

using test::Dice;

std::string Mutate(std::string bytes, Dice& dice) {
    // Between one and four edits, each at a position from 0 to the length inclusive, so text can
    // also be added at the end.
    const std::size_t steps = 1 + dice.Below(4);
    for (std::size_t step = 0; step < steps; ++step) {
        const std::size_t at = dice.Below(bytes.size() + 1);
        switch (dice.Below(6)) {
            case 0:
                // Flipping or replacing a byte needs a byte at `at`, so these steps do nothing
                // when `at` is the end.
                if (at < bytes.size()) {
                    bytes[at] = static_cast<char>(bytes[at] ^ (1 << dice.Below(8)));
                }
                break;
            case 1:
                if (at < bytes.size()) bytes[at] = dice.Byte();
                break;
            case 2:
                // Cutting at `at` keeps bytes 0 to at - 1, so at 0 the file becomes empty.
                bytes.resize(at);
                break;
            case 3:
                bytes.insert(at, dice.Bytes(1 + dice.Below(40)));
                break;
            case 4: {  // repeat the line that holds `at`
                // The search starts one byte before `at`, so a newline at `at` itself still
                // belongs to the line it ends. For "ab\ncd" with `at` 4, the search finds byte 2,
                // the line is "cd", and the result is "ab\ncdcd".
                const std::size_t start = bytes.rfind('\n', at == 0 ? 0 : at - 1);
                const std::size_t from = start == std::string::npos ? 0 : start + 1;
                const std::size_t end = bytes.find('\n', from);
                const std::size_t length =
                    end == std::string::npos ? std::string::npos : end - from + 1;
                const std::string line = bytes.substr(from, length);
                bytes.insert(from, line);
                break;
            }
            default:
                // Erasing at the very end, or a count of zero, leaves the text unchanged.
                bytes.erase(at, dice.Below(30));
                break;
        }
    }
    return bytes;
}

// A record text of any kind: plausible, out of range or malformed.
std::string RandomRecord(Dice& dice) {
    // Values chosen to reach the edges tested above: sixteen-bit and float overflow, empty or
    // sign-only fields, halves, near-limit colours and a period far from nominal.
    static const char* kOdd[] = {"99999",       "-40000",   "1e39",    "1e999", "3e9",
                                 "-",           ".",        "",        "0.5",   "2147483520",
                                 "-2147483648", "23011806", "25000000"};
    switch (dice.Below(3)) {
        case 0:
            // The cast comes before the subtraction, so the result spans -40000 to 39999 with
            // negatives.
            return std::to_string(static_cast<long>(dice.Below(80000)) - 40000);
        case 1:
            return kOdd[dice.Below(std::size(kOdd))];
        default:
            return std::to_string(dice.Below(100000000));
    }
}

TEST_F(SettingsFileTest, AnyBytesLeaveASaneState) {
    // The changed records affect the first colour, the grid, a curve, a period and the tips. A
    // mutated copy therefore often applies some records and stops partway.
    const std::string valid =
        FileText(RecordsWith({{1, "255"}, {10, "7"}, {12, "0"}, {27, "23500000"}, {30, "1"}}));
    const std::string designedTip = "  Biorhythms Interpretations ";
    // Any start must leave each period within one day of nominal, every check mark equal to its
    // flag, and a text of 37 records plus the closing empty line.
    const auto expectSane = [&](const Started& s) {
        const AppState& st = s.state;
        EXPECT_TRUE(st.CyclePeriod[1] >= 22 && st.CyclePeriod[1] <= 24) << st.CyclePeriod[1];
        EXPECT_TRUE(st.CyclePeriod[2] >= 27 && st.CyclePeriod[2] <= 29) << st.CyclePeriod[2];
        EXPECT_TRUE(st.CyclePeriod[3] >= 32 && st.CyclePeriod[3] <= 34) << st.CyclePeriod[3];
        EXPECT_TRUE(st.CyclePeriod[4] >= 37 && st.CyclePeriod[4] <= 39) << st.CyclePeriod[4];
        EXPECT_EQ(st.AllCurvesShown, s.menus.Checked(MenuItem::AllCurves));
        for (int slot = 1; slot <= 4; ++slot) {
            EXPECT_EQ(st.CurveShown[slot],
                      s.menus.Checked(kCurveShowItems[static_cast<std::size_t>(slot)]));
        }
        EXPECT_EQ(st.RiskyDaysChecked, s.menus.Checked(MenuItem::RiskyDays));
        EXPECT_EQ(st.AmplitudesOn, s.menus.Checked(MenuItem::Amplitudes));
        EXPECT_EQ(st.ZodiacOn, s.menus.Checked(MenuItem::ZodiacSign));
        EXPECT_EQ(st.SaveOnExit, s.menus.Checked(MenuItem::SaveSettingsOnExit));
        EXPECT_EQ(st.ToolTipsOn, s.menus.Checked(MenuItem::ToolTips));
        EXPECT_EQ(s.menus.IconToolTip(ToolbarIconId::Interpretations), designedTip);
        const std::string text = SettingsFileText(st);
        std::size_t lines = 0;
        for (std::size_t at = text.find("\r\n"); at != std::string::npos;
             at = text.find("\r\n", at + 2)) {
            ++lines;
        }
        EXPECT_EQ(lines, 38u);
    };

    // A fixed seed makes every round repeat exactly, so a failure can be replayed by its round
    // number.
    Dice dice(20240309, "0123456789+-.eE ,\r\n\t");
    // Stops at the first failing round so one fault does not produce fifteen hundred reports.
    // Rounds cycle through random bytes, a mutated valid file and a mutated file of random
    // records.
    for (int round = 0; round < 1500 && !HasFailure(); ++round) {
        std::string bytes;
        if (round % 3 == 0) {
            bytes = dice.Bytes(dice.Below(1500));
        } else if (round % 3 == 1) {
            bytes = Mutate(valid, dice);
        } else {
            std::vector<std::string> records;
            for (std::size_t i = 0; i < kSettingsRecordCount; ++i) {
                records.push_back(RandomRecord(dice));
            }
            bytes = Mutate(FileText(records), dice);
        }
        SCOPED_TRACE("round " + std::to_string(round));
        expectSane(StartWith(bytes));
    }

    // Five megabytes: behind a valid file they are never read; without a single field
    // break the file is only looked at up to the read limit and counts as too short.
    const std::string junk = dice.Bytes(5 << 20);
    // Reading stops after the 37th field, so the junk never matters. Record 1 gives 255 and record
    // 10 at 7 checks Wide.
    const Started behind = StartWith(valid + junk);
    expectSane(behind);
    EXPECT_EQ(SettingsFileText(behind.state).substr(0, 10), "00000255\r\n");
    EXPECT_TRUE(behind.menus.Checked(MenuItem::WideGrid));

    // One endless field is cut off at the read limit and counts as too short, so every default
    // stays.
    const Started digits = StartWith(std::string(5 << 20, '7'));
    expectSane(digits);
    EXPECT_EQ(SettingsFileText(digits.state), FileText(DefaultRecords()));

    expectSane(StartWith(std::string(5 << 20, '\n')));
    std::string ones;
    while (ones.size() < (5u << 20)) ones += "1,";
    expectSane(StartWith(ones));
}

TEST_F(SettingsFileTest, WriteReplacesTheWholeOldFile) {
    // The old file is far longer than the new text, so a write that kept its tail would fail the
    // byte comparison.
    WriteBytes(file_, std::string(10000, 'x'));
    const Started s = Start();
    ASSERT_TRUE(WriteSettings(file_, s.state));
    EXPECT_EQ(ReadBytes(file_), SettingsFileText(s.state));
    EXPECT_EQ(EntriesIn(dir_), 1);
}

TEST_F(SettingsFileTest, FailedWriteReturnsFalseAndKeepsWhatWasThere) {
    const Started s = Start();

    // The old file stays byte for byte when the temporary file cannot be made (its name
    // is too long for the file system here).
    const fs::path longName = dir_ / std::string(250, 'w');
    const std::string old = "old settings\r\n";
    WriteBytes(longName, old);
    // The write must fail without touching the old file or leaving a temporary file beside it; the
    // count stays at one entry.
    EXPECT_FALSE(WriteSettings(longName, s.state));
    EXPECT_EQ(ReadBytes(longName), old);
    EXPECT_EQ(EntriesIn(dir_), 1);

    // A folder in the file's place is not replaced, and no temporary file stays behind.
    fs::create_directory(file_);
    WriteBytes(file_ / "inside", old);
    EXPECT_FALSE(WriteSettings(file_, s.state));
    EXPECT_TRUE(fs::is_directory(file_));
    EXPECT_EQ(ReadBytes(file_ / "inside"), old);
    // The two entries are the long-named file and the folder; no temporary file was added.
    EXPECT_EQ(EntriesIn(dir_), 2);

    // A missing folder is made (the data folder's first save), but not over a plain file.
    WriteBytes(dir_ / "plain", old);
    // The parent of the target is a plain file, so no folder can be made there and the write
    // fails.
    EXPECT_FALSE(WriteSettings(dir_ / "plain" / "wavedays.ini", s.state));
    EXPECT_EQ(ReadBytes(dir_ / "plain"), old);
    // Three entries: the two from before and "plain", which still holds its old bytes.
    EXPECT_EQ(EntriesIn(dir_), 3);
}

}  // namespace
}  // namespace cyc
