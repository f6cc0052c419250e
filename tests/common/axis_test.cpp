/*
 * Holds ComputeYAxisMax and ComputeScaleFactor to tables of inputs and expected results, run row
 * by row through parameterised tests. The axis tables are split at 1 and at 10 because the
 * rounding rule changes there. The scale tests hand in an IntlSettings, which supplies the
 * abbreviation. An infinite input raises an error report, so that test runs inside an
 * ErrorReportScope.
 */
#include "common/axis.h"

#include "tests/common/errorreportscope.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

struct AxisCase {
    double value;
    double expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AxisCase; without it a failing row would be printed as raw bytes.
void PrintTo(const AxisCase &c, std::ostream *os)
{
    *os << "ComputeYAxisMax(" << c.value << ")";
}

class YAxisMaxTest : public ::testing::TestWithParam<AxisCase>
{
};

TEST_P(YAxisMaxTest, RoundsUp)
{
    EXPECT_DOUBLE_EQ(ComputeYAxisMax(GetParam().value), GetParam().expected);
}

const AxisCase kYAxisMaxUpToOne[] = {
    AxisCase{-50, 1},
    AxisCase{0, 1},
    AxisCase{0.5, 1},
    AxisCase{1, 1},
};
INSTANTIATE_TEST_SUITE_P(UpToOne, YAxisMaxTest, ::testing::ValuesIn(kYAxisMaxUpToOne));

// Up to 10: the next whole number, raised to an even one.
const AxisCase kYAxisMaxUpToTen[] = {
    AxisCase{1.01, 2}, AxisCase{2, 2},    AxisCase{2.1, 4}, AxisCase{3, 4},   AxisCase{4, 4},
    AxisCase{5, 6},    AxisCase{8.5, 10}, AxisCase{9, 10},  AxisCase{10, 10},
};
INSTANTIATE_TEST_SUITE_P(UpToTen, YAxisMaxTest, ::testing::ValuesIn(kYAxisMaxUpToTen));

// Above ten the result moves in half steps of the leading digit: 1234 gives 1500 and 1750 gives
// 2000. A value exactly on a half step moves on (1500 gives 2000, 15 gives 20), while 100 and 1000
// stay as they are.
const AxisCase kYAxisMaxAboveTen[] = {
    AxisCase{1234, 1500},  AxisCase{1750, 2000},     AxisCase{1500, 2000},   AxisCase{11, 15},
    AxisCase{15, 20},      AxisCase{99, 100},        AxisCase{100, 100},     AxisCase{1000, 1000},
    AxisCase{10.01, 15},   AxisCase{101, 150},       AxisCase{2.4e6, 2.5e6}, AxisCase{2.6e6, 3e6},
    AxisCase{9.6e9, 1e10}, AxisCase{4.2e15, 4.5e15},
};
INSTANTIATE_TEST_SUITE_P(AboveTen, YAxisMaxTest, ::testing::ValuesIn(kYAxisMaxAboveTen));

TEST(YAxisMaxErrors, NonFiniteValueReportsAndComesBack)
{
    ErrorReportScope scope;
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ComputeYAxisMax(inf), inf);
    EXPECT_EQ(scope.boxes(), 1);
}

struct ScaleCase {
    double value;
    double factor;
    const char *symbol;
};

class ScaleFactorTest : public ::testing::TestWithParam<ScaleCase>
{
};

TEST_P(ScaleFactorTest, PicksFactorAndAbbreviation)
{
    IntlSettings intl = IntlSettings::defaults();
    intl.Thou = u"T"_s;
    intl.Mil = u"Mio"_s;
    intl.Bil = u"Mrd"_s;
    const ScaleFactor s = ComputeScaleFactor(GetParam().value, intl);
    EXPECT_EQ(s.factor, GetParam().factor);
    EXPECT_EQ(s.symbol, QString::fromLatin1(GetParam().symbol));
}

// Each limit belongs to the larger factor: 999.99 stays unscaled, 1000 does not. The value itself
// is compared, not its magnitude, so -5000 keeps factor 1. Nothing lies above 1e9, so 3e12 still
// uses it.
const ScaleCase kScaleFactorMagnitudes[] = {
    ScaleCase{-5000, 1, ""},    ScaleCase{0, 1, ""},
    ScaleCase{999, 1, ""},      ScaleCase{999.99, 1, ""},
    ScaleCase{1000, 1000, "T"}, ScaleCase{999999, 1000, "T"},
    ScaleCase{1e6, 1e6, "Mio"}, ScaleCase{999999999, 1e6, "Mio"},
    ScaleCase{1e9, 1e9, "Mrd"}, ScaleCase{3e12, 1e9, "Mrd"},
};
INSTANTIATE_TEST_SUITE_P(Magnitudes, ScaleFactorTest, ::testing::ValuesIn(kScaleFactorMagnitudes));

TEST(ScaleFactor, UsesDefaultAbbreviations)
{
    const ScaleFactor s = ComputeScaleFactor(1000, IntlSettings::defaults());
    EXPECT_EQ(s.factor, 1000);
    EXPECT_EQ(s.symbol, u"K");
}

} // namespace
