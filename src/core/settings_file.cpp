// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "core/settings_file.h"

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

#include "core/cycle_model.h"
#include "core/data_files.h"
#include "core/file_replace.h"
#include "core/settings_fields.h"
#include "core/view_colours.h"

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

double ShownRecord(const MenuState& menus, const char* item) {
    return Flag(menus.Checked(item) || menus.Checked("ShAll"));
}

std::array<double, kSettingsRecordCount> Records(const AppState& s, const MenuState& menus) {
    // While the I-Ching family is on, the primary periods it replaced are the ones worth
    // keeping; the I-Ching periods are fixed anyway.
    const bool iChing = s.CyclePeriod[1] > 40;
    const PerSlot<double>& periods = iChing ? s.SavedPrimaryPeriod : s.CyclePeriod;
    return {
        double(s.BackColor),
        double(s.CurveColor[1]),
        double(s.CurveColor[2]),
        double(s.CurveColor[3]),
        double(s.GridColor),
        double(s.CurveStyle[1]),
        double(s.CurveStyle[2]),
        double(s.CurveStyle[3]),
        double(s.GridStyle),
        double(s.GridSpacing),
        double(s.GridShown),
        ShownRecord(menus, "ShPh"),
        ShownRecord(menus, "ShEm"),
        ShownRecord(menus, "ShInt"),
        double(s.RiskyDaysOn),
        Flag(menus.Checked("Ampl")),
        double(s.FirstBirth.Year),
        double(s.FirstBirth.Month),
        double(s.FirstBirth.Day),
        double(s.FirstBirth.Hour),
        double(s.SecondBirth.Year),
        double(s.SecondBirth.Month),
        double(s.SecondBirth.Day),
        double(s.SecondBirth.Hour),
        Flag(menus.Checked("Zodiak")),
        Flag(menus.Checked("SaveIni")),
        periods[1] * kPeriodScale,
        periods[2] * kPeriodScale,
        periods[3] * kPeriodScale,
        Flag(menus.Checked("ToolTips")),
        double(s.LunarPhaseOn),
        double(s.YearBackColor),
        double(s.CalendarBackColor),
        double(s.CurveColor[4]),
        double(s.CurveStyle[4]),
        ShownRecord(menus, "ShIntu"),
        s.CyclePeriod[4] * kPeriodScale,
    };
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

// The periods come back in single precision: 23011806 reads as 23.011806f.
double ToPeriod(float value) {
    return static_cast<double>(static_cast<float>(double(value) / kPeriodScale));
}

// Records that only take effect in the menu steps after all records were applied.
struct MenuRecords {
    PerSlot<float> shown{};
    std::int16_t amplitudes = 0;
    float zodiac = 0;
    float saveOnExit = 0;
    float toolTips = 0;
};

// Applies one record; false when its value does not fit the field it goes into.
bool ApplyRecord(std::size_t record, float value, AppState& s, MenuRecords& pending) {
    if (!std::isfinite(value)) return false;  // beyond single precision
    switch (record) {
        case 1:
            return ToWhole(value, s.BackColor);
        case 2:
        case 3:
        case 4:
            return ToWhole(value, s.CurveColor[record - 1]);
        case 5:
            return ToWhole(value, s.GridColor);
        case 6:
        case 7:
        case 8:
            return ToWhole(value, s.CurveStyle[record - 5]);
        case 9:
            return ToWhole(value, s.GridStyle);
        case 10:
            return ToWhole(value, s.GridSpacing);
        case 11:
            return ToWhole(value, s.GridShown);
        case 12:
        case 13:
        case 14:
            pending.shown[record - 11] = value;
            return true;
        case 15:
            return ToWhole(value, s.RiskyDaysOn);
        case 16:
            return ToWhole(value, pending.amplitudes);
        case 17:
        case 18:
        case 19:
        case 20:
        case 21:
        case 22:
        case 23:
        case 24: {
            BirthMoment& birth = record <= 20 ? s.FirstBirth : s.SecondBirth;
            const std::array<std::int16_t*, 4> parts{&birth.Year, &birth.Month, &birth.Day,
                                                     &birth.Hour};
            return ToWhole(value, *parts[(record - 17) % 4]);
        }
        case 25:
            pending.zodiac = value;
            return true;
        case 26:
            pending.saveOnExit = value;
            return true;
        case 27:
        case 28:
        case 29:
            s.CyclePeriod[record - 26] = ToPeriod(value);
            return true;
        case 30:
            pending.toolTips = value;
            return true;
        case 31:
            s.LunarPhaseOn = value;
            return true;
        case 32:
            return ToWhole(value, s.YearBackColor);
        case 33:
            return ToWhole(value, s.CalendarBackColor);
        case 34:
            return ToWhole(value, s.CurveColor[4]);
        case 35:
            return ToWhole(value, s.CurveStyle[4]);
        case 36: {
            std::int16_t shown = 0;
            if (!ToWhole(value, shown)) return false;
            pending.shown[4] = shown;
            return true;
        }
        case 37:
            s.CyclePeriod[4] = ToPeriod(value);
            return true;
        default:
            return false;
    }
}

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

void ApplyCurveVisibility(const MenuRecords& pending, AppState& s, MenuState& menus) {
    const bool all = pending.shown[1] == 1 && pending.shown[2] == 1 && pending.shown[3] == 1 &&
                     pending.shown[4] == 1;
    s.AllCurvesShown = all;
    menus.SetChecked(kCurveShowItems[0], all);
    for (int slot = 1; slot <= 4; ++slot) {
        const bool own = !all && pending.shown[slot] != 0;
        s.CurveShown[slot] = own;
        menus.SetChecked(kCurveShowItems[static_cast<std::size_t>(slot)], own);
    }
}

void ApplyGridMenu(const AppState& s, MenuState& menus) {
    const char* spacingItem = s.GridSpacing == 2   ? "Narrow"
                              : s.GridSpacing == 4 ? "Medium"
                              : s.GridSpacing == 7 ? "Wide"
                                                   : nullptr;
    // A spacing that none of the items names (a hand-edited file) leaves none of them
    // checked: a mark on Narrow would claim a grid of 2 days that is not drawn.
    for (const char* item : {"Narrow", "Medium", "Wide"}) {
        menus.SetChecked(item, spacingItem != nullptr && std::string_view(item) == spacingItem);
    }
    if (spacingItem != nullptr) {
        menus.SetChecked("NoGrid", false);
        menus.SetEnabled("CGrid", true);
        menus.SetEnabled("StGrid", true);
    }
    if (s.GridShown == 0) {
        menus.SetChecked("NoGrid", true);
        for (const char* item : {"Narrow", "Medium", "Wide"}) menus.SetChecked(item, false);
        menus.SetEnabled("CGrid", false);
        menus.SetEnabled("StGrid", false);
    }
}

void ApplyCheckMarks(const MenuRecords& pending, AppState& s, MenuState& menus) {
    s.RiskyDaysChecked = s.RiskyDaysOn != 0;
    s.AmplitudesOn = pending.amplitudes != 0;
    s.ZodiacOn = pending.zodiac != 0;
    s.SaveOnExit = pending.saveOnExit != 0;
    s.ToolTipsOn = pending.toolTips != 0;
    menus.SetChecked("RDays", s.RiskyDaysChecked);
    menus.SetChecked("Ampl", s.AmplitudesOn);
    menus.SetChecked("Zodiak", s.ZodiacOn);
    menus.SetChecked("SaveIni", s.SaveOnExit);
    menus.SetChecked("ToolTips", s.ToolTipsOn);
    if (!s.ToolTipsOn) {
        // The interpretations icon (14) keeps its tip whatever the setting says.
        for (std::size_t icon = 0; icon < 14; ++icon) menus.iconToolTip[icon].clear();
    }
}

}  // namespace

std::filesystem::path SettingsFilePath(const std::filesystem::path& directory) {
    return directory / kSettingsFileName;
}

std::string SettingsFileText(const AppState& state, const MenuState& menus) {
    std::string text;
    for (double record : Records(state, menus)) text += FormatRecord(record) + "\r\n";
    text += "\r\n";
    return text;
}

bool WriteSettings(const std::filesystem::path& file, const AppState& state,
                   const MenuState& menus) {
    std::error_code ignored;
    return WriteSettings(file, state, menus, ignored);
}

bool WriteSettings(const std::filesystem::path& file, const AppState& state, const MenuState& menus,
                   std::error_code& error) {
    // The first save in a new data folder makes the folder.
    if (!MakeFolderFor(file, error)) return false;
    return ReplaceFileWith(file, SettingsFileText(state, menus), error);
}

void ReadSettings(const std::filesystem::path& file, AppState& state, MenuState& menus) {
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

    MenuRecords pending;
    bool complete = true;
    for (std::size_t record = 1; record <= kSettingsRecordCount && complete; ++record) {
        complete = ApplyRecord(record, fields[record - 1], state, pending);
    }
    // The period check also follows a reading that stopped early: a period record applied
    // before the stop could otherwise leave a period of 0, which no cycle formula survives.
    CheckPeriods(state);
    MendBackgroundColours(state);
    if (!complete) return;

    ApplyCurveVisibility(pending, state, menus);
    ApplyGridMenu(state, menus);
    ApplyCheckMarks(pending, state, menus);
}

}  // namespace cyc
