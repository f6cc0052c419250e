/*
 * Checks NumberFormat: plain figures through Fmt, amounts through FmtCurrency and
 * FmtCurrencyAddSymbols, and reading typed numbers through FmtVal. Most expectations are tables of
 * literal texts. For figures at the limit of a double's precision, ExactDecimal works out the
 * expected text separately from the exact binary value, and the formatter is compared with that.
 * Tests that provoke an error report run inside an ErrorReportScope, which counts the message
 * boxes. The tests take their settings from IntlSettings::defaults() and change only the fields
 * they are about.
 */
#include "common/format.h"

#include "tests/common/errorreportscope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

struct FmtCase {
    double value;
    int16_t decimals;
    bool group;
    const char *expected;
};

void PrintTo(const FmtCase &c, std::ostream *os)
{
    *os << "Fmt(" << c.value << ", " << c.decimals << ", " << c.group << ")";
}

class FmtTest : public ::testing::TestWithParam<FmtCase>
{
protected:
    IntlSettings intl = IntlSettings::defaults();
};

TEST_P(FmtTest, FormatsWithUsSettings)
{
    const FmtCase &c = GetParam();
    EXPECT_EQ(NumberFormat(intl).Fmt(c.value, c.decimals, c.group), QString::fromLatin1(c.expected));
}

// Halves round away from zero on both sides: 2.5 gives 3 and -2.5 gives -3. A carry may lengthen
// the number, and grouping has to follow it: -999999.5 becomes "-1,000,000".
const FmtCase kFmtRounding[] = {
    FmtCase{0, 2, true, "0.00"},
    FmtCase{999.999, 2, true, "1,000.00"},
    FmtCase{1000000, 0, true, "1,000,000"},
    FmtCase{1234567.891, 2, false, "1234567.89"},
    FmtCase{1234.5, 0, true, "1,235"},
    FmtCase{-1234.5, 0, true, "-1,235"},
    FmtCase{2.5, 0, false, "3"},
    FmtCase{-2.5, 0, false, "-3"},
    FmtCase{-0.5, 0, false, "-1"},
    FmtCase{0.5, 0, false, "1"},
    FmtCase{1.005, 2, false, "1.01"}, // the tenth-decimal rounding absorbs the binary error
    FmtCase{0.045, 2, false, "0.05"},
    FmtCase{-1.005, 2, false, "-1.01"},
    FmtCase{0.12, 1, false, "0.1"},
    FmtCase{123, 1, true, "123.0"},
    FmtCase{12, 15, false, "12.0000000000"},             // more than 10 decimals counts as 10
    FmtCase{0.1234567890123, 10, false, "0.1234567890"}, // ten decimals round, not round up
    FmtCase{-0.1234567890123, 10, false, "-0.1234567890"},
    FmtCase{0.123456789051, 10, false, "0.1234567891"},
    FmtCase{2.00000000001, 10, false, "2.0000000000"},
    FmtCase{999, 0, true, "999"},
    FmtCase{-999999.5, 0, true, "-1,000,000"},
};
INSTANTIATE_TEST_SUITE_P(Rounding, FmtTest, ::testing::ValuesIn(kFmtRounding));

// A value below zero keeps its sign where it rounds to zero; zero itself, -0 too, has none.
const FmtCase kFmtNegativeZero[] = {
    FmtCase{-0.001, 2, true, "-0.00"}, FmtCase{-0.004999, 2, true, "-0.00"},
    FmtCase{-0.4, 0, true, "-0"},      FmtCase{-0.0, 2, true, "0.00"},
    FmtCase{-0.0, 0, true, "0"},       FmtCase{-1e-12, 10, false, "-0.0000000000"},
    FmtCase{-0.005, 2, true, "-0.01"}, FmtCase{-0.05, 1, true, "-0.1"},
    FmtCase{0.004, 2, true, "0.00"},
};
INSTANTIATE_TEST_SUITE_P(NegativeZero, FmtTest, ::testing::ValuesIn(kFmtNegativeZero));

// Large values never pass through a 64-bit integer.
const FmtCase kFmtLargeValues[] = {
    FmtCase{1e9, 2, true, "1,000,000,000.00"},
    FmtCase{-1e9, 0, true, "-1,000,000,000"},
    FmtCase{930000000.25, 2, true, "930,000,000.25"},
    FmtCase{1234567890.12, 2, true, "1,234,567,890.12"},
    FmtCase{9876543210.5, 0, true, "9,876,543,211"},
    FmtCase{123456789012.345, 2, true, "123,456,789,012.35"},
    FmtCase{1e12, 0, true, "1,000,000,000,000"},
    FmtCase{-4.5e13, 1, true, "-45,000,000,000,000.0"},
    FmtCase{1e15, 2, true, "1,000,000,000,000,000.00"},
    FmtCase{-1e15, 0, false, "-1000000000000000"},
    FmtCase{1e20, 0, true, "100,000,000,000,000,000,000"},
    FmtCase{1.23456789012345e20, 2, false, "123456789012345000000.00"},
};
INSTANTIATE_TEST_SUITE_P(LargeValues, FmtTest, ::testing::ValuesIn(kFmtLargeValues));

// ---- Figures against the exact decimal value of the double -------------------

// The value's exact decimal digits (every double has a finite expansion), rounded
// by hand: first to 15 significant digits, then half away from zero at the
// decimals, then grouped. Built from the exact expansion, not from the formatter's
// own shortest text, so a second rounding in the last digit shows.
struct ExactDecimal {
    std::string digits; // integer and fraction digits without the point, a leading "0" for carries
    size_t point = 0;   // digits before the point

    // The magnitude must be finite and not negative: a minus sign would end up among the digits,
    // and an infinity has no point to find. For 2.5 the digits start "025" and point is 2, because
    // the added zero counts as a digit before the point.
    explicit ExactDecimal(double magnitude)
    {
        // Large enough for any finite double: at most 309 integer digits, the point and 1100
        // decimals make 1410 characters. The smallest double needs 1074 decimals, so 1100 lose
        // nothing and the expansion is exact.
        std::array<char, 1500> buffer{};
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                       std::chars_format::fixed, 1100)
                             .ptr;
        const std::string text(buffer.data(), end);
        const size_t dot = text.find('.');
        digits = '0' + text.substr(0, dot) + text.substr(dot + 1);
        point = dot + 1;
    }

    // Keeps `count` digits from `from`; the dropped part decides by its first digit
    // (a tie, exactly 5 then zeros, rounds away from zero too).
    void roundAt(size_t from, size_t count)
    {
        const size_t cut = from + count;
        // Nothing lies behind the cut, so there is nothing to round.
        if (cut >= digits.size())
            return;
        const bool up = digits[cut] >= '5';
        // The dropped digits become zeros instead of being removed, so point stays valid and large
        // numbers keep their length.
        std::fill(digits.begin() + std::ptrdiff_t(cut), digits.end(), '0');
        // Carries leftwards, turning each 9 into 0 until a smaller digit takes the one. The added
        // leading zero guarantees such a digit: at two decimals 9.99500000000000 turns "0999" into
        // "1000", which reads 10.00. Without rounding up the loop does not run at all.
        for (size_t k = cut; up && k-- > 0;) {
            if (digits[k] == '9') {
                digits[k] = '0';
            } else {
                ++digits[k];
                break;
            }
        }
    }

    // Gives the text without a sign, which the caller adds. The work is done on a copy, so one
    // object can give several figures. The number of decimals must not be negative, as it is
    // converted to an unsigned size.
    std::string figure(int decimals) const
    {
        ExactDecimal r = *this;
        const size_t first = r.digits.find_first_not_of('0');
        // Zero has no first significant digit to count 15 from, so it is written out directly.
        if (first == std::string::npos)
            return "0" + (decimals > 0 ? "." + std::string(size_t(decimals), '0') : std::string());
        // The order of the two roundings decides the result. 2.675 is stored slightly too small
        // and would give 2.67 if cut at two decimals at once; rounded to 15 digits first it is
        // 2.67500000000000, and then gives 2.68.
        r.roundAt(first, 15);
        r.roundAt(0, r.point + size_t(decimals));
        std::string whole = r.digits.substr(0, r.point);
        // Strips leading zeros but leaves at least one digit. For 0.05 the integer part is "00";
        // no other digit is found, so the minimum picks length minus one and "0" remains.
        whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
        std::string grouped;
        for (size_t i = 0; i < whole.size(); ++i) {
            // A comma goes in wherever the digits still to come are a multiple of three: in
            // "1234567" before the 2, with six left, and before the 5, with three left.
            if (i > 0 && (whole.size() - i) % 3 == 0)
                grouped += ',';
            grouped += whole[i];
        }
        return decimals > 0 ? grouped + '.' + r.digits.substr(r.point, size_t(decimals)) : grouped;
    }
};

struct ExactCase {
    double value;
    int16_t decimals;
    const char *shown; // checked by hand: what the table cell reads
};

const ExactCase kExactFigures[] = {
    {140332608000000.0, 0, "140,332,608,000,000"},
    {-140332608000000.0, 0, "-140,332,608,000,000"},
    {2180215784945790.0, 0, "2,180,215,784,945,790"},
    {999999999999999.0, 0, "999,999,999,999,999"},
    {999999999999999.0, 2, "999,999,999,999,999.00"},
    {4503599627370497.0, 0, "4,503,599,627,370,500"}, // 16 digits: the 16th is dropped, not rounded twice
    {123456789012345678.0, 0, "123,456,789,012,346,000"},
    {1e22, 0, "10,000,000,000,000,000,000,000"},
    {74561234567890.5, 0, "74,561,234,567,891"},
    {2.675, 2, "2.68"}, // the double is 2.67499999999999982..., its 15 digits end in 5
    {1.005, 2, "1.01"},
    {9.995, 2, "10.00"},
    {0.1 + 0.2, 10, "0.3000000000"},
    {1e-5, 10, "0.0000100000"},
    {123.456789012345678, 10, "123.4567890123"},
    {0.000123456789012345678, 10, "0.0001234568"},
    {5e-324, 10, "0.0000000000"},
    {-5e-324, 10, "-0.0000000000"},
    {-7.25e-11, 10, "-0.0000000001"},
};

TEST(FmtExactDigits, ShowsTheFifteenSignificantDigitsOfTheDoubleThenZeros)
{
    const IntlSettings intl = IntlSettings::defaults();
    for (const ExactCase &c : kExactFigures) {
        const std::string magnitude = ExactDecimal(std::fabs(c.value)).figure(c.decimals);
        // The sign follows the value, not the rounded figure, so -5e-324 is expected as
        // "-0.0000000000".
        const std::string exact = c.value < 0 ? '-' + magnitude : magnitude;
        // Compares ExactDecimal with the figure written by hand. If this fails, the table or the
        // calculation is wrong, whatever the formatter does; the next expectation is the one that
        // tests Fmt.
        EXPECT_EQ(exact, c.shown) << "the table's own figure for " << c.value;
        EXPECT_EQ(NumberFormat(intl).Fmt(c.value, c.decimals, true).toStdString(), exact)
            << "Fmt(" << c.value << ", " << c.decimals << ")";
    }
}

TEST(FmtExactDigits, WholeCurrencyUnitsKeepTheLastDigit)
{
    const IntlSettings intl = IntlSettings::defaults();
    const NumberFormat fmt(intl);
    // Mode 2 shows no decimals, hence figure(0). The values have at most 15 significant digits, so
    // each digit must come through unchanged.
    for (const double v : {140332608000000.0, 2180215784945790.0, 999999999999999.0, 12345678901234.0})
        EXPECT_EQ(fmt.FmtCurrency(v, 2).toStdString(), '$' + ExactDecimal(v).figure(0)) << v;
}

TEST(FmtSeparators, UsesTheGivenSeparators)
{
    IntlSettings intl = IntlSettings::defaults();
    intl.sThousand = QStringLiteral(".");
    intl.sDecimal = QStringLiteral(",");
    const NumberFormat fmt(intl);
    EXPECT_EQ(fmt.Fmt(1234.5, 2, true), u"1.234,50");
    EXPECT_EQ(fmt.Fmt(1234567.891, 2, false), u"1234567,89");
    EXPECT_EQ(fmt.Fmt(-0.001, 2, true), u"-0,00");
}

TEST(FmtSeparators, EmptyThousandsSeparatorGroupsNothing)
{
    IntlSettings intl = IntlSettings::defaults();
    // Grouping is still asked for in the call; the empty separator alone makes it vanish.
    intl.sThousand.clear();
    EXPECT_EQ(NumberFormat(intl).Fmt(1234567, 0, true), u"1234567");
}

TEST(FmtErrors, NegativeDecimalsReportAndGiveEmptyText)
{
    ErrorReportScope scope;
    const IntlSettings intl = IntlSettings::defaults();
    // QString() compares equal to any empty string, so this does not distinguish a null result
    // from an empty one.
    EXPECT_EQ(NumberFormat(intl).Fmt(1.5, -1, true), QString());
    EXPECT_EQ(scope.boxes(), 1);
}

TEST(FmtErrors, NonFiniteValueReportsAndGivesEmptyText)
{
    ErrorReportScope scope;
    const IntlSettings intl = IntlSettings::defaults();
    // One report for each call: the routine that meets the value reports, its callers do not.
    EXPECT_EQ(NumberFormat(intl).Fmt(std::numeric_limits<double>::infinity(), 2, true), QString());
    EXPECT_EQ(scope.boxes(), 1);
    EXPECT_EQ(NumberFormat(intl).FmtCurrency(std::nan(""), 2), QString());
    // The count runs from the construction of the scope and is not reset between calls, hence 1,
    // 2, 3.
    EXPECT_EQ(scope.boxes(), 2);
    EXPECT_EQ(NumberFormat(intl).FmtCurrency(-std::numeric_limits<double>::infinity(), 3), QString());
    EXPECT_EQ(scope.boxes(), 3);
}

struct CurrencyCase {
    double value;
    // 1 shows two decimals, 2 whole units, and 3 shortens the amount to K, M or B by its size; the
    // unknown mode 4 gives empty text.
    int16_t mode;
    // Goes into iCurrency: 0 puts the symbol in front, 1 behind, 2 in front with a blank, 3 behind
    // with a blank.
    int16_t placement;
    const char *expected;
};

void PrintTo(const CurrencyCase &c, std::ostream *os)
{
    *os << "FmtCurrency(" << c.value << ", " << c.mode << ") placement " << c.placement;
}

class FmtCurrencyTest : public ::testing::TestWithParam<CurrencyCase>
{
};

TEST_P(FmtCurrencyTest, PlacesSymbolAndRounds)
{
    const CurrencyCase &c = GetParam();
    IntlSettings intl = IntlSettings::defaults();
    intl.iCurrency = c.placement;
    EXPECT_EQ(NumberFormat(intl).FmtCurrency(c.value, c.mode), QString::fromLatin1(c.expected));
}

const CurrencyCase kFmtCurrencyPlacements[] = {
    CurrencyCase{1234.6, 2, 0, "$1,235"},    CurrencyCase{1234.6, 2, 1, "1,235$"},
    CurrencyCase{1234.6, 2, 2, "$ 1,235"},   CurrencyCase{1234.6, 2, 3, "1,235 $"},
    CurrencyCase{-1234.6, 2, 0, "-$1,235"},  CurrencyCase{-1234.6, 2, 1, "-1,235$"},
    CurrencyCase{-1234.6, 2, 2, "$ -1,235"}, CurrencyCase{-1234.6, 2, 3, "-1,235 $"},
    CurrencyCase{1234.6, 2, 7, "1,235"}, // an unknown placement adds no symbol
    CurrencyCase{1234567, 3, 0, "$1.23M"},   CurrencyCase{123456, 3, 3, "123K $"},
    CurrencyCase{-123456, 3, 2, "$ -123K"},
};
INSTANTIATE_TEST_SUITE_P(Placements, FmtCurrencyTest, ::testing::ValuesIn(kFmtCurrencyPlacements));

// Modes 2 and 3 round halves upwards, unlike Fmt: -1234.5 gives "-$1,234" here but "-1,235" there.
// Mode 2 also drops the sign of a zero (-0.5 gives "$0"), while mode 1 keeps it. In mode 3 the
// unit is chosen first, so 999999 becomes 999.999 thousands and then "$1,000K", not "$1.00M".
// Thousands have no decimals, millions and billions have two.
const CurrencyCase kFmtCurrencyModes[] = {
    CurrencyCase{1234.567, 1, 0, "$1,234.57"},
    CurrencyCase{-1234.5, 1, 0, "-$1,234.50"},
    CurrencyCase{-0.001, 1, 0, "-$0.00"},
    CurrencyCase{1234.5, 2, 0, "$1,235"},
    CurrencyCase{-1234.5, 2, 0, "-$1,234"}, // halves round toward positive
    CurrencyCase{-0.5, 2, 0, "$0"},
    CurrencyCase{-0.6, 2, 0, "-$1"},
    CurrencyCase{999.6, 3, 0, "$1,000"}, // the magnitude test comes before rounding
    CurrencyCase{-999.6, 3, 0, "-$1,000"},
    CurrencyCase{999999, 3, 0, "$1,000K"},
    CurrencyCase{1500, 3, 0, "$2K"},
    CurrencyCase{-1500, 3, 0, "-$1K"},
    CurrencyCase{999999999, 3, 0, "$1,000.00M"},
    CurrencyCase{2345678901, 3, 0, "$2.35B"},
    CurrencyCase{-2345678901, 3, 0, "-$2.35B"},
    CurrencyCase{1.5e15, 3, 0, "$1,500,000.00B"},
    CurrencyCase{5, 4, 0, ""},
};
INSTANTIATE_TEST_SUITE_P(Modes, FmtCurrencyTest, ::testing::ValuesIn(kFmtCurrencyModes));

// Every mode under every placement: the number text as Fmt makes it, the symbol
// placed around it ("-" moving in front of the symbol only under placement 0).
struct NumberCase {
    double value;
    int16_t mode;
    const char *number; // with its suffix
};

const NumberCase kFmtCurrencyNumbers[] = {
    {1234.567, 1, "1,234.57"}, {-1234.567, 1, "-1,234.57"}, {0.005, 1, "0.01"},
    {1234.6, 2, "1,235"},      {-1234.6, 2, "-1,235"},      {0.4, 2, "0"},
    {999.6, 3, "1,000"},       {-999.6, 3, "-1,000"},       {123456, 3, "123K"},
    {-123456, 3, "-123K"},     {1234567, 3, "1.23M"},       {-1234567, 3, "-1.23M"},
    {2345678901, 3, "2.35B"},  {-2345678901, 3, "-2.35B"},
};

TEST(FmtCurrencyEveryPlacement, PlacesTheSymbolForEachMode)
{
    IntlSettings intl = IntlSettings::defaults();
    for (const NumberCase &c : kFmtCurrencyNumbers) {
        const QString t = QString::fromLatin1(c.number);
        // The sign is read from the finished text, not from the value, because the symbol is
        // placed around what is shown.
        const bool negative = t.startsWith(u'-');
        // The index is the iCurrency value, so the order of these four texts must match the
        // placements.
        const QString expected[] = {negative ? QStringLiteral("-$") + t.mid(1) : u'$' + t, t + u'$',
                                    QStringLiteral("$ ") + t, t + QStringLiteral(" $")};
        for (int16_t placement = 0; placement < 4; ++placement) {
            intl.iCurrency = placement;
            EXPECT_EQ(NumberFormat(intl).FmtCurrency(c.value, c.mode), expected[placement])
                << "FmtCurrency(" << c.value << ", " << c.mode << ") placement " << placement;
        }
    }
}

TEST(FmtCurrencyAddSymbols, PutsSuffixBeforeSymbol)
{
    IntlSettings intl = IntlSettings::defaults();
    // A symbol of two letters shows that it is inserted whole, between the minus sign and the
    // digits.
    intl.sCurrency = QStringLiteral("DM");
    const NumberFormat fmt(intl);
    EXPECT_EQ(fmt.FmtCurrencyAddSymbols(QStringLiteral("-12"), QStringLiteral("K")), u"-DM12K");
    EXPECT_EQ(fmt.FmtCurrencyAddSymbols(QStringLiteral("12"), QString()), u"DM12");
    // Changed after fmt was constructed, and the next call must follow it: the formatter works on
    // the caller's settings, not on a copy. The settings therefore have to outlive the formatter.
    intl.iCurrency = 3;
    EXPECT_EQ(fmt.FmtCurrencyAddSymbols(QStringLiteral("-1.5"), QStringLiteral("M")), u"-1.5M DM");
}

struct ValCase {
    const char *thousand;
    const char *decimal;
    const char *text;
    double expected;
};

class FmtValTest : public ::testing::TestWithParam<ValCase>
{
};

TEST_P(FmtValTest, ReadsTypedNumber)
{
    const ValCase &c = GetParam();
    IntlSettings intl = IntlSettings::defaults();
    intl.sThousand = QString::fromLatin1(c.thousand);
    intl.sDecimal = QString::fromLatin1(c.decimal);
    EXPECT_DOUBLE_EQ(NumberFormat(intl).FmtVal(QString::fromLatin1(c.text)), c.expected) << c.text;
}

// Leading blanks are skipped and reading stops at the first character that does not fit, so
// "12abc" gives 12. Text without a number gives 0, which a caller cannot tell from a typed zero.
// With a decimal comma "1,5,7" first becomes "1.5,7", and reading then stops at the remaining
// comma with 1.5.
const ValCase kFmtValSeparators[] = {
    ValCase{",", ".", "1234.5", 1234.5},
    ValCase{",", ".", "  -12.25", -12.25},
    ValCase{",", ".", "12abc", 12},
    ValCase{",", ".", "", 0},
    ValCase{",", ".", "abc", 0},
    ValCase{".", ",", "1234,5", 1234.5},
    ValCase{".", ",", "-0,25", -0.25},
    ValCase{".", ",", "1,5,7", 1.5}, // only the first separator is replaced
    ValCase{",", "", "12.5", 12.5},
};
INSTANTIATE_TEST_SUITE_P(Separators, FmtValTest,
                         ::testing::ValuesIn(kFmtValSeparators)); // an empty separator changes nothing

} // namespace
