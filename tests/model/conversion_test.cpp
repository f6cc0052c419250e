/*
 * Checks that changing the exchange rate rescales the money values of an analysis and leaves its
 * counts, hours and percentages alone. The table-driven test sets one field, converts the whole
 * analysis from rate 1 to 1.5 and reads the same field again. Two further tests cover conversion
 * between two rates other than 1, and a rate of zero, which must be reported through the shared
 * ScriptedMessages and change nothing.
 */
#include "model/conversion.h"

#include "tests/model/sampleanalysis.h"
#include "tests/testlib/scriptedmessages.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

RoiData pricedAnalysis()
{
    RoiData d = sample::seededAnalysis();
    d.introProfile.SalaryLANMgr = 62000;
    d.introProfile.SalarySupportMgr = 56000;
    d.introProfile.SalarySupportStaff = 38000;
    // This is the catalogue entry whose unit cost the CatalogueUnitCost case converts.
    d.licenseCategories[2] = {true, QStringLiteral("Site"), 1000, 1995};
    d.parms.implementationCosts.ImplementationRateYr[3] = 20;
    d.parms.implementationCosts.AddHWSWCostsYr[2] = 0;
    return d;
}

// Converting from rate 1 to rate 1.5: money in whole units, the hourly rate in cents.
struct MoneyCase {
    const char *name;
    // Returns a reference, so that one function serves both to set the starting value and to read
    // the result.
    std::function<double &(RoiData &)> field;
    double before;
    double after;
};

void PrintTo(const MoneyCase &c, std::ostream *os)
{
    *os << c.name;
}

class ExchangeRateConversion : public ::testing::TestWithParam<MoneyCase>
{
};

TEST_P(ExchangeRateConversion, ConvertsEachMoneyParameter)
{
    const MoneyCase &c = GetParam();
    RoiData data = pricedAnalysis();
    // Overwrites whatever pricedAnalysis() put there, so the expected result depends only on the
    // numbers in the case.
    c.field(data) = c.before;
    ChangeParmsToExchangeRate(data, 1.0, 1.5);
    EXPECT_EQ(c.field(data), c.after);
}

// The explicit return type is needed: without it the lambda would return a copy, and setting the
// starting value would not reach the analysis.
#define FIELD(path) [](RoiData &d) -> double & { return d.path; }

// Several amounts are chosen to land on a half, which must round up: 751 * 1.5 = 1126.5 gives
// 1127, and 995 * 1.5 = 1492.5 gives 1493, where rounding halves to even would give 1126 and 1492.
// The hourly rate of 95.5 becomes 143.25 and keeps its cents.
INSTANTIATE_TEST_SUITE_P(
    Fields, ExchangeRateConversion,
    ::testing::Values(
        MoneyCase{"IntroLANMgrSalary", FIELD(introProfile.SalaryLANMgr), 62500, 93750},
        MoneyCase{"IntroSupportStaffSalary", FIELD(introProfile.SalarySupportStaff), 38000, 57000},
        MoneyCase{"LANMgrSalary", FIELD(parms.isStaffParms.LANMgr.Salary), 62500, 93750},
        MoneyCase{"SupportMgrSalary", FIELD(parms.isStaffParms.SupportMgr.Salary), 56001, 84002},
        MoneyCase{"TravelExpense", FIELD(parms.isStaffParms.ISSupportStaffTravelExpense.Expense), 7500,
                  11250},
        MoneyCase{"TrainingExpense", FIELD(parms.isStaffParms.TrainingExpense.Expense), 751, 1127},
        MoneyCase{"CurrentSystemYear6", FIELD(parms.isStaffParms.CurMgmtSystemExpenseYr[6]), 45000, 67500},
        MoneyCase{"EndUserSalary", FIELD(parms.supportParms.Salary), 62500, 93750},
        MoneyCase{"CatalogueUnitCost", FIELD(licenseCategories[2].UnitCost), 1995, 2993},
        MoneyCase{"PartUnitCost", FIELD(licenseParts[1].UnitCost), 995, 1493},
        MoneyCase{"ImplementationRate", FIELD(parms.implementationCosts.ImplementationRateYr[3]), 20, 30},
        MoneyCase{"ImplementationRateCents", FIELD(parms.implementationCosts.ImplementationRateYr[1]), 95.5,
                  143.25},
        MoneyCase{"HardwareSoftware", FIELD(parms.implementationCosts.AddHWSWCostsYr[1]), 12000, 18000},
        MoneyCase{"TrainingCosts", FIELD(parms.implementationCosts.TrainingCostsYr[2]), 2000, 3000},
        MoneyCase{"ZeroStaysZero", FIELD(parms.implementationCosts.AddHWSWCostsYr[2]), 0, 0},
        // Counts, hours, minutes and percentages are not money.
        MoneyCase{"ServersUntouched", FIELD(parms.isStaffParms.NumServersYr[1]), 40, 40},
        MoneyCase{"HoursUntouched", FIELD(parms.implementationCosts.ImplementationHrsYr[1]), 160, 160},
        MoneyCase{"CallLengthUntouched", FIELD(parms.supportParms.AvgCallLength), 10, 10},
        MoneyCase{"QuantityUntouched", FIELD(licenseParts[1].Quantity), 40, 40},
        MoneyCase{"CostOfFundsUntouched", FIELD(parms.summaryParms.CostOfFunds), 12, 12}),
    [](const auto &info) { return std::string(info.param.name); });

#undef FIELD

TEST(ExchangeRateConversionRates, ConvertsBetweenTwoForeignRates)
{
    RoiData data = pricedAnalysis();
    data.parms.supportParms.Salary = 50000;
    // The old rate is divided out before the new one applies: 50000 / 0.8 = 62500, and 62500 * 1.2
    // = 75000. With an old rate of 1, as in the table above, a missing division would go
    // unnoticed.
    ChangeParmsToExchangeRate(data, 0.8, 1.2);
    EXPECT_EQ(data.parms.supportParms.Salary, 75000);
    EXPECT_EQ(data.parms.isStaffParms.NumClientsYr, sample::seededAnalysis().parms.isStaffParms.NumClientsYr);
}

TEST(ExchangeRateConversionRates, ARateOfZeroIsReportedAndLeavesEachValue)
{
    // The message store is shared between tests, so it is emptied first; otherwise an earlier
    // message could satisfy the check that something was shown.
    ScriptedMessages::current().clear();
    RoiData data = pricedAnalysis();
    const RoiData before = data;
    ChangeParmsToExchangeRate(data, 0.0, 1.5);
    EXPECT_EQ(data.parms, before.parms);
    EXPECT_EQ(data.licenseParts, before.licenseParts);
    EXPECT_FALSE(ScriptedMessages::current().takeShown().isEmpty());

    double value = 10;
    // The single-value function signals the zero rate by returning false and leaves its argument
    // as it was.
    EXPECT_FALSE(ChangeRateRound(value, 0.0, 2.0, 0));
    EXPECT_EQ(value, 10);
    // Leaves no message from the calls above for a later test to find.
    ScriptedMessages::current().clear();
}

} // namespace
