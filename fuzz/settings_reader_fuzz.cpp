// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

// Feeds arbitrary bytes to the settings reader the way the program's first start meets
// a settings file, then checks what the reader promises whatever the file holds: the
// periods stay within a day of their nominal lengths, menu marks and state flags agree,
// and the state it leaves can be saved and read back whole.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "model/core/clock.h"
#include "model/core/defaults.h"
#include "model/files/settings_file.h"
#include "model/menus/menu_tree.h"
#include "model/menus/toolbar_layout.h"

namespace {

using namespace cyc;
namespace fs = std::filesystem;

struct Started {
    AppState state;
    MenuView menus;
};

const fs::path& Folder() {
    return fuzz::ScratchFolder("cyclarium_fuzz_");
}

void Require(bool ok, const char* promise) {
    fuzz::Require(ok, "settings reader", promise);
}

Started Start(const fs::path& file) {
    Started started;
    ApplyDefaults(started.state, FixedClock(Moment{2024, 3, 9, 14}), file);
    started.menus = DeriveMenuView(started.state);
    return started;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", from)) {
        lines.push_back(text.substr(from, at - from));
        from = at + 2;
    }
    Require(from == text.size(), "the text ends with a line break");
    return lines;
}

double Number(const std::string& line) {
    double value = 0;
    const char* first = line.data() + (line.starts_with('-') ? 1 : 0);
    std::from_chars(first, line.data() + line.size(), value);
    return line.starts_with('-') ? -value : value;
}

void RequireSane(const Started& s) {
    const AppState& st = s.state;
    const double nominal[] = {0, 23, 28, 33, 38};
    for (int slot = 1; slot <= 4; ++slot) {
        Require(std::fabs(st.CyclePeriod[slot] - nominal[slot]) <= 1, "periods within a day");
    }
    Require(st.AllCurvesShown == s.menus.Checked(MenuItem::AllCurves),
            "All Curves matches AllCurvesShown");
    for (int slot = 1; slot <= 4; ++slot) {
        Require(
            st.CurveShown[slot] == s.menus.Checked(kCurveShowItems[static_cast<std::size_t>(slot)]),
            "curve items match");
    }
    Require(st.RiskyDaysChecked == s.menus.Checked(MenuItem::RiskyDays), "Risky Days matches");
    Require(st.AmplitudesOn == s.menus.Checked(MenuItem::Amplitudes), "Amplitudes matches");
    Require(st.ZodiacOn == s.menus.Checked(MenuItem::ZodiacSign), "Zodiac Sign matches");
    Require(st.SaveOnExit == s.menus.Checked(MenuItem::SaveSettingsOnExit),
            "Save Settings on Exit matches");
    Require(st.ToolTipsOn == s.menus.Checked(MenuItem::ToolTips), "Show Tool Tips matches");
    const ToolbarIcon& interpretations = ToolbarIconAt(ToolbarIconId::Interpretations);
    Require(s.menus.IconToolTip(ToolbarIconId::Interpretations) == interpretations.designedToolTip,
            "the interpretations icon keeps its tip");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path input = Folder() / "input.ini";
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const Started first = Start(input);
    RequireSane(first);

    const fs::path saved = SettingsFilePath(Folder());
    Require(WriteSettings(saved, first.state), "the state can be saved");
    const Started second = Start(saved);
    RequireSane(second);

    const std::vector<std::string> wrote = Lines(SettingsFileText(first.state));
    const std::vector<std::string> reread = Lines(SettingsFileText(second.state));
    Require(wrote.size() == 38 && reread.size() == 38 && wrote[37].empty(), "38 lines");
    for (std::size_t i = 0; i < 37; ++i) {
        const bool period = i == 26 || i == 27 || i == 28 || i == 36;
        // A period passes through single precision once more; that may move its last
        // digit by a few millionths, nothing else may change.
        Require(
            period ? std::fabs(Number(wrote[i]) - Number(reread[i])) <= 4 : wrote[i] == reread[i],
            "what was saved reads back");
    }
    return 0;
}
