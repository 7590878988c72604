// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/files/settings_file.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "model/core/cycle_model.h"
#include "model/core/data_files.h"
#include "model/core/file_replace.h"
#include "model/core/view_colours.h"
#include "model/files/settings_fields.h"

namespace cyc {
namespace {

// Periods are kept in millionths of a day, so that periods adjusted by whole minutes
// survive the whole-number records.
constexpr double kPeriodScale = 1000000.0;

// The record pattern "00000000": the value rounded to a whole number (halves away from
// zero), at least eight digits, a minus sign in front of the digits when negative.
std::string FormatRecord(double value) {
    // A value that is not a number cannot be written so that it reads back; 0 makes the
    // reader fall back to the default where one is checked (the periods).
    if (!std::isfinite(value)) value = 0.0;
    const double whole = std::round(value);
    std::array<char, 512> digits{};  // enough for the largest double written out in full
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(),
                                      std::fabs(whole), std::chars_format::fixed, 0);
    std::string text(digits.data(), result.ptr);
    if (text.size() < 8) text.insert(0, 8 - text.size(), '0');
    if (whole < 0) text.insert(0, 1, '-');
    return text;
}

double Flag(bool on) {
    return on ? 1.0 : 0.0;
}

// Whole-number fields take the nearest whole number, halves to the even neighbour, and
// refuse a value outside their type: that ends the reading of the file.
double RoundHalfEven(double x) {
    double whole = std::floor(x);
    const double rest = x - whole;  // exact for every float-sized value
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return whole;
}

template <typename Int>
bool ToWhole(float value, Int& target) {
    const double whole = RoundHalfEven(value);
    if (whole < double(std::numeric_limits<Int>::min()) ||
        whole > double(std::numeric_limits<Int>::max())) {
        return false;
    }
    target = static_cast<Int>(whole);
    return true;
}

// A 16-bit record that only says on (not 0) or off.
bool ToFlag(float value, bool& target) {
    std::int16_t whole = 0;
    if (!ToWhole(value, whole)) return false;
    target = whole != 0;
    return true;
}

// The periods come back in single precision: 23011806 reads as 23.011806f.
double ToPeriod(float value) {
    return static_cast<double>(static_cast<float>(double(value) / kPeriodScale));
}

// The curve choice and the plain on/off options take effect only once the whole file was
// read: a file that stops early leaves them as they were.
struct LateRecords {
    PerSlot<float> shown{};
    bool amplitudes = false;
    float zodiac = 0;
    float saveOnExit = 0;
    float toolTips = 0;
};

// While the I-Ching family is on, the primary periods it replaced are the ones worth
// keeping; the I-Ching periods are fixed anyway.
const PerSlot<double>& KeptPeriods(const AppState& s) {
    return s.IChingShown() ? s.SavedPrimaryPeriod : s.CyclePeriod;
}

// A curve's shown record: its own mark or the mark that shows them all, from the choice
// of the primary family whatever the chart shows now.
double Shown(const AppState& s, int slot) {
    return Flag(s.AllCurvesShown || s.CurveShown[slot]);
}

// One record of the file: how it is written from the state and how it is read back;
// `read` returns false when the value does not fit the field it goes into.
struct SettingsRecord {
    double (*write)(const AppState&);
    bool (*read)(float, AppState&, LateRecords&);
};

template <int Slot>
constexpr SettingsRecord CurveColourRecord() {
    return {[](const AppState& s) { return double(s.CurveColor[Slot]); },
            [](float v, AppState& s, LateRecords&) { return ToWhole(v, s.CurveColor[Slot]); }};
}
template <int Slot>
constexpr SettingsRecord CurveStyleRecord() {
    return {[](const AppState& s) { return double(s.CurveStyle[Slot]); },
            [](float v, AppState& s, LateRecords&) { return ToWhole(v, s.CurveStyle[Slot]); }};
}
template <int Slot>
constexpr SettingsRecord ShownRecord() {
    return {[](const AppState& s) { return Shown(s, Slot); },
            [](float v, AppState&, LateRecords& late) {
                late.shown[Slot] = v;
                return true;
            }};
}
template <int Slot>
constexpr SettingsRecord PeriodRecord() {
    return {[](const AppState& s) { return KeptPeriods(s)[Slot] * kPeriodScale; },
            [](float v, AppState& s, LateRecords&) {
                s.CyclePeriod[Slot] = ToPeriod(v);
                return true;
            }};
}
constexpr std::int16_t BirthMoment::*kBirthParts[] = {&BirthMoment::Year, &BirthMoment::Month,
                                                      &BirthMoment::Day, &BirthMoment::Hour};

template <bool Second, int Part>
constexpr SettingsRecord BirthRecord() {
    return {[](const AppState& s) {
                return double((Second ? s.SecondBirth : s.FirstBirth).*kBirthParts[Part]);
            },
            [](float v, AppState& s, LateRecords&) {
                return ToWhole(v, (Second ? s.SecondBirth : s.FirstBirth).*kBirthParts[Part]);
            }};
}

// The file's records in their order, record 1 first.
constexpr std::array<SettingsRecord, kSettingsRecordCount> kRecords = {{
    {[](const AppState& s) { return double(s.BackColor); },
     [](float v, AppState& s, LateRecords&) { return ToWhole(v, s.BackColor); }},
    CurveColourRecord<1>(),
    CurveColourRecord<2>(),
    CurveColourRecord<3>(),
    {[](const AppState& s) { return double(s.GridColor); },
     [](float v, AppState& s, LateRecords&) { return ToWhole(v, s.GridColor); }},
    CurveStyleRecord<1>(),
    CurveStyleRecord<2>(),
    CurveStyleRecord<3>(),
    {[](const AppState& s) { return double(s.GridStyle); },
     [](float v, AppState& s, LateRecords&) { return ToWhole(v, s.GridStyle); }},
    {[](const AppState& s) { return double(s.GridSpacing); },
     [](float v, AppState& s, LateRecords&) { return ToWhole(v, s.GridSpacing); }},
    {[](const AppState& s) { return Flag(s.GridShown); },
     [](float v, AppState& s, LateRecords&) { return ToFlag(v, s.GridShown); }},
    ShownRecord<1>(),
    ShownRecord<2>(),
    ShownRecord<3>(),
    // The risky days as the chart lists them: off while two persons or the secondary
    // cycles are shown.
    {[](const AppState& s) { return Flag(s.RiskyDaysListed()); },
     [](float v, AppState& s, LateRecords&) { return ToFlag(v, s.RiskyDaysChecked); }},
    {[](const AppState& s) { return Flag(s.AmplitudesOn); },
     [](float v, AppState&, LateRecords& late) { return ToFlag(v, late.amplitudes); }},
    BirthRecord<false, 0>(),
    BirthRecord<false, 1>(),
    BirthRecord<false, 2>(),
    BirthRecord<false, 3>(),
    BirthRecord<true, 0>(),
    BirthRecord<true, 1>(),
    BirthRecord<true, 2>(),
    BirthRecord<true, 3>(),
    {[](const AppState& s) { return Flag(s.ZodiacOn); },
     [](float v, AppState&, LateRecords& late) {
         late.zodiac = v;
         return true;
     }},
    {[](const AppState& s) { return Flag(s.SaveOnExit); },
     [](float v, AppState&, LateRecords& late) {
         late.saveOnExit = v;
         return true;
     }},
    PeriodRecord<1>(),
    PeriodRecord<2>(),
    PeriodRecord<3>(),
    {[](const AppState& s) { return Flag(s.ToolTipsOn); },
     [](float v, AppState&, LateRecords& late) {
         late.toolTips = v;
         return true;
     }},
    {[](const AppState& s) { return double(s.LunarPhaseOn); },
     [](float v, AppState& s, LateRecords&) {
         s.LunarPhaseOn = v;
         return true;
     }},
    {[](const AppState& s) { return double(s.YearBackColor); },
     [](float v, AppState& s, LateRecords&) { return ToWhole(v, s.YearBackColor); }},
    {[](const AppState& s) { return double(s.CalendarBackColor); },
     [](float v, AppState& s, LateRecords&) { return ToWhole(v, s.CalendarBackColor); }},
    CurveColourRecord<4>(),
    CurveStyleRecord<4>(),
    {[](const AppState& s) { return Shown(s, 4); },
     [](float v, AppState&, LateRecords& late) {
         std::int16_t shown = 0;
         if (!ToWhole(v, shown)) return false;
         late.shown[4] = shown;
         return true;
     }},
    {[](const AppState& s) { return s.CyclePeriod[4] * kPeriodScale; },
     [](float v, AppState& s, LateRecords&) {
         s.CyclePeriod[4] = ToPeriod(v);
         return true;
     }},
}};

// A period more than a day off its nominal length is not one the program can produce,
// so it is taken as damage. Written so that a NaN fails the test too.
void CheckPeriods(AppState& s) {
    for (int slot = 1; slot <= 3; ++slot) {
        const double nominal = kPrimaryPeriods[static_cast<std::size_t>(slot)];
        const double period = s.CyclePeriod[slot];
        if (!(period >= nominal - 1 && period <= nominal + 1)) s.CyclePeriod[slot] = nominal;
    }
    const double period = s.CyclePeriod[4];
    if (!(period >= kIntuitionalPeriod - 1 && period <= kIntuitionalPeriod + 1)) {
        s.CyclePeriod[4] = kIntuitionalPeriod;
    }
}

void ApplyLateRecords(const LateRecords& late, AppState& s) {
    const bool all =
        late.shown[1] == 1 && late.shown[2] == 1 && late.shown[3] == 1 && late.shown[4] == 1;
    s.AllCurvesShown = all;
    for (int slot = 1; slot <= 4; ++slot) s.CurveShown[slot] = !all && late.shown[slot] != 0;
    s.AmplitudesOn = late.amplitudes;
    s.ZodiacOn = late.zodiac != 0;
    s.SaveOnExit = late.saveOnExit != 0;
    s.ToolTipsOn = late.toolTips != 0;
    // Tips switched off in the file hide the icons' tips; switched on, the icons keep the
    // texts they were designed with.
    if (!s.ToolTipsOn) s.ToolbarTips = IconTips::Hidden;
}

}  // namespace

std::filesystem::path SettingsFilePath(const std::filesystem::path& directory) {
    return directory / kSettingsFileName;
}

std::string SettingsFileText(const AppState& state) {
    std::string text;
    for (const SettingsRecord& record : kRecords)
        text += FormatRecord(record.write(state)) + "\r\n";
    text += "\r\n";
    return text;
}

bool WriteSettings(const std::filesystem::path& file, const AppState& state) {
    std::error_code ignored;
    return WriteSettings(file, state, ignored);
}

bool WriteSettings(const std::filesystem::path& file, const AppState& state,
                   std::error_code& error) {
    // The first save in a new data folder makes the folder.
    if (!MakeFolderFor(file, error)) return false;
    return ReplaceFileWith(file, SettingsFileText(state), error);
}

void ReadSettings(const std::filesystem::path& file, AppState& state) {
    // Only a plain file: a device or a pipe put in its place could block or never end.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return;
    std::vector<float> fields;
    {
        std::ifstream in(file, std::ios::binary);
        if (!in.is_open()) return;
        fields = ReadSettingsFields(*in.rdbuf(), kSettingsRecordCount);
    }
    if (fields.size() < kSettingsRecordCount) return;

    LateRecords late;
    bool complete = true;
    for (std::size_t record = 0; record < kSettingsRecordCount && complete; ++record) {
        // A value beyond single precision fits no field.
        complete =
            std::isfinite(fields[record]) && kRecords[record].read(fields[record], state, late);
    }
    // The period check also follows a reading that stopped early: a period record applied
    // before the stop could otherwise leave a period of 0, which no cycle formula survives.
    CheckPeriods(state);
    MendBackgroundColours(state);
    if (complete) ApplyLateRecords(late, state);
}

}  // namespace cyc
