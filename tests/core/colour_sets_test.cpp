// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/core/colour_sets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "model/core/cycle_model.h"
#include "model/files/settings_file.h"
#include "support/scratch_folder.h"

namespace cyc {
namespace {

// The colour science here is written apart from the program's code on purpose: the test
// measures the sets with its own sRGB decoding, vision simulation, CIELAB and CIEDE2000.

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

// Machado, Oliveira and Fernandes (2009), severity 1.0, applied to linear RGB.
constexpr Mat3 kNormal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Mat3 kProtanopia{{{0.152286, 1.052583, -0.204868},
                            {0.114503, 0.786281, 0.099216},
                            {-0.003882, -0.048116, 1.051998}}};
constexpr Mat3 kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                              {0.280085, 0.672501, 0.047413},
                              {-0.011820, 0.042940, 0.968881}}};

double Decode(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// CIELAB (D65) of a colour as a viewer with the given vision sees it.
Vec3 LabSeen(Colour colour, const Mat3& vision) {
    const Vec3 rgb{Decode(colour & 0xFF), Decode((colour >> 8) & 0xFF),
                   Decode((colour >> 16) & 0xFF)};
    Vec3 seen{};
    for (int i = 0; i < 3; ++i) {
        double sum = 0;
        for (int j = 0; j < 3; ++j) sum += vision[i][j] * rgb[j];
        seen[i] = std::clamp(sum, 0.0, 1.0);
    }
    const double x = (0.4124564 * seen[0] + 0.3575761 * seen[1] + 0.1804375 * seen[2]) / 0.95047;
    const double y = 0.2126729 * seen[0] + 0.7151522 * seen[1] + 0.0721750 * seen[2];
    const double z = (0.0193339 * seen[0] + 0.1191920 * seen[1] + 0.9503041 * seen[2]) / 1.08883;
    auto f = [](double t) {
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}
double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// CIEDE2000 colour difference (Sharma, Wu and Dalal 2005), kL = kC = kH = 1.
double DeltaE00(const Vec3& lab1, const Vec3& lab2) {
    const double c1 = std::hypot(lab1[1], lab1[2]);
    const double c2 = std::hypot(lab2[1], lab2[2]);
    const double cMean7 = std::pow((c1 + c2) / 2, 7);
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * lab1[1];
    const double a2 = (1 + g) * lab2[1];
    const double c1p = std::hypot(a1, lab1[2]);
    const double c2p = std::hypot(a2, lab2[2]);
    auto hue = [](double b, double a) {
        if (a == 0 && b == 0) return 0.0;
        const double h = Degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(lab1[2], a1);
    const double h2 = hue(lab2[2], a2);
    const bool achromatic = c1p * c2p == 0;
    double dh = achromatic ? 0 : h2 - h1;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
    const double dL = lab2[0] - lab1[0];
    const double dC = c2p - c1p;
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(Radians(dh / 2));
    const double lMean = (lab1[0] + lab2[0]) / 2;
    const double cMeanP = (c1p + c2p) / 2;
    double hMean = h1 + h2;
    if (!achromatic) {
        if (std::fabs(h1 - h2) <= 180) {
            hMean = (h1 + h2) / 2;
        } else {
            hMean = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
        }
    }
    const double t = 1 - 0.17 * std::cos(Radians(hMean - 30)) +
                     0.24 * std::cos(Radians(2 * hMean)) + 0.32 * std::cos(Radians(3 * hMean + 6)) -
                     0.20 * std::cos(Radians(4 * hMean - 63));
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cMeanP7 = std::pow(cMeanP, 7);
    const double rC = 2 * std::sqrt(cMeanP7 / (cMeanP7 + std::pow(25.0, 7)));
    const double sL = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sC = 1 + 0.045 * cMeanP;
    const double sH = 1 + 0.015 * cMeanP * t;
    const double rT = -std::sin(Radians(2 * dTheta)) * rC;
    return std::sqrt(std::pow(dL / sL, 2) + std::pow(dC / sC, 2) + std::pow(dH / sH, 2) +
                     rT * (dC / sC) * (dH / sH));
}

TEST(ColourDifference, MatchesPublishedCiede2000Pairs) {
    // Pairs 1, 7 and 17 of Sharma, Wu and Dalal's test data.
    EXPECT_NEAR(DeltaE00({50, 2.6772, -79.7751}, {50, 0, -82.7485}), 2.0425, 1e-4);
    EXPECT_NEAR(DeltaE00({50, 0, 0}, {50, -1, 2}), 2.3669, 1e-4);
    EXPECT_NEAR(DeltaE00({50, 2.5, 0}, {73, 25, -18}), 27.1492, 1e-4);
}

// Two curves are told apart at a glance only when their colours differ well beyond what is
// just noticeable (about 1): a chart's curves are lines one or two pixels wide, and the
// smaller a mark, the larger the difference needed to see it (Stone, Szafir and Setlur
// 2014). 20 leaves a margin above the classic dark red and dark green, which measure about
// 13 under deuteranopia and are the pair such users report they cannot tell apart.
constexpr double kApart = 20;

struct Vision {
    const char* name;
    const Mat3* matrix;
};
constexpr std::array<Vision, 3> kVisions{{
    {"normal", &kNormal},
    {"protanopia", &kProtanopia},
    {"deuteranopia", &kDeuteranopia},
}};

// The smallest difference between any two curve colours and between any curve and the
// background. Two persons' curves of one slot share a colour and lie in separate bands, so
// the pairs of the four slots are all the pairs drawn together.
struct Separation {
    double curves = 1e9;
    double background = 1e9;
};

Separation Measure(const ColourSetColours& colours, const Mat3& vision) {
    Separation least;
    for (int a = kFirstSlot; a <= kLastSlot; ++a) {
        const Vec3 labA = LabSeen(colours.curves[a], vision);
        least.background =
            std::min(least.background, DeltaE00(labA, LabSeen(colours.back, vision)));
        for (int b = a + 1; b <= kLastSlot; ++b) {
            least.curves =
                std::min(least.curves, DeltaE00(labA, LabSeen(colours.curves[b], vision)));
        }
    }
    return least;
}

TEST(ColourSets, SafeAndDarkSetsKeepCurvesApartUnderRedGreenColourBlindness) {
    for (const ColourSet set : {ColourSet::ColourBlindSafe, ColourSet::Dark}) {
        for (const Vision& vision : kVisions) {
            SCOPED_TRACE(std::string(ColourSetCaption(set)) + ", " + vision.name);
            const Separation least = Measure(ColoursOf(set), *vision.matrix);
            EXPECT_GE(least.curves, kApart);
            EXPECT_GE(least.background, kApart);
        }
    }
}

TEST(ColourSets, ClassicDarkRedAndDarkGreenFailTheSameMeasure) {
    const ColourSetColours classic = ColoursOf(ColourSet::Classic);
    const Vec3 red = LabSeen(classic.curves[2], kDeuteranopia);
    const Vec3 green = LabSeen(classic.curves[3], kDeuteranopia);
    EXPECT_LT(DeltaE00(red, green), kApart);
    EXPECT_LT(Measure(classic, kDeuteranopia).curves, kApart);
    // Under normal vision the same pair is far apart: the simulation is what fails it.
    EXPECT_GE(DeltaE00(LabSeen(classic.curves[2], kNormal), LabSeen(classic.curves[3], kNormal)),
              kApart);
}

TEST(ColourSets, ClassicIsTheFreshDefaultsAndEachSetIsRecognised) {
    const AppState fresh;
    EXPECT_EQ(MatchingColourSet(fresh), ColourSet::Classic);
    for (const ColourSet set : kColourSets) {
        AppState state;
        state.BackColor = MakeColour(1, 2, 3);
        state.CalendarBackColor = MakeColour(4, 5, 6);
        ApplyColourSet(state, set);
        EXPECT_EQ(MatchingColourSet(state), set);
        // Styles are not colours: a set leaves them alone.
        EXPECT_EQ(state.CurveStyle, fresh.CurveStyle);
        EXPECT_EQ(state.GridStyle, fresh.GridStyle);
    }
    AppState changed;
    ApplyColourSet(changed, ColourSet::Dark);
    changed.CurveColor[2] = MakeColour(255, 0, 0);
    EXPECT_EQ(MatchingColourSet(changed), std::nullopt);
}

// The settings file keeps ordinary colours: going back to Classic gives the same bytes as a
// fresh state, another set only changes the colour records, and the first day of the week
// is not in the file at all.
TEST(ColourSets, SettingsFileKeepsItsRecordsWhateverTheSet) {
    const AppState fresh;
    const std::string classicText = SettingsFileText(fresh);
    AppState state;
    ApplyColourSet(state, ColourSet::Dark);
    const std::string darkText = SettingsFileText(state);
    EXPECT_NE(darkText, classicText);
    EXPECT_EQ(std::count(darkText.begin(), darkText.end(), '\n'),
              std::count(classicText.begin(), classicText.end(), '\n'));
    ApplyColourSet(state, ColourSet::Classic);
    state.FirstDayOfWeek = WeekStart::Monday;
    EXPECT_EQ(SettingsFileText(state), classicText);

    // Read back, the dark colours are the dark set again.
    AppState read;
    ApplyColourSet(state, ColourSet::Dark);
    const test::ScratchFolder folder("cyclarium-colour-sets-");
    const std::filesystem::path file = SettingsFilePath(folder.Path());
    ASSERT_TRUE(WriteSettings(file, state));
    ReadSettings(file, read);
    EXPECT_EQ(MatchingColourSet(read), ColourSet::Dark);
}

TEST(ColourSets, DarkSetHasADarkBackgroundAndTheOthersALightOne) {
    EXPECT_TRUE(IsLightColour(ColoursOf(ColourSet::Classic).back));
    EXPECT_TRUE(IsLightColour(ColoursOf(ColourSet::ColourBlindSafe).back));
    EXPECT_FALSE(IsLightColour(ColoursOf(ColourSet::Dark).back));
    // The dark set darkens the calendar and the year as well; the others give them their
    // own colours back.
    EXPECT_FALSE(IsLightColour(ColoursOf(ColourSet::Dark).calendarBack));
    EXPECT_FALSE(IsLightColour(ColoursOf(ColourSet::Dark).yearBack));
    EXPECT_EQ(ColoursOf(ColourSet::ColourBlindSafe).calendarBack, 0);
    EXPECT_EQ(ColoursOf(ColourSet::ColourBlindSafe).yearBack, 0);
}

TEST(InkOn, KeepsInkOnLightBackgroundsAndLiftsItOnDarkOnes) {
    struct Case {
        Colour background;
        Colour ink;
        Colour expected;
    };
    const std::vector<Case> cases{
        {Palette(7), Palette(0), Palette(0)},   // the classic chart: black stays black
        {Palette(15), Palette(1), Palette(1)},  // white: dark blue stays
        {Palette(12), Palette(0), Palette(0)},  // pure red is light enough (L* 53)
        {Palette(0), Palette(0), Palette(15)},  // black on black becomes white
        {Palette(9), Palette(0), Palette(15)},  // pure blue is dark (L* 32)
        {MakeColour(28, 28, 36), Palette(1), MakeColour(127, 127, 255)},
        {MakeColour(28, 28, 36), Palette(4), MakeColour(255, 127, 127)},
        {MakeColour(28, 28, 36), Palette(5), MakeColour(255, 127, 255)},
        // The lightness split: L* 50 lies between grey 118 (L* 49.6) and grey 119 (L* 50.0).
        {MakeColour(118, 118, 118), Palette(0), Palette(15)},
        {MakeColour(119, 119, 119), Palette(0), Palette(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.background) + " " + std::to_string(c.ink));
        EXPECT_EQ(InkOn(c.background, c.ink), c.expected);
    }
}

}  // namespace
}  // namespace cyc
