/*
 * Table-driven checks of the text helpers: finding, replacing, cutting at a zero character and
 * filling placeholders. Many rows are edge cases such as empty text, overlapping matches and too
 * few or too many values, and together they fix the rules callers can rely on.
 */
#include "common/strings.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Its six bars stand at positions 4, 6, 11, 19, 23 and 25, and the colon at 26, counted from 1.
const QString kRule = u"tnm|1|0.01|5000.00|1.0|2|:"_s;

// Positions count from 1, so 0 is free to mean that nothing was found.
struct PosCase {
    QString text;
    QString searched;
    int n;
    int nth;  // nNthStringPos
    int last; // nLastStringPos
};

class StringPosTest : public ::testing::TestWithParam<PosCase>
{
};

TEST_P(StringPosTest, FindsNonOverlappingOccurrences)
{
    const PosCase &c = GetParam();
    EXPECT_EQ(nNthStringPos(c.text, c.searched, c.n), c.nth);
    EXPECT_EQ(nLastStringPos(c.text, c.searched), c.last);
}

// The search goes on behind each match. In "aaaa" the second "aa" is therefore at 3, while in
// "aaa" only one character is left after the first match. The last position follows the same
// count: it is 1 in "aaa", where a search from the end would give 2. An n of 0, or one above the
// number of matches, gives 0.
const PosCase kStringPosPositions[] = {
    PosCase{kRule, u"|"_s, 1, 4, 25},    PosCase{kRule, u"|"_s, 6, 25, 25},
    PosCase{kRule, u"|"_s, 7, 0, 25},    PosCase{kRule, u"|"_s, 0, 0, 25},
    PosCase{kRule, u":"_s, 1, 26, 26},   PosCase{u"aaaa"_s, u"aa"_s, 2, 3, 3},
    PosCase{u"aaa"_s, u"aa"_s, 2, 0, 1}, // the second "aa" would overlap the first
    PosCase{u"abc"_s, u"x"_s, 1, 0, 0},  PosCase{u""_s, u"x"_s, 1, 0, 0},
    PosCase{u"abc"_s, u""_s, 1, 0, 0}, // an empty searched text is never found
    PosCase{u""_s, u""_s, 1, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Positions, StringPosTest, ::testing::ValuesIn(kStringPosPositions));

struct ReplaceCase {
    QString text;
    QString searched;
    QString replacement;
    QString expected;
};

class ReplaceStringTest : public ::testing::TestWithParam<ReplaceCase>
{
};

TEST_P(ReplaceStringTest, ReplacesEveryOccurrence)
{
    const ReplaceCase &c = GetParam();
    EXPECT_EQ(ReplaceString(c.text, c.searched, c.replacement), c.expected);
}

// Replaced text is not searched again: "abab" becomes "baba", and the "ab" now at its second
// position stays.
const ReplaceCase kReplaceStringReplacements[] = {
    ReplaceCase{u"&File &Open"_s, u"&"_s, u""_s, u"File Open"_s},
    ReplaceCase{u"a&&b&"_s, u"&"_s, u""_s, u"ab"_s},
    ReplaceCase{u"aa"_s, u"a"_s, u"aa"_s, u"aaaa"_s}, // no endless replacing
    ReplaceCase{u"abab"_s, u"ab"_s, u"ba"_s, u"baba"_s},
    ReplaceCase{u"x y"_s, u" "_s, u"  "_s, u"x  y"_s},
    ReplaceCase{u"abc"_s, u"b"_s, u"b"_s, u"abc"_s},
    ReplaceCase{u"abc"_s, u"q"_s, u"r"_s, u"abc"_s},
    ReplaceCase{u"abc"_s, u""_s, u"x"_s, u"abc"_s}, // an empty searched text changes nothing
    ReplaceCase{u""_s, u"a"_s, u"b"_s, u""_s},
};
INSTANTIATE_TEST_SUITE_P(Replacements, ReplaceStringTest, ::testing::ValuesIn(kReplaceStringReplacements));

TEST(ChopNull, CutsAtFirstZeroCharacter)
{
    // The length is passed explicitly, since otherwise the conversion itself would stop at the
    // zero and nothing would be left to cut.
    EXPECT_EQ(ChopNull(QString::fromUtf8("abc\0def", 7)), u"abc");
    EXPECT_EQ(ChopNull(u"abc"_s), u"abc");
    EXPECT_EQ(ChopNull(QString(3, QChar(0))), QString());
}

struct PrintCase {
    QString format;
    QStringList values;
    QString expected;
};

class SPrintTest : public ::testing::TestWithParam<PrintCase>
{
};

TEST_P(SPrintTest, FillsPlaceholdersInOrder)
{
    const PrintCase &c = GetParam();
    EXPECT_EQ(sPrint(c.format, c.values), c.expected);
}

// Pairs are read from left to right, so in "%%s" the first two characters give one percent sign
// and the s is plain text. Placeholders without a value stay as they are, and surplus values are
// dropped.
const PrintCase kSPrintFormats[] = {
    PrintCase{u"Could not find file %s."_s, {u"CUSTOMER.QJL"_s}, u"Could not find file CUSTOMER.QJL."_s},
    PrintCase{u"Could not find file %s."_s, {}, u"Could not find file %s."_s},
    PrintCase{u"Exit %s?"_s, {u"Tollmere"_s}, u"Exit Tollmere?"_s},
    PrintCase{u"%s and %s"_s, {u"a"_s}, u"a and %s"_s},
    PrintCase{u"%s%s"_s, {u"a"_s, u"b"_s}, u"ab"_s},
    PrintCase{u"%s"_s, {u"a"_s, u"b"_s}, u"a"_s},
    PrintCase{u"100%% sure"_s, {}, u"100% sure"_s},
    PrintCase{u"%%s"_s, {u"x"_s}, u"%s"_s},
    PrintCase{u"%d items"_s, {u"x"_s}, u"%X items"_s},
    PrintCase{u"up 50%"_s, {}, u"up 50%"_s}, // a closing "%" starts no pair
    PrintCase{u"%"_s, {}, u"%"_s},
    PrintCase{u"no placeholder"_s, {u"x"_s}, u"no placeholder"_s},
    PrintCase{u""_s, {}, u""_s},
};
INSTANTIATE_TEST_SUITE_P(Formats, SPrintTest, ::testing::ValuesIn(kSPrintFormats));

} // namespace
