#include "model/financial.h"

#include <gtest/gtest.h>

#include <cmath>

#include <vector>

namespace {

TEST(CalcNPV, DiscountsEveryYearButToday)
{
    const std::vector<double> flows{-1000, 500, 500, 500, 500, 500};
    // Bit for bit: the shortest form of the result is exactly these digits.
    EXPECT_EQ(CalcNPV(flows, 12), 802.388101172502);
    // At 0 % nothing is discounted.
    EXPECT_DOUBLE_EQ(CalcNPV(flows, 0), 1500);
    // A single flow is "Today" only.
    EXPECT_DOUBLE_EQ(CalcNPV(std::vector<double>{-250}, 12), -250);
}

TEST(CalcNPV, RateOfMinusHundredIsNudgedInsteadOfFailing)
{
    const std::vector<double> flows{-1000, 500, 500};
    const double npv = CalcNPV(flows, -100);
    EXPECT_TRUE(std::isfinite(npv));
    EXPECT_DOUBLE_EQ(npv, CalcNPV(flows, -100.00000000001));
    EXPECT_NE(npv, 0);
}

struct IrrCase {
    const char *name;
    std::vector<double> flows;
    double expected;
};

class CalcIRRCases : public ::testing::TestWithParam<IrrCase>
{
};

TEST_P(CalcIRRCases, FindsTheRateTheSearchStopsAt)
{
    const IrrCase &c = GetParam();
    EXPECT_NEAR(CalcIRR(c.flows), c.expected, 1e-9) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Search, CalcIRRCases,
                         ::testing::Values(
                             // Zero NPV near 41.04: the fine search stops one step past the smallest |NPV|.
                             IrrCase{"upward", {-1000, 500, 500, 500, 500, 500}, 41.1},
                             // Negative sum: downward search from +5.
                             IrrCase{"downward", {-100, 10, 10, 10, 10, 10}, -20.1},
                             // Zero NPV near 1.65 %, but the upward search never looks below 5.
                             IrrCase{"upward floor", {-1000, 210, 210, 210, 210, 210}, 5.1},
                             IrrCase{"only positive", {1, 2, 3}, 10000},
                             IrrCase{"only negative", {-1, -2}, -10000}, IrrCase{"all zero", {0, 0, 0, 0}, 0},
                             IrrCase{"zero with a positive", {0, 0, 7}, 10000}),
                         [](const auto &info) {
                             std::string name = info.param.name;
                             for (char &ch : name)
                                 if (ch == ' ')
                                     ch = '_';
                             return name;
                         });

TEST(CalcIRR, CarriesTheFloatingErrorOfItsSteps)
{
    // 40 + eleven steps of 0.1 accumulated in a double, not 41.1 itself.
    double expected = 40;
    for (int i = 0; i < 11; ++i)
        expected += 0.1;
    EXPECT_EQ(CalcIRR(std::vector<double>{-1000, 500, 500, 500, 500, 500}), expected);
    EXPECT_NE(expected, 41.1);
}

TEST(CalcIRR, CoarseStopBeyondFiveThousandIsReportedAsTheLimit)
{
    // |NPV| keeps falling far up the rates: a tiny outlay against a huge return.
    EXPECT_EQ(CalcIRR(std::vector<double>{-1, 1e6}), 10000);
}

struct BreakEvenCase {
    const char *name;
    std::vector<double> costs;
    std::vector<double> benefits;
    int expected;
};

class CalcBreakEvenMonthCases : public ::testing::TestWithParam<BreakEvenCase>
{
};

TEST_P(CalcBreakEvenMonthCases, CountsMonthsFromYearOne)
{
    const BreakEvenCase &c = GetParam();
    EXPECT_EQ(CalcBreakEvenMonth(c.costs, c.benefits), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Payback, CalcBreakEvenMonthCases,
    ::testing::Values(
        BreakEvenCase{"year two month eight", {1000, 0, 0, 0, 0, 0}, {0, 600, 600, 600, 600, 600}, 20},
        BreakEvenCase{"last month of year one", {1200, 0, 0, 0, 0, 0}, {0, 1200, 0, 0, 0, 0}, 12},
        BreakEvenCase{"paid back in today", {100, 0, 0, 0, 0, 0}, {200, 0, 0, 0, 0, 0}, 1},
        BreakEvenCase{"never", {1000, 100, 100, 100, 100, 100}, {0, 150, 150, 150, 150, 150}, -1},
        BreakEvenCase{"nothing at all", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 1},
        // Costs in the break-even year grow month by month with the benefits.
        BreakEvenCase{"yearly costs", {1000, 1200, 0, 0}, {0, 3600, 0, 0}, 5},
        BreakEvenCase{"single column", {100}, {200}, -1}),
    [](const auto &info) {
        std::string name = info.param.name;
        for (char &ch : name)
            if (ch == ' ')
                ch = '_';
        return name;
    });

TEST(CalcBreakEvenMonth, MonthlyStepsAreSinglePrecision)
{
    // 8.4 / 12 held in single precision is 0.69999998..., so six monthly steps
    // stay just below 4.2 and the benefits catch up in month 7 (month 6 with
    // double steps).
    const std::vector<double> costs{4.2, 0};
    const std::vector<double> benefits{0, 8.4};
    EXPECT_EQ(CalcBreakEvenMonth(costs, benefits), 7);
}

TEST(CalcBreakEvenMonth, OverflowingMonthlyValueIsReportedAsNever)
{
    const std::vector<double> costs{0, 1e300};
    const std::vector<double> benefits{0, 1e301};
    EXPECT_EQ(CalcBreakEvenMonth(costs, benefits), -1);
}

} // namespace
