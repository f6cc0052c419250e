/*
 * Drives RoiModel::RunAllModels over a seeded analysis and checks what a run leaves behind when it
 * succeeds and when it fails. A failed run falls back in two steps: first to savedParms, the
 * snapshot of the last good run, then to the parameters the defaults loader puts in place. The
 * tests steer this by making one, two or all three of these sets overflow, or by setting a period
 * outside the result tables. They follow the path through the captured message boxes, the two
 * callback counters and the hourglass count, which must come back to zero.
 */
#include "model/roimodel.h"

#include "tests/model/sampleanalysis.h"
#include "tests/testlib/scriptedmessages.h"

#include "common/hourglass.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// boxes() recognises this box by comparing the whole text, so both strings must match the model's
// wording exactly, double spaces and spelling included.
const QString RestoringText = QStringLiteral("An unknown error has occured in the application.  Since a "
                                             "model cannot be calculated for this data set, the "
                                             "previous model will be restored.");
const QString DefaultsText = QStringLiteral("An error occurred while rolling back the model.  The default "
                                            "parameters will be loaded and the model will be "
                                            "calculated using the default set.  If you are running from a "
                                            "saved file, be aware that this set will probably be "
                                            "different.");

// Parameters on which the first model overflows.
void makeFailing(ModelParms &parms)
{
    // A double ends near 1.8e308. A salary of 1e308 still fits, but raised by 500 percent it would
    // be 6e308, so the overflow comes even with the single LAN manager of the built-in defaults.
    parms.isStaffParms.LANMgr.Salary = 1e308;
    parms.isStaffParms.LANMgr.SalaryGrowthPcnt = 500;
}

// The model over the seeded analysis, with a defaults loader and a run counter.
class RoiModelRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        data = sample::seededAnalysis();
        model.setRunFinished([this] { ++runsFinished; });
        // Stands in for reading the defaults file. It copies the fixture's defaults member at the
        // time of the call, so a test can spoil that member beforehand and make the last fallback
        // fail too.
        model.setDefaultsLoader([this](RoiData &d) {
            ++defaultsLoaded;
            d.parms = defaults;
            d.analysisPeriod = DEFAULT_ANALYSIS_PERIOD; // the defaults file's period
            d.savedParms = d.parms;                     // as every loading of the defaults does
            return true;
        });
        ScriptedMessages::current().clear();
    }

    // The kinds of boxes shown since the last call: "E" error report, "1049", "1062".
    QStringList boxes()
    {
        QStringList kinds;
        // Taking the boxes also empties the list, so a second call reports only what came later.
        // The two known texts are tested before the icon, and a box that matches nothing is
        // returned with its own text, which makes an unexpected message readable in the failure
        // output.
        for (const auto &box : ScriptedMessages::current().takeShown()) {
            if (box.text == RestoringText)
                kinds << QStringLiteral("1049");
            else if (box.text == DefaultsText)
                kinds << QStringLiteral("1062");
            else if (box.icon == msg::Icon::Stop)
                kinds << QStringLiteral("E");
            else
                kinds << box.text;
        }
        return kinds;
    }

    // Must stay declared before model, because members are initialised in declaration order and
    // model is built on data. The tests edit data between runs and the model works on those edits.
    RoiData data;
    RoiModel model{data};
    ModelParms defaults = sample::builtInDefaults().parms;
    int runsFinished = 0;
    int defaultsLoaded = 0;
};

TEST_F(RoiModelRun, SuccessfulRunTakesTheSnapshotAndRedisplaysOnce)
{
    // Emptied so that the comparison after the run can only hold if the run itself copied parms
    // into the snapshot.
    data.savedParms = {};
    model.RunAllModels();
    EXPECT_TRUE(model.lastRunSucceeded());
    EXPECT_EQ(data.savedParms, data.parms);
    EXPECT_EQ(runsFinished, 1);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(hourglassCount(), 0);
    EXPECT_GT(data.results.summaryResults[1].NPV, 0);
    EXPECT_GT(data.results.summaryResults[1].PaybackMonth, 0);
}

TEST_F(RoiModelRun, FailedRunRestoresTheLastGoodParameters)
{
    model.RunAllModels();
    const ModelParms good = data.parms;
    const RoiResults goodResults = data.results;
    const LicensePartList parts = data.licenseParts;

    // An ordinary edit next to the failing ones: the rollback has to undo it as well, since the
    // whole parameter set is replaced and not only the values that overflowed.
    data.parms.summaryParms.CostOfFunds = 20;
    // The leading 2 is the column the licence is bought in, here Year 1, which is why
    // productCostsResults[2] is the entry expected to differ below.
    data.licenseParts.append({2, QStringLiteral("Extra"), 1, 100});
    makeFailing(data.parms);
    model.RunAllModels();

    EXPECT_EQ(boxes(), (QStringList{QStringLiteral("E"), QStringLiteral("1049")}));
    EXPECT_EQ(data.parms, good);
    EXPECT_EQ(data.savedParms, good);
    EXPECT_EQ(defaultsLoaded, 0);
    EXPECT_EQ(runsFinished, 1 + 2); // the failed run and the rollback's run
    EXPECT_EQ(hourglassCount(), 0);
    // The parts are not part of the snapshot: the user's last edit stays and counts.
    EXPECT_EQ(data.licenseParts.highestIndex(), parts.highestIndex() + 1);
    EXPECT_NE(data.results.productCostsResults[2], goodResults.productCostsResults[2]);
    // Calculated from the restored parameters, so the staff table has to equal the one of the
    // first good run.
    EXPECT_EQ(data.results.isStaffResults, goodResults.isStaffResults);
    EXPECT_TRUE(model.lastRunSucceeded());
}

TEST_F(RoiModelRun, SecondFailureLoadsTheDefaults)
{
    makeFailing(data.parms);
    // With the snapshot spoiled as well, the rollback's own run fails and only the loader's
    // parameters calculate: three runs, the last one good.
    makeFailing(data.savedParms);
    model.RunAllModels();

    EXPECT_EQ(boxes(), (QStringList{QStringLiteral("E"), QStringLiteral("1049"), QStringLiteral("E"),
                                    QStringLiteral("1062")}));
    EXPECT_EQ(defaultsLoaded, 1);
    EXPECT_EQ(data.parms, defaults);
    EXPECT_EQ(data.savedParms, defaults);
    EXPECT_EQ(runsFinished, 3);
    EXPECT_TRUE(model.lastRunSucceeded());
    EXPECT_EQ(hourglassCount(), 0);
}

TEST_F(RoiModelRun, ThirdFailureLeavesTheResultsAndTheNextFailureStartsOver)
{
    // The loader copies this set into both parms and savedParms, so after the third failure
    // nothing that calculates is left. That failure shows its error report but no further fallback
    // box, and no fourth run follows.
    makeFailing(defaults);
    makeFailing(data.parms);
    makeFailing(data.savedParms);
    model.RunAllModels();

    EXPECT_EQ(boxes(), (QStringList{QStringLiteral("E"), QStringLiteral("1049"), QStringLiteral("E"),
                                    QStringLiteral("1062"), QStringLiteral("E")}));
    EXPECT_EQ(defaultsLoaded, 1);
    EXPECT_EQ(runsFinished, 3);
    EXPECT_FALSE(model.lastRunSucceeded());
    EXPECT_EQ(hourglassCount(), 0);

    // Starts from the spoiled defaults and fails again. Seeing "1049" as the second box proves
    // that the fallback begins at its first step once more instead of staying at the last one.
    model.RunAllModels();
    const QStringList again = boxes();
    // Guards the index below, since a shorter list would be read past its end.
    ASSERT_GE(again.size(), 2);
    EXPECT_EQ(again[1], QStringLiteral("1049"));
}

TEST_F(RoiModelRun, ShorterPeriodClearsTheLaterColumns)
{
    model.RunAllModels();
    // Column six must be filled first, otherwise finding it empty after the shorter run would
    // prove nothing.
    ASSERT_NE(data.results.isStaffResults[6], ISStaffResults{});
    data.analysisPeriod = 4;
    model.RunAllModels();
    const RoiResults &r = data.results;
    for (int i = 5; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.isStaffResults[i], ISStaffResults{});
        EXPECT_EQ(r.mgmtTimeResults[i], MgmtTimeResults{});
        EXPECT_EQ(r.mgmtCostsResults[i], MgmtCostsResults{});
        EXPECT_EQ(r.supportResults[i], SupportResults{});
        EXPECT_EQ(r.downtimeResults[i], DowntimeResults{});
        EXPECT_EQ(r.productCostsResults[i], ProductCostsResults{});
        EXPECT_EQ(r.isStaffSavingsResults[i], ISStaffSavingsResults{});
        EXPECT_EQ(r.mgmtSavingsResults[i], MgmtSavingsResults{});
        EXPECT_EQ(r.supportSavingsResults[i], SupportSavingsResults{});
        EXPECT_EQ(r.downtimeSavingsResults[i], DowntimeSavingsResults{});
        EXPECT_EQ(r.summaryResults[i], SummaryResults{});
    }
    // The last column inside the period of 4 still has to be calculated, so clearing starts at
    // column 5 and not earlier.
    EXPECT_NE(r.summaryResults[4], SummaryResults{});
}

// A period the tables cannot hold is a run-time error of a model: above six the
// first model fails on column seven, below one the summary cannot size its
// work arrays. The restored parameters keep the period and fail again; the
// defaults bring it back to the defaults file's.
TEST_F(RoiModelRun, PeriodOutsideTheTablesFailsAndFallsBackToTheDefaults)
{
    const std::pair<int16_t, const char *> cases[] = {
        {7, "RunISStaffModel"}, {32767, "RunISStaffModel"}, {0, "RunSummaryModel"}, {-4, "RunSummaryModel"}};
    for (const auto &[period, failing] : cases) {
        SCOPED_TRACE(period);
        // All four periods share one fixture, so the counters start again for each. The analysis
        // itself carries over: from the second case on it holds the defaults loaded by the case
        // before.
        defaultsLoaded = 0;
        runsFinished = 0;
        data.analysisPeriod = period;
        model.RunAllModels();

        // Reads the boxes directly because boxes() would reduce both error reports to "E" and lose
        // the name of the model that failed.
        const auto shown = ScriptedMessages::current().takeShown();
        ASSERT_EQ(shown.size(), 4);
        EXPECT_EQ(shown[0].icon, msg::Icon::Stop);
        EXPECT_TRUE(shown[0].text.contains(QLatin1String(failing))) << shown[0].text.toStdString();
        EXPECT_EQ(shown[1].text, RestoringText);
        EXPECT_TRUE(shown[2].text.contains(QLatin1String(failing))) << shown[2].text.toStdString();
        EXPECT_EQ(shown[3].text, DefaultsText);
        EXPECT_EQ(defaultsLoaded, 1);
        EXPECT_EQ(runsFinished, 3);
        EXPECT_EQ(data.analysisPeriod, DEFAULT_ANALYSIS_PERIOD);
        EXPECT_TRUE(model.lastRunSucceeded());
        EXPECT_EQ(hourglassCount(), 0);
        EXPECT_NE(data.results.summaryResults[6], SummaryResults{});
    }
}

TEST(RoiModelZero, AllParametersZeroCalculateToZero)
{
    // This test has no fixture to clear the boxes, so anything left from an earlier test would
    // spoil the check for silence.
    ScriptedMessages::current().clear();
    RoiData data;
    RoiModel model(data);
    model.RunAllModels();
    EXPECT_TRUE(model.lastRunSucceeded());
    EXPECT_TRUE(ScriptedMessages::current().takeShown().isEmpty());
    const RoiResults &r = data.results;
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.isStaffResults[i], ISStaffResults{});
        MgmtTimeResults time;
        // The total's share is 100 percent even when the total is zero hours, so this one field
        // differs from an empty result.
        time.Total.PctOfTotal = 100;
        EXPECT_EQ(r.mgmtTimeResults[i], time);
        EXPECT_EQ(r.supportSavingsResults[i], SupportSavingsResults{});
        EXPECT_EQ(r.summaryResults[i].TotalSavings, 0);
    }
    EXPECT_EQ(r.summaryResults[1].NPV, 0);
    EXPECT_EQ(r.summaryResults[1].IRR, 0);
    // With no costs and no savings the payback is reported as month 1, not as 0.
    EXPECT_EQ(r.summaryResults[1].PaybackMonth, 1);
}

} // namespace
