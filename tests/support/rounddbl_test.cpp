#include "tests/support/pluxolapi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace {

struct RoundCase {
    double value;
    int16_t decimals;
    double expected; // compared bit for bit, the sign of zero included
};

std::ostream &operator<<(std::ostream &os, const RoundCase &c)
{
    return os << "RoundDbl(" << c.value << ", " << c.decimals << ")";
}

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
    EXPECT_EQ(std::signbit(result), std::signbit(c.expected)) << "sign of " << result;
}

constexpr double kMax = std::numeric_limits<double>::max();

INSTANTIATE_TEST_SUITE_P(HalvesAwayFromZero, RoundDblTest,
                         ::testing::Values(RoundCase{1234.5678, 2, 1234.57}, RoundCase{-1234.4, 0, -1234.0},
                                           RoundCase{-1234.6, 0, -1235.0}, RoundCase{2.5, 0, 3.0},
                                           RoundCase{-2.5, 0, -3.0}, RoundCase{0.5, 0, 1.0},
                                           RoundCase{-0.5, 0, -1.0}, RoundCase{0.125, 2, 0.13},
                                           RoundCase{1234.5678, 3, 1234.568}));

// No decimal correction: the binary value decides, and the half is added before scaling.
INSTANTIATE_TEST_SUITE_P(BinaryForm, RoundDblTest,
                         ::testing::Values(RoundCase{1.005, 2, 1.0}, RoundCase{2.675, 2, 2.68}));

INSTANTIATE_TEST_SUITE_P(Unchanged, RoundDblTest,
                         ::testing::Values(RoundCase{5.0, -1, 5.0}, RoundCase{1234.5678, -3, 1234.5678},
                                           RoundCase{-3.0, 10, -3.0}, RoundCase{0.0, 2, 0.0}));

// A negative value that rounds to zero, and -0 itself, come back as +0.
INSTANTIATE_TEST_SUITE_P(NoNegativeZero, RoundDblTest,
                         ::testing::Values(RoundCase{-0.004, 2, 0.0}, RoundCase{-0.4, 0, 0.0},
                                           RoundCase{-0.0, 2, 0.0}, RoundCase{-0.0, -1, 0.0},
                                           RoundCase{-1e-320, 2, 0.0}));

// Beyond the range of a 64-bit integer the truncation still works, and a value too
// large to scale keeps its value instead of turning infinite.
INSTANTIATE_TEST_SUITE_P(Large, RoundDblTest,
                         ::testing::Values(RoundCase{1e19, 2, 1e19}, RoundCase{-1e19, 0, -1e19},
                                           RoundCase{9.3e18, 0, 9.3e18}, RoundCase{1e300, 2, 1e300},
                                           RoundCase{-1e300, 0, -1e300}, RoundCase{1e300, 10, 1e300},
                                           RoundCase{kMax, 0, kMax}, RoundCase{kMax, 2, kMax},
                                           RoundCase{1.5, 300, 1.5}, RoundCase{0.0, 400, 0.0}));

TEST(RoundDbl, LeavesNotANumberAndInfinity)
{
    const PluxolApi &api = PluxolApi::get();
    ASSERT_TRUE(api.isBound());
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(api.roundDbl(std::numeric_limits<double>::quiet_NaN(), 2)));
    EXPECT_EQ(api.roundDbl(inf, 2), inf);
    EXPECT_EQ(api.roundDbl(-inf, 0), -inf);
}

} // namespace
