// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "draw/interpretation.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "draw/recording_canvas.h"
#include "model/core/calendar_names.h"

namespace cyc {
namespace {

// One row per combination of slope signs: the physical, emotional and intellectual slopes handed
// to InterpretationOf, and the sign line and text it must return.
struct SignCase {
    double p, e, i;
    const char* signLine;
    const char* text;  // the whole text, or its beginning when `length` says more follows
    // The full expected length of the returned text, so a row that spells out only its beginning
    // still fixes how much follows; the all-falling row gives 419.
    std::size_t length;
};

// Slopes of either size: only their signs count.
const SignCase kSignCases[] = {
    {1, 0.3, 1e-9, "     Physical: + , Emotional: +, Intellectual: +",
     "You can undertake complex tasks and work that requires a lot of efforts and patience. "
     "Sports and exercise will be easy and pleasant. Good time to pass exams.",
     157},
    {0.5, 1, -0.2, "     Physical: + , Emotional: +, Intellectual: -",
     "Good physical and mental mood. Good time to start diet treatment or procedures at a health "
     "center or spa. Body will be more resistant to pain and fatigue. Good time to do "
     "long-delayed tasks that require handwork or physical efforts.",
     232},
    {1, -1, 1, "     Physical: + , Emotional: -, Intellectual: +",
     "Most likely mood will be bad. You may be more impatient with your friends and colleagues. "
     "However, you will feel efficient and smart both at work and at home.",
     158},
    {1, -1e-12, -1, "     Physical: + , Emotional: -, Intellectual: -",
     "During this time people can be irritated faster or become nervous because of trifles. It is "
     "more difficult to control anger. Do not try to solve difficult problems during this period. "
     "It is better to use energy for physical exercises.",
     234},
    {-1, 1, 1, "     Physical: - , Emotional: +, Intellectual: +",
     "Brain works at full capacity, people are open-minded and in a good mood. Friendships "
     "established during this time should be long lasting. While studying such topics as foreign "
     "language, good results will be reached.",
     215},
    {-0.7, 0.7, -0.7, "     Physical: - , Emotional: +, Intellectual: -",
     "Try not to overtire. It will be difficult to concentrate, thus you will spend much more time "
     "than usual for tasks that require thoroughness and accurateness. If possible, plan such "
     "tasks for another other period of time. Better spend the good mood of this day for meeting "
     "with friends, a trip, shopping, etc.",
     308},
    {-1, -1, 1, "     Physical: - , Emotional: -, Intellectual: +",
     "Not bad day for persons that perform headwork. However, you will lack energy. Try to avoid "
     "work that requires more considerable physical efforts.",
     145},
    {-1, -1, -1, "     Physical: - , Emotional: -, Intellectual: -",
     "If possible, try to spend more time for rest. However, lying in bed is not a good solution, "
     "better to take a walk or read a book. ",
     419},
};

TEST(Interpretation, EachCombinationOfSignsHasItsLineAndText) {
    std::set<std::string> texts;
    for (const SignCase& c : kSignCases) {
        SCOPED_TRACE(c.signLine);
        // InterpretationOf returns an optional; every row has three nonzero slopes, even 1e-9 and
        // -1e-12, so a value must come back.
        const auto entry = InterpretationOf(c.p, c.e, c.i);
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(entry->signLine, c.signLine);
        // Only the first strlen(c.text) characters are compared, so a row may give just the
        // opening of a longer text.
        EXPECT_EQ(entry->text.substr(0, std::string(c.text).size()), c.text);
        EXPECT_EQ(entry->text.size(), c.length);
        texts.insert(std::string(entry->text));
    }
    // Eight rows went in; a set of eight means no two sign combinations share a text.
    EXPECT_EQ(texts.size(), 8u);
}

TEST(Interpretation, AllFallingTextTellsOfRestIllnessNourishmentAndMedicine) {
    const std::string text(InterpretationOf(-1, -1, -1)->text);
    // "read a book." is 12 characters long, so `rest` starts just after its period with the row's
    // trailing blank; everything the all-falling row leaves unspelled lands here.
    const std::string rest = text.substr(text.find("read a book.") + 12);
    int sentences = 0;
    // Each period in the rest counts as the end of one sentence.
    for (char ch : rest) sentences += ch == '.' ? 1 : 0;
    EXPECT_EQ(sentences, 4) << rest;
    for (const char* word : {"illness", "when all cycles are negative", "vitamins", "minerals",
                             "food", "supplements", "Medicine"}) {
        EXPECT_NE(rest.find(word), std::string::npos) << word;
    }
}

// Only strictly positive or strictly negative slopes have a sign; a zero in any of the three
// places gives an empty optional.
TEST(Interpretation, ASlopeOfExactlyZeroHasNoSignAndNoInterpretation) {
    EXPECT_FALSE(InterpretationOf(0, 1, 1));
    EXPECT_FALSE(InterpretationOf(1, 0, -1));
    EXPECT_FALSE(InterpretationOf(-1, -1, 0));
    // -0.0 compares equal to 0, so a negative zero is treated as zero, not as a falling slope.
    EXPECT_FALSE(InterpretationOf(-0.0, 1, 1));
}

TEST(Interpretation, TitleNamesThePickedDate) {
    EnglishCalendarNames names;
    EXPECT_EQ(InterpretationTitle(MakeDate(1970, 3, 7), names), "Day: March 07, 1970 ");
}

TEST(Interpretation, SurfaceLinesAreWrittenUnderTheTextBoxInDarkBlue) {
    DayPickRecord pick;
    // The days line prints this count in the printed-number form, with a blank before and after
    // it.
    pick.daysLived = 22'319;
    // Slot 0 is unused; slopes 1 to 3 give the signs +, -, + that the second drawn line must show.
    pick.slopes = {0, 0.4, -0.1, 0.9};
    RecordingCanvas canvas(393, 164);
    DrawInterpretationLines(canvas, pick);
    const auto texts = canvas.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "     Days passed since Birthday:  22319 ");
    // The first line starts at the left edge, at user y 2000.
    EXPECT_EQ(texts[0].a, (UserPoint{0, 2000}));
    EXPECT_EQ(texts[1].text, "     Physical: + , Emotional: -, Intellectual: +");
    EXPECT_EQ(texts[1].a.x, 0);
    EXPECT_GT(texts[1].a.y, 2000);  // the next line
    // Both lines use the same pen colour, Palette(1), and a regular font.
    for (const RecordedOp& op : texts) {
        EXPECT_EQ(op.pen.colour, Palette(1));
        EXPECT_FALSE(op.font.bold);
    }

    pick.slopes[2] = 0;  // the emotional cycle at its peak: no sign line
    canvas.Reset();
    DrawInterpretationLines(canvas, pick);
    // A single zero slope drops the sign line but keeps the days line.
    ASSERT_EQ(canvas.Texts().size(), 1u);
    EXPECT_EQ(canvas.Texts()[0].text, "     Days passed since Birthday:  22319 ");
}

}  // namespace
}  // namespace cyc
