#include "common/format.h"

#include "tests/common/errorreportscope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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

// A value that rounds to zero has no sign.
const FmtCase kFmtNegativeZero[] = {
    FmtCase{-0.001, 2, true, "0.00"},  FmtCase{-0.004999, 2, true, "0.00"},
    FmtCase{-0.4, 0, true, "0"},       FmtCase{-0.0, 2, true, "0.00"},
    FmtCase{-0.0, 0, true, "0"},       FmtCase{-1e-12, 10, false, "0.0000000000"},
    FmtCase{-0.005, 2, true, "-0.01"}, FmtCase{-0.05, 1, true, "-0.1"},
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

TEST(FmtSeparators, UsesTheGivenSeparators)
{
    IntlSettings intl = IntlSettings::defaults();
    intl.sThousand = QStringLiteral(".");
    intl.sDecimal = QStringLiteral(",");
    const NumberFormat fmt(intl);
    EXPECT_EQ(fmt.Fmt(1234.5, 2, true), u"1.234,50");
    EXPECT_EQ(fmt.Fmt(1234567.891, 2, false), u"1234567,89");
    EXPECT_EQ(fmt.Fmt(-0.001, 2, true), u"0,00");
}

TEST(FmtSeparators, EmptyThousandsSeparatorGroupsNothing)
{
    IntlSettings intl = IntlSettings::defaults();
    intl.sThousand.clear();
    EXPECT_EQ(NumberFormat(intl).Fmt(1234567, 0, true), u"1234567");
}

TEST(FmtErrors, NegativeDecimalsReportAndGiveEmptyText)
{
    ErrorReportScope scope;
    const IntlSettings intl = IntlSettings::defaults();
    EXPECT_EQ(NumberFormat(intl).Fmt(1.5, -1, true), QString());
    EXPECT_EQ(scope.boxes(), 1);
}

TEST(FmtErrors, NonFiniteValueReportsAndGivesEmptyText)
{
    ErrorReportScope scope;
    const IntlSettings intl = IntlSettings::defaults();
    EXPECT_EQ(NumberFormat(intl).Fmt(std::numeric_limits<double>::infinity(), 2, true), QString());
    EXPECT_EQ(NumberFormat(intl).FmtCurrency(std::nan(""), 2), QString());
    EXPECT_GE(scope.boxes(), 2);
}

struct CurrencyCase {
    double value;
    int16_t mode;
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

const CurrencyCase kFmtCurrencyModes[] = {
    CurrencyCase{1234.567, 1, 0, "$1,234.57"},
    CurrencyCase{-1234.5, 1, 0, "-$1,234.50"},
    CurrencyCase{-0.001, 1, 0, "$0.00"},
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
        const bool negative = t.startsWith(u'-');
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
    intl.sCurrency = QStringLiteral("DM");
    const NumberFormat fmt(intl);
    EXPECT_EQ(fmt.FmtCurrencyAddSymbols(QStringLiteral("-12"), QStringLiteral("K")), u"-DM12K");
    EXPECT_EQ(fmt.FmtCurrencyAddSymbols(QStringLiteral("12"), QString()), u"DM12");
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
