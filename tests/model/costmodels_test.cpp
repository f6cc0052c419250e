/*
 * Runs the cost models on a known set of parameters and compares cells of their result tables with
 * figures worked out by hand. The fixture holds one RoiData that the models read from and write
 * into: the staff table is filled before each test, the support table where a test asks for it.
 * Tables are indexed from 1, with "Today" in column 1 and Years 1 to 5 in columns 2 to 6. Figures
 * are compared without tolerance, so a change in rounding, or in the step where it happens, shows
 * up as a failure.
 */
#include "model/costmodels.h"
#include "model/roimodel.h"

#include "tests/model/sampleanalysis.h"
#include "tests/testlib/scriptedmessages.h"

#include <gtest/gtest.h>

namespace {

// The built-in defaults with the IS staff table filled, as the later models need it.
class CostModels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // GoogleTest builds a new fixture object for each test, so parameters changed by one test
        // never reach another. A failed ASSERT here keeps the test body from running on a
        // half-filled table.
        data = sample::builtInDefaults();
        ASSERT_TRUE(RunISStaffModel(data, data.results.isStaffResults));
    }
    void runSupport() { ASSERT_TRUE(RunSupportModel(data, data.results.supportResults)); }

    RoiData data;
};

TEST_F(CostModels, SalariesGrowFromTheRoundedValueBefore)
{
    data.parms.isStaffParms.LANMgr.Salary = 100;
    data.parms.isStaffParms.LANMgr.SalaryGrowthPcnt = 5;
    // SetUp has already filled the table from the defaults, so the model must run again for the
    // new salary to count.
    ASSERT_TRUE(RunISStaffModel(data, data.results.isStaffResults));
    // Growth of 5 % on the rounded value: 105 gives 110.25, kept as 110; 110 gives 115.5, kept as
    // 116; then 121.8 becomes 122 and 128.1 becomes 128.
    const double expected[] = {100, 105, 110, 116, 122, 128};
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(data.results.isStaffResults[i].LANMgr.Salary, expected[i - 1]) << "column " << i;
}

TEST_F(CostModels, StaffTableOfTheDefaults)
{
    const ISStaffResults &today = data.results.isStaffResults[1];
    const ISStaffResults &year1 = data.results.isStaffResults[2];
    // Servers and clients are taken per column.
    EXPECT_EQ(today.NumServers, 10);
    EXPECT_EQ(year1.NumClients, 500);
    // Costs and expenses count from Year 1 on; "Today" carries only counts and salaries.
    EXPECT_EQ(today.LANMgr.Cost, 0);
    EXPECT_EQ(today.Total.Cost, 0);
    EXPECT_EQ(today.Total.Salary, 0);
    EXPECT_EQ(today.TotalExpenses, 0);
    EXPECT_EQ(today.TotalCost, 0);
    // Heads of the three groups: 1 + 2.7 + 1.
    EXPECT_EQ(today.Total.HeadCount, 4.7);
    EXPECT_EQ(today.ServersPerLANMgr, 10);
    EXPECT_EQ(today.ClientsPerSupportStaff, 500);

    // Year 1: salaries 65625, 58800, 39900 times 1, 2.7, 1.
    EXPECT_EQ(year1.LANMgr.Cost, 65625);
    EXPECT_EQ(year1.SupportMgr.Cost, 158760);
    EXPECT_EQ(year1.SupportStaff.Cost, 39900);
    EXPECT_EQ(year1.Total.Cost, 264285);
    EXPECT_EQ(year1.Total.Salary, 56231); // 264285 / 4.7
    // Expenses per person grown 20 %: travel 12000 and 9000, equipment 6000, training and support 900.
    EXPECT_EQ(year1.ISMgrTravel, 44400);
    EXPECT_EQ(year1.ISSupportStaffTravel, 9000);
    EXPECT_EQ(year1.TotalTravel, 53400);
    EXPECT_EQ(year1.EquipmentExp, 28200);
    EXPECT_EQ(year1.TrainingExp, 4230);
    EXPECT_EQ(year1.SupportExp, 4230);
    EXPECT_EQ(year1.TotalExpenses, 90060);
    EXPECT_EQ(year1.TotalCost, 354345);
    EXPECT_EQ(year1.CumTotalCost, 354345);
    EXPECT_EQ(data.results.isStaffResults[3].CumTotalCost, 354345 + data.results.isStaffResults[3].TotalCost);
}

TEST_F(CostModels, SupportColumnsOfTheDefaults)
{
    runSupport();
    struct Column {
        int i;
        double calls, callsPerYear, hoursPerWeek, hoursPerYear, staffRate, staffCost, userSalary, userRate,
            userLoss;
    };
    // Each figure builds on the rounded one before it. Column 2: 85 calls * 52 weeks = 4420; 14.2
    // hours * 52 = 738.4, kept as 738; 738 * 19.18 = 14154.84 gives the staff cost 14155, and 738
    // * 31.55 = 23283.9 the user loss 23284. Column 1 has hours and rates, but "Today" is charged
    // nothing.
    const Column columns[] = {
        {1, 65, 3380, 10.8, 562, 18.27, 0, 62500, 30.05, 0},
        {2, 85, 4420, 14.2, 738, 19.18, 14155, 65625, 31.55, 23284},
    };
    for (const Column &c : columns) {
        const SupportResults &s = data.results.supportResults[c.i];
        SCOPED_TRACE(c.i);
        EXPECT_EQ(s.CallsPerWeek, c.calls);
        EXPECT_EQ(s.CallsPerYear, c.callsPerYear);
        EXPECT_EQ(s.HoursPerWeek, c.hoursPerWeek);
        EXPECT_EQ(s.HoursPerYear, c.hoursPerYear);
        EXPECT_EQ(s.StaffHourlyRate, c.staffRate);
        EXPECT_EQ(s.StaffCost, c.staffCost);
        EXPECT_EQ(s.UserSalary, c.userSalary);
        EXPECT_EQ(s.UserHourlyRate, c.userRate);
        EXPECT_EQ(s.UserLoss, c.userLoss);
    }
    EXPECT_EQ(data.results.supportResults[2].CumStaffCost, 14155);
    EXPECT_EQ(data.results.supportResults[2].CumUserLoss, 23284);
}

TEST_F(CostModels, TodayKeepsTheCurrentSystemsExpense)
{
    // A different amount per column shows which ones were added: the sum in column 3 is 1000 +
    // 2000 + 3000 = 6000, so "Today" is part of it.
    for (int i = 1; i <= 6; ++i)
        data.parms.isStaffParms.CurMgmtSystemExpenseYr[i] = 1000.0 * i;
    ASSERT_TRUE(RunISStaffModel(data, data.results.isStaffResults));
    const auto &r = data.results.isStaffResults;
    EXPECT_EQ(r[1].CurMgmtSystemExp, 1000);
    EXPECT_EQ(r[1].CumCurMgmtSystemExp, 1000);
    EXPECT_EQ(r[3].CurMgmtSystemExp, 3000);
    EXPECT_EQ(r[3].CumCurMgmtSystemExp, 6000);
    // ... while the staff and their expenses cost nothing in "Today".
    EXPECT_EQ(r[1].TotalCost, 0);
    EXPECT_EQ(r[1].CumTotalCost, 0);
}

TEST_F(CostModels, NegativeGrowthClampsAndStaysAtZero)
{
    // A growth of -150 % multiplies by -0.5. Without the clamp 65 calls would turn negative in
    // Year 1 and positive again in Year 2, so every later column is checked, not just the first.
    data.parms.supportParms.SupportCallGrowthPcnt = -150;
    data.parms.supportParms.AvgCallLengthGrowthPcnt = -150;
    runSupport();
    for (int i = 2; i <= 6; ++i) {
        EXPECT_EQ(data.results.supportResults[i].CallsPerWeek, 0) << i;
        EXPECT_EQ(data.results.supportResults[i].AvgCallLength, 0) << i;
        EXPECT_EQ(data.results.supportResults[i].StaffCost, 0) << i;
    }

    data.parms.mgmtTaskGrowth.Task[3] = {-150, -150};
    ASSERT_TRUE(RunMgmtTimeModel(data, data.results.mgmtTimeResults));
    for (int i = 2; i <= 6; ++i) {
        EXPECT_EQ(data.results.mgmtTimeResults[i].Task[3].TaskTime, 0) << i;
        EXPECT_EQ(data.results.mgmtTimeResults[i].Task[3].Frequency, 0) << i;
    }
}

TEST_F(CostModels, DowntimeSharesStayWithinZeroToHundred)
{
    runSupport();
    // Minutes per server start at 20, and 20 * -0.5 = -10 is held at 0. Shares have an upper bound
    // as well: 60 * 6 = 360 is held at 100.
    data.parms.downtimeParms.DowntimeGrowthPcnt = -150;
    data.parms.downtimeParms.AffectedUsersGrowthPcnt = 500;        // 10 -> 60 -> 100
    data.parms.downtimeParms.UnproductivityLevelGrowthPcnt = -150; // 50 -> 0
    ASSERT_TRUE(RunDowntimeModel(data, data.results.downtimeResults));
    const auto &d = data.results.downtimeResults;
    EXPECT_EQ(d[1].AffectedUsersPcnt, 10);
    EXPECT_EQ(d[2].AffectedUsersPcnt, 60);
    EXPECT_EQ(d[3].AffectedUsersPcnt, 100);
    EXPECT_EQ(d[6].AffectedUsersPcnt, 100);
    EXPECT_EQ(d[2].UnproductivityPcnt, 0);
    EXPECT_EQ(d[2].DowntimeMinPerServerWeek, 0);
    EXPECT_EQ(d[6].DowntimeMinPerServerWeek, 0);
}

TEST_F(CostModels, DowntimeOfTheDefaults)
{
    runSupport();
    ASSERT_TRUE(RunDowntimeModel(data, data.results.downtimeResults));
    const DowntimeResults &today = data.results.downtimeResults[1];
    // 20 minutes on 10 servers; 10 % of 500 users affected, half of them unproductive.
    EXPECT_EQ(today.DowntimeHrsPerWeek, 3.3);
    EXPECT_EQ(today.AffectedUsers, 50);
    EXPECT_EQ(today.UnproductiveUsers, 25);
    EXPECT_EQ(today.LostHrsPerWeek, 82.5);
    EXPECT_EQ(today.LostHrsPerYear, 4290);
    EXPECT_EQ(today.UserLoss, 0);
    const DowntimeResults &year1 = data.results.downtimeResults[2];
    EXPECT_EQ(year1.DowntimeMinPerServerWeek, 24);
    EXPECT_EQ(year1.DowntimeHrsPerWeek, 4);
    // 4 hours * 25 unproductive users * 52 weeks; at 31.55 an hour that makes the loss of 164060.
    EXPECT_EQ(year1.LostHrsPerYear, 5200);
    EXPECT_EQ(year1.UserHourlyRate, 31.55);
    EXPECT_EQ(year1.UserLoss, 164060);
    EXPECT_EQ(year1.CumUserLoss, 164060);
}

TEST_F(CostModels, TaskHoursAndShares)
{
    ASSERT_TRUE(RunMgmtTimeModel(data, data.results.mgmtTimeResults));
    const MgmtTimeResults &today = data.results.mgmtTimeResults[1];
    EXPECT_EQ(today.Task[1].HoursPerYear, 30); // 15 minutes, 10 a month
    // Eight tasks of 30 hours. Desktop and Proactive add 30 each to reach 300, so a single task is
    // 30 / 300 = 10 %.
    EXPECT_EQ(today.TasksSubtotal.HoursPerYear, 240);
    EXPECT_EQ(today.Total.HoursPerYear, 300);
    EXPECT_EQ(today.Task[8].PctOfTotal, 10);
    EXPECT_EQ(today.TasksSubtotal.PctOfTotal, 80);
    EXPECT_EQ(today.Proactive.PctOfTotal, 10);
    EXPECT_EQ(today.Total.PctOfTotal, 100);
    // Frequencies grow 30 % a year, rounded to whole occurrences: 13, 17.
    EXPECT_EQ(data.results.mgmtTimeResults[2].Desktop.Frequency, 13);
    EXPECT_EQ(data.results.mgmtTimeResults[3].Desktop.Frequency, 17);
    EXPECT_EQ(data.results.mgmtTimeResults[3].Desktop.HoursPerYear, 51);

    ASSERT_TRUE(RunMgmtCostsModel(data, data.results.mgmtCostsResults));
    const auto &costs = data.results.mgmtCostsResults;
    EXPECT_EQ(costs[1].Total.Cost, 0);
    // Year 1: a LAN manager's 65625 a year is 31.55 an hour; 312 task hours, 39 each of the others.
    EXPECT_EQ(costs[2].Tasks.Cost, 9844);
    EXPECT_EQ(costs[2].Desktop.Cost, 1230);
    EXPECT_EQ(costs[2].Total.Cost, 9844 + 1230 + 1230);
    EXPECT_EQ(costs[3].CumTotal.Cost, costs[2].Total.Cost + costs[3].Total.Cost);
}

TEST_F(CostModels, NoTaskHoursGiveZeroSharesAndAFullTotal)
{
    // Without hours the total to divide by is 0. The shares then read 0, while the total line
    // still reads 100.
    data.parms.mgmtTasks = {};
    ASSERT_TRUE(RunMgmtTimeModel(data, data.results.mgmtTimeResults));
    for (int i = 1; i <= 6; ++i) {
        const MgmtTimeResults &t = data.results.mgmtTimeResults[i];
        EXPECT_EQ(t.Task[1].PctOfTotal, 0);
        EXPECT_EQ(t.TasksSubtotal.PctOfTotal, 0);
        EXPECT_EQ(t.Total.PctOfTotal, 100);
    }
}

TEST_F(CostModels, KellwanderCostsCountInTodayAndRoundTheirRunningSum)
{
    ImplementationCostParms &imp = data.parms.implementationCosts;
    imp.ImplementationHrsYr[1] = 10;
    imp.ImplementationRateYr[1] = 37.25;
    for (int i = 1; i <= 6; ++i)
        imp.AddHWSWCostsYr[i] = 0.4;
    imp.TrainingCostsYr[1] = 500;
    // A part holds its column, name, quantity and unit cost. The two parts of column 1 add up to 2
    // * 995.5 + 1 * 10.
    data.licenseParts.append({1, QStringLiteral("Small office"), 2, 995.5});
    data.licenseParts.append({1, QStringLiteral("Small office"), 1, 10});
    data.licenseParts.append({6, QStringLiteral("Site"), 1, 5000});
    // A period of 5 covers columns 1 to 5, so column 6 stays a default result although it has a
    // part and an added cost of its own.
    data.analysisPeriod = 5;
    ASSERT_TRUE(RunKellwanderCostsModel(data, data.results.productCostsResults));
    const auto &pc = data.results.productCostsResults;
    EXPECT_EQ(pc[1].Licensing, 1991 + 10);
    EXPECT_EQ(pc[1].Implementation, 373); // 372.5 rounded
    EXPECT_EQ(pc[1].Training, 500);
    EXPECT_EQ(pc[1].Total, 2001 + 373 + 0.4 + 500);
    // The first column enters the sum unrounded. From the second on the sum is rounded: 2874.8
    // gives 2875, and 2875 + 0.4 gives 2875 again.
    EXPECT_EQ(pc[1].CumTotal, 2874.4);
    EXPECT_EQ(pc[2].CumTotal, 2875); // Round(2874.4 + 0.4)
    EXPECT_EQ(pc[3].CumTotal, 2875);
    // The Year 5 part lies beyond the period of five columns.
    for (int i = 1; i <= 6; ++i)
        EXPECT_NE(pc[i].Licensing, 5000) << i;
    EXPECT_EQ(pc[6], ProductCostsResults{});
}

TEST_F(CostModels, EmptyPartListCostsNothing)
{
    ASSERT_TRUE(RunKellwanderCostsModel(data, data.results.productCostsResults));
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(data.results.productCostsResults[i].Licensing, 0);
}

TEST_F(CostModels, OverflowFailsTheModelAfterAReport)
{
    // Messages left from before would spoil the count of exactly one below.
    ScriptedMessages::current().clear();
    data.parms.isStaffParms.SupportStaff.Salary = 1e308;
    // 1e308 * 6 exceeds the largest double, about 1.8e308, so the first growth step overflows.
    data.parms.isStaffParms.SupportStaff.SalaryGrowthPcnt = 500;
    EXPECT_FALSE(RunISStaffModel(data, data.results.isStaffResults));
    const auto shown = ScriptedMessages::current().takeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].icon, msg::Icon::Stop);
    EXPECT_TRUE(shown[0].text.contains(QLatin1String("RunISStaffModel")));
    // What was computed before the error stays.
    EXPECT_EQ(data.results.isStaffResults[1].NumServers, 10);
}

} // namespace
