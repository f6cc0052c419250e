// Which figures each view's graph plots, set by set and point by point, for
// each analysis period: every plotted value, times the unit its axis title
// names, is the quantity of the result tables (0 where that is not above 0).

#include "views/resultgraphs.h"

#include "tests/testlib/scriptedmessages.h"
#include "tests/views/viewfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using R = const RoiResults &;
// A quantity of a year column (element 1 "Today").
using Quantity = std::function<double(R, int element)>;

// What one view should plot. The sets stand in the graph's own order, since set s of the graph is
// compared with entry s here.
struct SeriesCase {
    int16_t view;
    bool today; // the points start with "Today"; else with "Year 1"
    std::vector<Quantity> sets;
};

// Views 1 and 4 are absent because they do not run over year columns; they have tests of their own
// below. The vector is static because the test parameters keep pointers into it.
const std::vector<SeriesCase> &seriesCases()
{
    static const std::vector<SeriesCase> all = {
        {2,
         false,
         {[](R r, int e) { return r.isStaffResults[e].Total.Cost; },
          [](R r, int e) { return r.isStaffResults[e].TotalTravel; },
          [](R r, int e) {
              // The third set is what remains of the total: with a total of 400000, salary 300000
              // and travel 50000 it is 50000. The three stacked sets therefore add up to
              // TotalCost.
              const ISStaffResults &s = r.isStaffResults[e];
              return s.TotalCost - (s.Total.Cost + s.TotalTravel);
          }}},
        {3,
         false,
         {[](R r, int e) { return r.supportResults[e].StaffCost; },
          [](R r, int e) { return r.supportResults[e].UserLoss; }}},
        {5,
         false,
         {[](R r, int e) { return r.mgmtCostsResults[e].Tasks.Cost; },
          [](R r, int e) { return r.mgmtCostsResults[e].Desktop.Cost; },
          [](R r, int e) { return r.mgmtCostsResults[e].Proactive.Cost; }}},
        {6, false, {[](R r, int e) { return r.downtimeResults[e].UserLoss; }}},
        {7, true, {[](R r, int e) { return r.productCostsResults[e].Total; }}},
        {8,
         false,
         {[](R r, int e) { return r.isStaffResults[e].TotalCost; },
          [](R r, int e) { return r.isStaffSavingsResults[e].TotalCost; }}},
        {9,
         false,
         {[](R r, int e) {
              return r.supportSavingsResults[e].Current.StaffCost +
                     r.supportSavingsResults[e].Current.UserLoss;
          },
          [](R r, int e) {
              return r.supportSavingsResults[e].WithProduct.StaffCost +
                     r.supportSavingsResults[e].WithProduct.UserLoss;
          }}},
        {10,
         false,
         {[](R r, int e) { return r.mgmtCostsResults[e].Total.Cost; },
          [](R r, int e) { return r.mgmtSavingsResults[e].TotalCost.Cost; }}},
        {11,
         false,
         {[](R r, int e) { return r.downtimeSavingsResults[e].Current.UserLoss; },
          [](R r, int e) { return r.downtimeSavingsResults[e].WithProduct.UserLoss; }}},
        {12,
         true,
         {[](R r, int e) { return r.summaryResults[e].After.CumNetMgmtSystem; },
          [](R r, int e) { return r.summaryResults[e].CumTotalSavings; }}},
    };
    return all;
}

// The unit the axis title names before the currency symbol.
double unitOf(const QString &axisTitle)
{
    // "Costs in K $" splits into four words, and the last but one, K, gives 1000. An unscaled
    // title has two spaces before the symbol; split keeps the empty word between them, which gives
    // 1. This relies on a currency symbol without spaces.
    const QStringList words = axisTitle.split(u' ');
    const QString unit = words.size() >= 2 ? words.at(words.size() - 2) : QString();
    return unit == u"K" ? 1e3 : unit == u"M" ? 1e6 : unit == u"B" ? 1e9 : 1;
}

void expectPlotted(const GraphContent &g, int set, int point, double quantity, double unit)
{
    // The quantity is compared with its sign, so a loss has to be plotted below zero.
    const double expected = quantity;
    // The tolerance grows with the figure: 0.0025 for 2500000, but never below 1e-9, so a quantity
    // of 0 can still be compared.
    EXPECT_NEAR(g.value(set, point) * unit, expected, 1e-9 * std::max(1.0, std::fabs(expected)))
        << "set " << set << ", point " << point;
    // Both sides are in the axis unit, so no scaling is needed here.
    EXPECT_LE(g.value(set, point), g.axisMax) << "set " << set << ", point " << point;
}

struct SeriesAndPeriod {
    const SeriesCase *series;
    int16_t period;
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the parameter in
// failures, where it would otherwise dump the raw bytes of the struct.
void PrintTo(const SeriesAndPeriod &c, std::ostream *os)
{
    *os << "view " << c.series->view << ", period " << c.period;
}

// Ten views at three periods make 30 cases.
std::vector<SeriesAndPeriod> periodCases()
{
    std::vector<SeriesAndPeriod> all;
    // The loop variable must stay a reference: its address is stored, and the address of a copy
    // would dangle after the iteration.
    for (const SeriesCase &s : seriesCases())
        for (int16_t period : {4, 5, 6})
            all.push_back({&s, period});
    return all;
}

class GraphSeries : public ::testing::TestWithParam<SeriesAndPeriod>
{
};

TEST_P(GraphSeries, EveryPointIsItsQuantityInTheAxisUnit)
{
    const SeriesCase &c = *GetParam().series;
    const int16_t period = GetParam().period;
    viewtest::Analysis a(period);
    // Cleared after the analysis is built, so that the check at the end sees only messages shown
    // while drawing.
    ScriptedMessages::current().clear();
    const GraphContent g = ResultGraphs(a.context, a.error).DisplayGraph(c.view);
    // Asserted rather than expected, because the loop below indexes c.sets by the graph's set
    // number and would run past its end.
    ASSERT_EQ(g.numSets, int(c.sets.size()));
    // With period 4 a graph that starts at "Today" has 4 points, one that starts at "Year 1" has
    // 3.
    ASSERT_EQ(g.numPoints, c.today ? period : period - 1);
    const double unit = unitOf(g.leftTitle);
    // Point 0 is element 1 when the graph starts at "Today" and element 2 otherwise. Either way
    // the last point is the element numbered by the period: for period 6, point 5 + 1 or point 4 +
    // 2.
    for (int s = 0; s < g.numSets; ++s)
        for (int p = 0; p < g.numPoints; ++p)
            expectPlotted(g, s, p, c.sets[size_t(s)](a.data.results, c.today ? p + 1 : p + 2), unit);
    EXPECT_FALSE(a.error.isSet());
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryViewAndPeriod, GraphSeries, ::testing::ValuesIn(periodCases()),
                         [](const auto &info) {
                             // Gives names such as View2Period4. GoogleTest needs them unique, so
                             // a view may appear only once in the table.
                             return "View" + std::to_string(info.param.series->view) + "Period" +
                                    std::to_string(info.param.period);
                         });

// The executive summary: the four areas' cumulative costs of the period's last
// column, before Kellwander in set 1 and after it in set 2.
TEST(GraphSeriesExecutiveSummary, CumulativeAreasOfTheLastColumn)
{
    for (int16_t period : {4, 5, 6}) {
        SCOPED_TRACE(period);
        viewtest::Analysis a(period);
        const GraphContent g = ResultGraphs(a.context, a.error).DisplayGraph(1);
        // Element 1 is "Today", so the element numbered by the period is its last year: element 4
        // is "Year 3" for period 4.
        const SummaryResults &last = a.data.results.summaryResults[period];
        const double unit = unitOf(g.leftTitle);
        int set = 0;
        for (const CostBreakdown *side : {&last.Before, &last.After}) {
            // The order is that of the graph's points, which are areas here and not years.
            const double areas[] = {side->CumMgmtEfficiency, side->CumMgmtProductivity,
                                    side->CumUserProductivity, side->CumNetMgmtSystem};
            for (int p = 0; p < 4; ++p)
                expectPlotted(g, set, p, areas[p], unit);
            ++set;
        }
    }
}

// The pie: today's hours of systems management, desktop and proactive
// management, unscaled.
TEST(GraphSeriesManagementTime, TodaysHoursUnscaled)
{
    viewtest::Analysis a;
    const GraphContent g = ResultGraphs(a.context, a.error).DisplayGraph(4);
    const MgmtTimeResults &today = a.data.results.mgmtTimeResults[1];
    // Compared exactly, which works because the hours are passed on without any arithmetic.
    EXPECT_EQ(g.values, QList<double>({today.TasksSubtotal.HoursPerYear, today.Desktop.HoursPerYear,
                                       today.Proactive.HoursPerYear}));
}

} // namespace
