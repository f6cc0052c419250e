/*
 * Runs the library's rounding routine over shared tables of cases, each a value, a number of
 * decimals and the exact result, and checks apart from them that infinities and not-a-number pass
 * through.
 */
#include "tests/support/pluxolapi.h"
#include "tests/testlib/roundcases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class RoundDblTest : public ::testing::TestWithParam<RoundCase>
{
};

TEST_P(RoundDblTest, GivesTheRoundedValue)
{
    const PluxolApi &api = PluxolApi::get();
    ASSERT_TRUE(api.isBound());
    const RoundCase &c = GetParam();
    const double result = api.roundDbl(c.value, c.decimals);
    EXPECT_EQ(result, c.expected);
    // Zero and negative zero compare equal, so the check above cannot tell them apart; the sign
    // bit can.
    EXPECT_EQ(std::signbit(result), std::signbit(c.expected)) << "sign of " << result;
}

using namespace roundcases;

// Each table gets its own prefix, so a failing test's name tells which rounding rule broke.
INSTANTIATE_TEST_SUITE_P(HalvesAwayFromZero, RoundDblTest, ::testing::ValuesIn(kHalvesAwayFromZero));
INSTANTIATE_TEST_SUITE_P(BinaryForm, RoundDblTest, ::testing::ValuesIn(kBinaryForm));
INSTANTIATE_TEST_SUITE_P(Unchanged, RoundDblTest, ::testing::ValuesIn(kUnchanged));
INSTANTIATE_TEST_SUITE_P(NoNegativeZero, RoundDblTest, ::testing::ValuesIn(kNoNegativeZero));
INSTANTIATE_TEST_SUITE_P(Large, RoundDblTest, ::testing::ValuesIn(kLarge));

TEST(RoundDbl, LeavesNotANumberAndInfinity)
{
    const PluxolApi &api = PluxolApi::get();
    ASSERT_TRUE(api.isBound());
    const double inf = std::numeric_limits<double>::infinity();
    // Not-a-number is unequal even to itself, so it needs isnan instead of a comparison.
    EXPECT_TRUE(std::isnan(api.roundDbl(std::numeric_limits<double>::quiet_NaN(), 2)));
    EXPECT_EQ(api.roundDbl(inf, 2), inf);
    EXPECT_EQ(api.roundDbl(-inf, 0), -inf);
}

} // namespace
