/*
 * Checks the conversions between doubles and text: writing the shortest plain decimal, reading the
 * number at the start of a text, and rounding to a number of decimals. Tables hold the ordinary
 * and the odd cases, and separate tests cover extreme sizes, long texts and the locale. Doubles
 * are compared exactly, without a tolerance, so a result that is off in its last bit fails.
 */
#include "common/numbertext.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

struct ShortestCase {
    double value;
    const char *text;
};

class ShortestNumberText : public ::testing::TestWithParam<ShortestCase>
{
};

TEST_P(ShortestNumberText, IsPlainDecimalWithoutNoise)
{
    EXPECT_EQ(shortestNumberText(GetParam().value), QString::fromLatin1(GetParam().text)) << GetParam().value;
}

// The zero before the point is left out, and noise beyond 15 significant digits disappears: 0.1 +
// 0.2 is 0.30000000000000004 as a double but gives ".3". Negative zero loses its sign, and
// infinity and NaN are written as "0".
INSTANTIATE_TEST_SUITE_P(
    Values, ShortestNumberText,
    ::testing::Values(ShortestCase{0.5, ".5"}, ShortestCase{-0.25, "-.25"}, ShortestCase{1.0, "1"},
                      ShortestCase{1234.57, "1234.57"}, ShortestCase{0.0, "0"}, ShortestCase{-0.0, "0"},
                      ShortestCase{100.0, "100"}, ShortestCase{0.1 + 0.2, ".3"}, ShortestCase{1e-5, ".00001"},
                      ShortestCase{1e15, "1000000000000000"}, ShortestCase{1e20, "100000000000000000000"},
                      ShortestCase{123456789012345678.0, "123456789012346000"}, // 15 significant digits
                      ShortestCase{9.9999999999999999, "10"}, ShortestCase{-1234567.891, "-1234567.891"},
                      ShortestCase{std::numeric_limits<double>::infinity(), "0"},
                      ShortestCase{std::numeric_limits<double>::quiet_NaN(), "0"}));

TEST(ShortestNumberText, HugeAndTinyMagnitudesStayPositional)
{
    // No exponent appears even here: 1e300 is a 1 with 300 zeros, and 1e-300 a point, 299 zeros
    // and a 1, which reads back as the same double.
    EXPECT_EQ(shortestNumberText(1e300), u'1' + QString(300, u'0'));
    const QString tiny = shortestNumberText(1e-300);
    EXPECT_EQ(tiny, u'.' + QString(299, u'0') + u'1');
    EXPECT_EQ(parseLeadingNumber(tiny), 1e-300);
}

TEST(ShortestNumberText, IgnoresTheLocale)
{
    // Keeps the default locale, which is process-wide, so that it can be restored for later tests.
    // German writes a decimal comma, which would show at once if the locale were used.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(shortestNumberText(1234.5), QStringLiteral("1234.5"));
    EXPECT_EQ(parseLeadingNumber(u"1234.5"), 1234.5);
    QLocale::setDefault(previous);
}

struct ParseCase {
    const char *text;
    double value;
};

class ParseLeadingNumber : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseLeadingNumber, TakesWhatFitsAndStops)
{
    EXPECT_EQ(parseLeadingNumber(QString::fromLatin1(GetParam().text)), GetParam().value) << GetParam().text;
}

// Reading stops at the first character that does not fit: "1,5" gives 1 and "0x10" gives 0. An
// exponent without digits is ignored, so "1e-" is 1. A sign must touch its number, so "- 1" is 0,
// and "1e999" gives 0 rather than infinity.
INSTANTIATE_TEST_SUITE_P(Texts, ParseLeadingNumber,
                         ::testing::Values(ParseCase{".5", 0.5}, ParseCase{"  -.25", -0.25},
                                           ParseCase{"\t+3", 3}, ParseCase{"1,5", 1}, ParseCase{"5.", 5},
                                           ParseCase{"1e3", 1000}, ParseCase{"1E+3x", 1000},
                                           ParseCase{"2e-1", 0.2}, ParseCase{"1e", 1}, ParseCase{"1e-", 1},
                                           ParseCase{"abc", 0}, ParseCase{"", 0}, ParseCase{".", 0},
                                           ParseCase{"-", 0}, ParseCase{"- 1", 0}, ParseCase{"1e999", 0},
                                           ParseCase{"1e-999", 0}, ParseCase{"0x10", 0}, ParseCase{"inf", 0},
                                           ParseCase{"nan", 0}, ParseCase{"1234.57", 1234.57}));

TEST(ParseLeadingNumber, VeryLongTextsEnd)
{
    // Leading zeros do not count towards the size, so 7 is still found after 100000 of them. An
    // exponent of 100000 digits must neither overflow nor hang; it gives 0 like other numbers out
    // of range.
    EXPECT_EQ(parseLeadingNumber(QString(100000, u'0') + QStringLiteral("7")), 7.0);
    EXPECT_EQ(parseLeadingNumber(QStringLiteral("1e") + QString(100000, u'9')), 0.0);
    EXPECT_EQ(parseLeadingNumber(QString(100000, u'9')), 0.0); // beyond the range of a double
}

struct RoundCase {
    double value;
    int decimals;
    double rounded;
};

class RoundAsFormatted : public ::testing::TestWithParam<RoundCase>
{
};

TEST_P(RoundAsFormatted, RoundsHalvesAwayFromZero)
{
    const RoundCase &c = GetParam();
    EXPECT_EQ(roundAsFormatted(c.value, c.decimals), c.rounded) << c.value << " to " << c.decimals;
}

// Halves are judged by the decimal digits, not by the stored binary value: 1.005 is held slightly
// below that, yet gives 1.01. A negative count of decimals leaves 5 as it is, and 1e300 passes
// unchanged. For -0.004 the comparison with 0 also accepts a negative zero.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundAsFormatted,
    ::testing::Values(RoundCase{1234.567, 2, 1234.57}, RoundCase{2.5, 0, 3}, RoundCase{-2.5, 0, -3},
                      RoundCase{0.5, 0, 1}, RoundCase{0.49, 0, 0}, RoundCase{1.005, 2, 1.01},
                      RoundCase{2.675, 2, 2.68}, RoundCase{0.125, 2, 0.13}, RoundCase{-0.004, 2, 0},
                      RoundCase{0.005, 2, 0.01}, RoundCase{99.995, 2, 100}, RoundCase{9.5, 0, 10},
                      RoundCase{5, -1, 5}, RoundCase{1e300, 2, 1e300}, RoundCase{-1e300, 0, -1e300},
                      RoundCase{123456789012.345, 2, 123456789012.35}, RoundCase{0.0001, 2, 0}));

} // namespace
