// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/book/windows1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/book/birth_record.h"

namespace cyc {
namespace {

TEST(Windows1252Test, EveryByteReadsAsTextAndWritesBackTheSame) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const std::string text = Windows1252ToUtf8(all);
    const Windows1252Encoding back = Utf8ToWindows1252(text);
    EXPECT_TRUE(back.Complete()) << back.refused;
    EXPECT_EQ(back.bytes, all);

    EXPECT_EQ(Windows1252ToUtf8("M\xFCller"), "Müller");
    EXPECT_EQ(Windows1252ToUtf8("\x80 \x8A\x9F \xDF"), "€ ŠŸ ß");
    EXPECT_EQ(Utf8ToWindows1252("Jürgen Groß €").bytes, "J\xFCrgen Gro\xDF \x80");
}

TEST(Windows1252Test, CharactersOutsideTheCodePageAreNamedOnce) {
    const Windows1252Encoding polish = Utf8ToWindows1252("Łukasz Łódź");
    EXPECT_FALSE(polish.Complete());
    EXPECT_EQ(polish.refused, "Łź");
    // One placeholder per character keeps the count of characters.
    EXPECT_EQ(polish.bytes,
              "?ukasz ?\xF3"
              "d?");

    EXPECT_EQ(Utf8ToWindows1252("Anna \xF0\x9F\x8E\x82").refused, "\xF0\x9F\x8E\x82");
    // Bytes that are no UTF-8 at all are refused too, never written as they came.
    const Windows1252Encoding broken = Utf8ToWindows1252("A\xFC\xC3");
    EXPECT_EQ(broken.bytes, "A??");
    EXPECT_EQ(broken.refused, "\xEF\xBF\xBD");
    // A control character the code page leaves unassigned goes back to its byte.
    EXPECT_EQ(Utf8ToWindows1252("\xC2\x81").bytes, "\x81");
    EXPECT_FALSE(Utf8ToWindows1252("\xC2\x80").Complete());
}

TEST(Windows1252Test, ListOrderFilesAccentsWithTheirLettersAndIgnoresCase) {
    std::vector<BirthRecord> book;
    for (const char* name : {"Zo\xEB", "Strasse", "\xC4rger", "anna", "Otto", "\xD6sel",
                             "STRA\xDF"
                             "E",
                             "\xD8re", "\x8Aimon", "Sven"}) {
        book.push_back(MakeBirthRecord(name, {1970, 1, 1, 1}));
    }
    SortBirthRecords(book);
    std::vector<std::string> names;
    for (const BirthRecord& record : book) {
        names.push_back(Windows1252ToUtf8(record.name.substr(0, record.name.find("  "))));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"anna", "Ärger", "Øre", "Ösel", "Otto", "Šimon",
                                               "Strasse", "STRAßE", "Sven", "Zoë"}));

    // A name looked up with other letter case finds its accented letters too.
    const auto found = FindByName(book, "\xF6SEL");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->name.substr(0, 4), "\xD6sel");
}

}  // namespace
}  // namespace cyc
