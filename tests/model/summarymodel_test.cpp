#include "model/summarymodel.h"

#include "tests/model/sampleanalysis.h"

#include <gtest/gtest.h>

namespace {

// Hand-made tables in place of the other models' output, so the summary's own
// arithmetic is what is tested.
class SummaryModel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        data.analysisPeriod = 6;
        data.parms.summaryParms.CostOfFunds = 12;
        RoiResults &r = data.results;
        // Kellwander costs 1000 in "Today" against a current system of 100 a year.
        r.productCostsResults[1].Total = 1000;
        for (int i = 1; i <= 6; ++i)
            r.isStaffResults[i].CurMgmtSystemExp = 100;
        // From Year 1 on the current staff cost 600, with Kellwander 300; the other
        // categories save 40, 30 and 30.
        for (int i = 2; i <= 6; ++i) {
            r.isStaffResults[i].TotalCost = 500;
            r.supportResults[i].StaffCost = 100;
            r.isStaffSavingsResults[i].TotalCost = 250;
            r.supportSavingsResults[i].WithProduct.StaffCost = 50;
            r.mgmtCostsResults[i].Total.Cost = 60;
            r.mgmtSavingsResults[i].TotalCost.Cost = 20;
            r.supportResults[i].UserLoss = 50;
            r.downtimeResults[i].UserLoss = 30;
            r.supportSavingsResults[i].WithProduct.UserLoss = 20;
            r.downtimeSavingsResults[i].WithProduct.UserLoss = 0;
        }
    }
    RoiData data;
};

TEST_F(SummaryModel, CategoriesSavingsAndTheirRunningSums)
{
    ASSERT_TRUE(RunSummaryModel(data, data.results.summaryResults));
    const auto &s = data.results.summaryResults;

    // "Today": only the current system's expense counts, so the total savings equal it.
    EXPECT_EQ(s[1].Before.Total, 100);
    EXPECT_EQ(s[1].After.NetMgmtSystem, 1000);
    EXPECT_EQ(s[1].CostAvoidance, 100);
    EXPECT_EQ(s[1].TotalSavings, 100);
    EXPECT_EQ(s[1].CumCostAvoidance, s[1].CostAvoidance);
    EXPECT_EQ(s[1].CumUserProductivitySavings, s[1].UserProductivitySavings);
    EXPECT_EQ(s[1].Before.CumTotal, 100);
    EXPECT_EQ(s[1].After.CumTotal, 1000);

    EXPECT_EQ(s[2].Before.MgmtEfficiency, 600);
    EXPECT_EQ(s[2].After.MgmtEfficiency, 300);
    EXPECT_EQ(s[2].Before.UserProductivity, 80);
    EXPECT_EQ(s[2].After.UserProductivity, 20);
    EXPECT_EQ(s[2].Before.Total, 600 + 60 + 80 + 100);
    EXPECT_EQ(s[2].After.Total, 300 + 20 + 20 + 0);
    EXPECT_EQ(s[2].MgmtEfficiencySavings, 300);
    EXPECT_EQ(s[2].MgmtProductivitySavings, 40);
    EXPECT_EQ(s[2].UserProductivitySavings, 60);
    // Kellwander's costs are not deducted from the savings.
    EXPECT_EQ(s[2].TotalSavings, 100 + 300 + 40 + 60);
    EXPECT_EQ(s[6].CumTotalSavings, 100 + 5 * 500);
    EXPECT_EQ(s[6].CumMgmtEfficiencySavings, 5 * 300);
    EXPECT_EQ(s[6].After.CumNetMgmtSystem, 1000);
    EXPECT_EQ(s[6].Before.CumMgmtEfficiency, 5 * 600);
}

TEST_F(SummaryModel, WholePeriodFiguresFromTheNetFlows)
{
    // Net flows -1000, 500, 500, 500, 500, 500 at a cost of funds of 12.
    data.results.isStaffResults[1].CurMgmtSystemExp = 0;
    ASSERT_TRUE(RunSummaryModel(data, data.results.summaryResults));
    const SummaryResults &whole = data.results.summaryResults[1];
    EXPECT_EQ(whole.NPV, 802.388101172502);
    EXPECT_NEAR(whole.IRR, 41.1, 1e-9);
    // Costs 1000 in "Today", benefits 500 a year: paid back at the end of Year 2.
    EXPECT_EQ(whole.PaybackMonth, 24);
    EXPECT_EQ(data.results.summaryResults[2].NPV, 0);
}

TEST_F(SummaryModel, ShorterPeriodUsesOnlyItsColumns)
{
    data.results.isStaffResults[1].CurMgmtSystemExp = 0;
    data.analysisPeriod = 2;
    ASSERT_TRUE(RunSummaryModel(data, data.results.summaryResults));
    const SummaryResults &whole = data.results.summaryResults[1];
    EXPECT_NEAR(whole.NPV, -1000 + 500 / 1.12, 1e-9);
    EXPECT_EQ(whole.PaybackMonth, -1);
    EXPECT_EQ(data.results.summaryResults[3], SummaryResults{});
}

} // namespace
