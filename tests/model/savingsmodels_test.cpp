/*
 * Checks the savings models, which compare today's costs with the costs after the change, against
 * figures worked out by hand. Each test starts from the built-in defaults, alters parameters, runs
 * the six cost models and then the savings models, which read the cost tables from the same
 * RoiData. Results are indexed by column: 1 is "Today" and 2 is Year 1, the first column with
 * growth. Most expected values include intermediate rounding, so they change if a model rounds at
 * another step.
 */
#include "model/costmodels.h"
#include "model/savingsmodels.h"

#include "tests/model/sampleanalysis.h"

#include "common/supportlibrary.h"

#include <gtest/gtest.h>

namespace {

// Runs the six cost models so that the savings models find their tables.
void runCostModels(RoiData &d)
{
    // Google Test allows ASSERT_TRUE only in functions returning void, and a failure leaves just
    // this function. The caller then runs on with the tables filled so far, while the test is
    // already marked as failed.
    RoiResults &r = d.results;
    ASSERT_TRUE(RunISStaffModel(d, r.isStaffResults));
    ASSERT_TRUE(RunMgmtTimeModel(d, r.mgmtTimeResults));
    ASSERT_TRUE(RunMgmtCostsModel(d, r.mgmtCostsResults));
    ASSERT_TRUE(RunSupportModel(d, r.supportResults));
    ASSERT_TRUE(RunDowntimeModel(d, r.downtimeResults));
    ASSERT_TRUE(RunKellwanderCostsModel(d, r.productCostsResults));
}

// One row serves two calculations, servers per LAN manager and clients per support person, because
// both follow the same arithmetic and must give the same head count.
struct RatioCase {
    const char *name;
    double units;     // servers (or clients)
    double headCount; // LAN managers (or support staff) today
    Percent change;
    double expected; // head count with Kellwander
};

class StaffRatioCases : public ::testing::TestWithParam<RatioCase>
{
};

TEST_P(StaffRatioCases, LanManagersAndSupportStaffFollowTheirRatio)
{
    const RatioCase &c = GetParam();
    RoiData d = sample::builtInDefaults();
    ISStaffParms &p = d.parms.isStaffParms;
    // The same value goes into every year, so one expected head count holds for all six columns.
    sample::fillYears(p.NumServersYr, c.units);
    sample::fillYears(p.LANMgr.HeadCountYr, c.headCount);
    sample::fillYears(p.NumClientsYr, c.units);
    sample::fillYears(p.SupportStaff.HeadCountYr, c.headCount);
    d.parms.isStaffSavingsParms = {c.change, c.change};
    runCostModels(d);
    ASSERT_TRUE(RunISStaffSavingsModel(d, d.results.isStaffSavingsResults));
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(d.results.isStaffSavingsResults[i].LANMgr.HeadCount, c.expected)
            << c.name << " column " << i;
        EXPECT_EQ(d.results.isStaffSavingsResults[i].SupportStaff.HeadCount, c.expected)
            << c.name << " column " << i;
    }
}

// The new head count is the units divided by the changed ratio. At minus 100 percent the ratio of
// 10 falls to 0, and at minus 150 to -5; both are raised to 0.1, and 20 / 0.1 gives 200. With
// nobody today or no units the result is 0.
INSTANTIATE_TEST_SUITE_P(Ratios, StaffRatioCases,
                         ::testing::Values(
                             // Ratio 10, new ratio 15: Round(20 / 15, 1).
                             RatioCase{"half again", 20, 2, 50, 1.3}, RatioCase{"unchanged", 20, 2, 0, 2},
                             // The floor ratio 0.1: at most ten people per unit, never a division by zero.
                             RatioCase{"minus hundred", 20, 2, -100, 200},
                             RatioCase{"below minus hundred", 20, 2, -150, 200},
                             RatioCase{"nobody today", 20, 0, 50, 0}, RatioCase{"no units", 0, 2, 50, 0}),
                         [](const auto &info) {
                             // Google Test accepts only letters, digits and underscores in these
                             // names, so the spaces of the readable case names are replaced.
                             std::string name = info.param.name;
                             for (char &ch : name)
                                 if (ch == ' ')
                                     ch = '_';
                             return name;
                         });

class SavingsModels : public ::testing::Test
{
protected:
    void SetUp() override { data = sample::builtInDefaults(); }
    void runAll()
    {
        // The cost models come first because the savings models take their current figures from
        // those tables. Changes to the parameters have to be made before this call.
        runCostModels(data);
        RoiResults &r = data.results;
        ASSERT_TRUE(RunISStaffSavingsModel(data, r.isStaffSavingsResults));
        ASSERT_TRUE(RunMgmtSavingsModel(data, r.mgmtSavingsResults));
        ASSERT_TRUE(RunSupportSavingsModel(data, r.supportSavingsResults));
        ASSERT_TRUE(RunDowntimeSavingsModel(data, r.downtimeSavingsResults));
    }
    RoiData data;
};

TEST_F(SavingsModels, SupportManagersKeepTheirShareOfTheSupportStaff)
{
    sample::fillYears(data.parms.isStaffParms.SupportStaff.HeadCountYr, 4);
    sample::fillYears(data.parms.isStaffParms.SupportMgr.HeadCountYr, 1);
    runAll();
    // 125 clients per support person, 187.5 with Kellwander: 2.7 people, 0.7 managers.
    const ISStaffSavingsResults &s = data.results.isStaffSavingsResults[2];
    EXPECT_EQ(s.SupportStaff.HeadCount, 2.7);
    // One manager for four staff is a share of 0.25, and 0.25 x 2.7 = 0.675 rounds to 0.7.
    EXPECT_EQ(s.SupportMgr.HeadCount, 0.7);
    // The salary of 56000 has grown by 5 percent in Year 1, which gives the 58800.
    EXPECT_EQ(s.SupportMgr.Cost, 41160); // 58800 x 0.7
}

TEST_F(SavingsModels, StaffSavingsOfTheDefaults)
{
    runAll();
    // Year 1 has 1 + 2.7 + 1 = 4.7 heads. Equipment at 5000 plus 20 percent is 6000 a head, or
    // 28200; training and support at 750 plus 20 percent are 900 a head, or 4230 each.
    const ISStaffResults &c = data.results.isStaffResults[2];
    const ISStaffSavingsResults &s = data.results.isStaffSavingsResults[2];
    // 10 servers per LAN manager become 15; 500 clients per support person become 750.
    EXPECT_EQ(s.LANMgr.HeadCount, 0.7);
    EXPECT_EQ(s.SupportStaff.HeadCount, 0.7);
    // Today there are 2.7 managers to one support person, so 2.7 x 0.7 = 1.89 becomes 1.9.
    EXPECT_EQ(s.SupportMgr.HeadCount, 1.9);
    EXPECT_EQ(s.Total.HeadCount, 3.3);
    EXPECT_EQ(s.SalarySavings, c.Total.Cost - s.Total.Cost);
    EXPECT_EQ(s.TotalSavings, s.SalarySavings + s.TravelSavings + s.OtherExpenseSavings);
    // The other expenses saved are equipment, training and support, per head.
    EXPECT_EQ(s.OtherExpenseSavings, (28200 + 4230 + 4230) - (s.EquipmentExp + s.TrainingExp + s.SupportExp));
    // The sum can start at Year 1 because column 1 adds nothing to it.
    EXPECT_EQ(data.results.isStaffSavingsResults[3].CumSavings,
              s.TotalSavings + data.results.isStaffSavingsResults[3].TotalSavings);
}

TEST_F(SavingsModels, NoChangeMeansNoSavings)
{
    // The staff change stays at its default of 50 percent, so the staff savings are not zero here
    // and are left out of the checks.
    data.parms.supportSavingsParms = {0, 0};
    data.parms.downtimeSavingsParms = {0};
    for (int k = 1; k <= NUM_ALL_TASKS; ++k)
        data.parms.mgmtTaskChange.entry(k) = {0, 0};
    // Unround task times so that only the rounding of the later columns makes them equal.
    data.parms.mgmtTasks.Task[2].TaskTime = 12.37;
    runAll();
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        const SupportSavingsResults &sp = data.results.supportSavingsResults[i];
        EXPECT_EQ(sp.WithProduct, sp.Current);
        // The year is built from the weekly calls of the cost table, which ties both models to the
        // same figure.
        EXPECT_EQ(sp.Current.CallsPerYear, Round(data.results.supportResults[i].CallsPerWeek * 52, 0));
        EXPECT_EQ(sp.TotalSavings, 0);
        EXPECT_EQ(sp.CumSavings, 0);
        const DowntimeSavingsResults &dt = data.results.downtimeSavingsResults[i];
        EXPECT_EQ(dt.WithProduct, dt.Current);
        EXPECT_EQ(dt.Savings, 0);
        EXPECT_EQ(data.results.mgmtSavingsResults[i].TotalSavings, 0);
        EXPECT_EQ(data.results.mgmtSavingsResults[i].CumSavings, 0);
    }
}

// The defaults contain changes that would save money, yet column 1 shows the state before they
// take effect.
TEST_F(SavingsModels, TodayHoldsNoSavings)
{
    runAll();
    const RoiResults &r = data.results;
    EXPECT_EQ(r.isStaffSavingsResults[1].TotalSavings, 0);
    EXPECT_EQ(r.isStaffSavingsResults[1].CumSavings, 0);
    EXPECT_EQ(r.mgmtSavingsResults[1].TotalCost.Cost, 0);
    EXPECT_EQ(r.mgmtSavingsResults[1].TotalSavings, 0);
    EXPECT_EQ(r.supportSavingsResults[1].TotalSavings, 0);
    EXPECT_EQ(r.supportSavingsResults[1].CumSavings, 0);
    EXPECT_EQ(r.downtimeSavingsResults[1].Savings, 0);
    // The figures themselves are there.
    EXPECT_GT(r.mgmtSavingsResults[1].Total.HoursPerYear, 0);
    EXPECT_GT(r.supportSavingsResults[1].WithProduct.HoursPerYear, 0);
}

TEST_F(SavingsModels, ChangesApplyToEachColumnWithoutCompounding)
{
    runAll();
    for (int i = 1; i <= 6; ++i) {
        const TaskHourFigures &t = data.results.mgmtTimeResults[i].Task[1];
        const ChangedTaskFigures &s = data.results.mgmtSavingsResults[i].Task[1];
        // The change applies to this column's own current time. That time stays at 15 minutes, so
        // each column gives 11.3; compounding would bring the next one down to 8.5.
        EXPECT_EQ(s.TaskTime, Round(t.TaskTime * 0.75, 1)) << i; // -25 %
        EXPECT_EQ(s.Frequency, t.Frequency) << i;
    }
    // Year 1: 11.3 minutes, 13 a month: 29.4 hours per task; 31.55 an hour.
    const MgmtSavingsResults &y1 = data.results.mgmtSavingsResults[2];
    // 11.3 minutes x 13 x 12 months / 60 = 29.38 hours, rounded to one decimal. The subtotal is
    // eight times the rounded 29.4.
    EXPECT_EQ(y1.Task[1].HoursPerYear, 29.4);
    EXPECT_EQ(y1.TasksSubtotal.HoursPerYear, 235.2);
    EXPECT_EQ(y1.TasksCost.Cost, 7421); // 31.55 x 235.2
    // Without the change a task takes 15 x 13 x 12 / 60 = 39 hours, eight of them 312, and 31.55 x
    // 312 rounds to 9844.
    EXPECT_EQ(y1.TasksSavings, 9844 - 7421);
}

TEST_F(SavingsModels, SupportAndDowntimeWithKellwander)
{
    runAll();
    // Year 1: 85 calls of 10 minutes become 43 calls of 5 minutes.
    const SupportSavingsResults &sp = data.results.supportSavingsResults[2];
    // 65 calls grown by 30 percent are 84.5, rounded to 85; half of that is 42.5, rounded to 43.
    // The weekly count is rounded before it is multiplied by 52.
    EXPECT_EQ(sp.WithProduct.CallsPerYear, 43 * 52);
    EXPECT_EQ(sp.WithProduct.HoursPerYear, 187); // Round(3.6 x 52)
    EXPECT_EQ(sp.WithProduct.StaffCost, 3587);   // 19.18 x 187
    // Today's 85 calls of 10 minutes are 14.2 hours a week and 738 a year, and 19.18 x 738 rounds
    // to 14155. The 23284 of the user loss comes from the same 738 hours at 31.55.
    EXPECT_EQ(sp.StaffSavings, 14155 - 3587);
    EXPECT_EQ(sp.WithProduct.UserLoss, 5900); // 31.55 x 187
    EXPECT_EQ(sp.UserSavings, 23284 - 5900);
    EXPECT_EQ(sp.TotalSavings, sp.StaffSavings + sp.UserSavings);

    // Year 1: 4 hours a week of downtime, 208 a year, halved; 25 unproductive users.
    const DowntimeSavingsResults &dt = data.results.downtimeSavingsResults[2];
    // 20 minutes per server grown by 20 percent are 24, and ten servers make 240 minutes, the 4
    // hours a week.
    EXPECT_EQ(dt.Current.HoursPerYear, 208);
    EXPECT_EQ(dt.WithProduct.HoursPerYear, 104);
    // Of 500 clients 10 percent are affected and half of those are idle, which gives 25 users; 104
    // hours x 25 = 2600 lost hours.
    EXPECT_EQ(dt.WithProduct.UserLoss, 82030); // 31.55 x 2600
    EXPECT_EQ(dt.Savings, 164060 - 82030);
}

} // namespace
