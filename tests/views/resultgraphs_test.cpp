/*
 * Checks the graph contents that ResultGraphs builds for the views, from two sides. The frame
 * tests run each row of a table at periods 4, 5 and 6 on the fixture's analysis and compare type,
 * series, colours, titles and point counts. The scaling tests put a few figures into otherwise
 * default data and check the plotted values, the unit in the axis title and the axis maximum. The
 * last ones supply figures or a period that cannot be drawn and expect a recorded error number
 * with substitute values.
 */
#include "views/resultgraphs.h"

#include "tests/testlib/scriptedmessages.h"
#include "tests/views/viewfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using Type = GraphContent::Type;
using Style = GraphContent::BarStyle;

// ---- The frame of each view's graph ----------------------------------------

struct FrameCase {
    int16_t view;
    Type type;
    // Compared for bar graphs only; the pie and line rows carry a value just to fill the field.
    Style style;
    int sets;
    int pointsBelowPeriod; // points = P - this (1 years only, 0 Today and years), -1: fixed
    // Read only when pointsBelowPeriod is -1: the four areas of view 1 and the three slices of
    // view 4.
    int fixedPoints;
    const char *title;
    QStringList legend;
    QList<int> colors; // per set; for single-set bars written once per point
    const char *axisPrefix;
};

// Must stay above kFrames: both are initialised at run time in the order of definition, and the
// table copies this list.
const QStringList BeforeAfter = {"Before Kellwander", "After Kellwander"};

// One row per view. The before and after graphs use colours 9 and 12 in that order; view 12 has
// them the other way round, because its first set is the costs and its second the savings.
const FrameCase kFrames[] = {
    {1,
     Type::Bar,
     Style::SideBySide,
     2,
     -1,
     4,
     "Management Costs",
     BeforeAfter,
     {9, 12},
     "Cumulative Costs in "},
    {2,
     Type::Bar,
     Style::Stacked,
     3,
     1,
     0,
     "Mgmt. Efficiency w/o Kellwander",
     {"Salary", "Travel", "Other"},
     {10, 11, 14},
     "Costs in "},
    {3,
     Type::Bar,
     Style::Stacked,
     2,
     1,
     0,
     "Mgmt. Efficiency - Support Costs w/o Kellwander",
     {"Support Costs", "End User Support Productivity Losses"},
     {10, 11},
     "Costs in "},
    {4,
     Type::Pie,
     Style::SideBySide,
     1,
     -1,
     3,
     "Mgmt. Productivity w/o Kellwander",
     {"Systems Management", "Desktop management", "Proactive network management"},
     {10, 11, 14},
     ""},
    {5,
     Type::Bar,
     Style::Stacked,
     3,
     1,
     0,
     "Mgmt. Productivity Costs w/o Kellwander",
     {"Systems Management", "Desktop management", "Proactive network management"},
     {10, 11, 14},
     "Costs in "},
    {6,
     Type::Bar,
     Style::Stacked,
     1,
     1,
     0,
     "User Productivity Losses w/o Kellwander",
     {"End User Downtime Productivity Losses"},
     {11},
     "Losses in "},
    {7,
     Type::Bar,
     Style::Stacked,
     1,
     0,
     0,
     "Kellwander Implementation Costs",
     {"Implementation Costs"},
     {11},
     "Costs in "},
    {8, Type::Bar, Style::SideBySide, 2, 1, 0, "Mgmt. Efficiency", BeforeAfter, {9, 12}, "Costs in "},
    {9,
     Type::Bar,
     Style::SideBySide,
     2,
     1,
     0,
     "Mgmt. Efficiency - Support Costs and User Productivity During Support",
     BeforeAfter,
     {9, 12},
     "Costs in "},
    {10, Type::Bar, Style::SideBySide, 2, 1, 0, "Mgmt. Productivity", BeforeAfter, {9, 12}, "Costs in "},
    {11,
     Type::Bar,
     Style::SideBySide,
     2,
     1,
     0,
     "User Productivity Losses",
     BeforeAfter,
     {9, 12},
     "Costs in "},
    {12,
     Type::Line,
     Style::SideBySide,
     2,
     0,
     0,
     "",
     {"Cumulative Costs", "Cumulative Savings"},
     {12, 9},
     "Cumulative "},
};

struct FrameAndPeriod {
    FrameCase frame;
    int16_t period;
};

// Gives failures a readable parameter instead of the bytes of the whole row.
void PrintTo(const FrameAndPeriod &c, std::ostream *os)
{
    *os << "view " << c.frame.view << ", period " << c.period;
}

// Twelve rows at three periods make 36 cases, each with its own copy of the row.
std::vector<FrameAndPeriod> frameCases()
{
    std::vector<FrameAndPeriod> cases;
    for (const FrameCase &f : kFrames)
        for (int16_t period : {4, 5, 6})
            cases.push_back({f, period});
    return cases;
}

class GraphFrame : public ::testing::TestWithParam<FrameAndPeriod>
{
};

TEST_P(GraphFrame, TypeSeriesColoursTitlesAndPoints)
{
    const auto &[c, period] = GetParam();
    viewtest::Analysis a(period);
    // Anything shown while the analysis was being built is dropped here, so the last check
    // concerns the drawing alone.
    ScriptedMessages::current().clear();
    const GraphContent g = ResultGraphs(a.context, a.error).DisplayGraph(c.view);

    EXPECT_EQ(g.type, c.type);
    if (c.type == Type::Bar) {
        EXPECT_EQ(g.barStyle, c.style);
    }
    EXPECT_EQ(g.numSets, c.sets);
    // For period 5, a row with 1 expects 4 points, a row with 0 expects 5, and a row with -1 takes
    // its fixed number whatever the period.
    const int points = c.pointsBelowPeriod < 0 ? c.fixedPoints : period - c.pointsBelowPeriod;
    EXPECT_EQ(g.numPoints, points);
    EXPECT_EQ(g.title, QString::fromLatin1(c.title));
    EXPECT_EQ(g.legend, c.legend);
    // A bar graph with one set carries its colour once per point: view 6 at period 5 has 11 four
    // times. Graphs with more sets, and the pie, are compared with the row's list as it stands.
    if (c.sets == 1 && c.type == Type::Bar) {
        EXPECT_EQ(g.colors, QList<int>(points, c.colors.front())) << "one colour per point";
    } else {
        EXPECT_EQ(g.colors, c.colors);
    }
    if (c.type == Type::Pie) {
        EXPECT_EQ(g.leftTitle, QString());
    } else {
        EXPECT_TRUE(g.leftTitle.startsWith(QString::fromLatin1(c.axisPrefix))) << g.leftTitle.toStdString();
        // Depends on the fixture's currency symbol being the dollar sign. The space before it is
        // there even when no unit letter precedes it.
        EXPECT_TRUE(g.leftTitle.endsWith(" $")) << g.leftTitle.toStdString();
        // The axis never shrinks below 1, even if no figure is positive.
        EXPECT_GE(g.axisMax, 1);
    }
    // The values form one flat list of sets times points: view 2 at period 6 has 3 x 5 = 15.
    EXPECT_EQ(g.values.size(), qsizetype(c.sets) * points);
    for (int s = 0; s < g.numSets; ++s)
        for (int p = 0; p < g.numPoints; ++p) {
            EXPECT_TRUE(std::isfinite(g.value(s, p)));
            if (c.type != Type::Pie) {
                EXPECT_LE(g.value(s, p), g.axisMax) << "fits the axis";
            }
        }
    // At period 6 the labels run from "Year 1" to "Year 5". Rows with a fixed number of points
    // fall through both branches, as their labels do not depend on the period.
    if (c.pointsBelowPeriod == 1) {
        EXPECT_EQ(g.labels.front(), "Year 1");
        EXPECT_EQ(g.labels.back(), QStringLiteral("Year %1").arg(period - 1));
    } else if (c.pointsBelowPeriod == 0) {
        EXPECT_EQ(g.labels.front(), "Today");
        EXPECT_EQ(g.labels.size(), period);
    }
    EXPECT_FALSE(a.error.isSet()) << a.error.text.toStdString();
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryViewAndPeriod, GraphFrame, ::testing::ValuesIn(frameCases()),
                         [](const auto &info) {
                             return "View" + std::to_string(info.param.frame.view) + "Period" +
                                    std::to_string(info.param.period);
                         });

// ---- Scaling on figures set by hand ------------------------------------------

class GraphScaling : public ::testing::Test
{
protected:
    // The context is built anew on each call, so changes to data and intl take effect in the next
    // graph. The error record is the fixture's own and is not reset between calls.
    GraphContent graph(int16_t view)
    {
        const ViewContext context{data, intl};
        return ResultGraphs(context, error).DisplayGraph(view);
    }

    // Tests that leave analysisPeriod alone count on its default of 6: they fill element 6 and
    // expect it as the last column.
    RoiData data;
    IntlSettings intl = IntlSettings::defaults();
    ViewCalcError error;
};

// A loss shows below zero in the unit of its own size; the axis maximum is
// that of the positive values.
TEST_F(GraphScaling, NegativeFiguresKeepTheirSignAndSetTheUnit)
{
    struct Case {
        const char *why;
        int16_t view;
        std::function<void(RoiData &)> set;
        // The set to look at, counted from 0; the trailing underscore keeps it apart from the
        // function that fills the data.
        int set_;
        int point;
        double shown;
        const char *axisTitle;
        double axisMax;
    };
    // The unit follows the largest magnitude, the axis only the positive figures. In the first
    // case 500 is too small for a unit, which leaves two spaces in the title, and with nothing
    // positive the axis stays at 1.
    const Case cases[] = {
        {"nothing positive, small", 11,
         [](RoiData &d) { d.results.downtimeSavingsResults[2].Current.UserLoss = -500; }, 0, 0, -500,
         "Costs in  $", 1},
        {"savings below zero in millions", 12,
         [](RoiData &d) {
             // The loss of 39.91 million selects M for both series, while the axis needs to hold
             // only the 2.5 of the costs and ends at 4. Element 3 is point 2, since this graph
             // starts at "Today".
             d.results.summaryResults[3].CumTotalSavings = -39.91e6;
             d.results.summaryResults[3].After.CumNetMgmtSystem = 2.5e6;
         },
         1, 2, -39.91, "Cumulative M $", 4},
        {"executive summary with a negative area", 1,
         [](RoiData &d) {
             // The magnitude 1200 selects K, so the positive 300 becomes 0.3 and fits an axis of
             // 1.
             d.results.summaryResults[6].After.CumNetMgmtSystem = -1200;
             d.results.summaryResults[6].Before.CumMgmtEfficiency = 300;
         },
         1, 3, -1.2, "Cumulative Costs in K $", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        // Starts from default data again; figures left by the previous case could decide the unit
        // of this one.
        data = RoiData{};
        c.set(data);
        const GraphContent g = graph(c.view);
        EXPECT_DOUBLE_EQ(g.value(c.set_, c.point), c.shown);
        EXPECT_EQ(g.leftTitle, QString::fromLatin1(c.axisTitle));
        EXPECT_EQ(g.axisMax, c.axisMax);
    }
}

TEST_F(GraphScaling, AxisNumbersUseTheSeparatorsOfTheFigures)
{
    struct Case {
        const char *thousand;
        const char *decimal;
        double value;
        int decimals;
        const char *shown;
    };
    // The rows cover grouping of millions, a negative number, a decimal comma, and an empty
    // thousands separator, which lets the digits run together.
    const Case cases[] = {
        {".", ",", 0.8, 1, "0,8"}, {".", ",", 6500000, 0, "6.500.000"}, {",", ".", 6500000, 0, "6,500,000"},
        {",", ".", 1.6, 1, "1.6"}, {" ", ",", -12.5, 1, "-12,5"},       {"", ".", 1234, 0, "1234"},
    };
    for (const Case &c : cases) {
        intl.sThousand = QString::fromLatin1(c.thousand);
        intl.sDecimal = QString::fromLatin1(c.decimal);
        // Only view 6 plots this figure. Views 1 and 12 are drawn from zeros and must still supply
        // a formatter with the chosen separators.
        data.results.downtimeResults[2].UserLoss = 950000;
        for (int16_t view : {1, 6, 12}) {
            const GraphContent g = graph(view);
            // Stops the test before the call below, which needs a formatter to be present.
            ASSERT_TRUE(bool(g.axisNumber)) << view;
            EXPECT_EQ(g.axisNumber(c.value, c.decimals), QString::fromLatin1(c.shown)) << view;
        }
    }
}

TEST_F(GraphScaling, LargestBelowAMillionRoundsIntoMillions)
{
    // 950000 is already shown in millions, as 0.95 and not as 950 K. The smaller 475000 has to
    // share that unit and becomes 0.475.
    data.results.downtimeResults[2].UserLoss = 950000;
    data.results.downtimeResults[3].UserLoss = 475000;
    data.results.downtimeResults[1].UserLoss = 5e9; // "Today" is not a point of this graph
    const GraphContent g = graph(6);
    EXPECT_EQ(g.leftTitle, "Losses in M $");
    EXPECT_DOUBLE_EQ(g.value(0, 0), 0.95);
    EXPECT_DOUBLE_EQ(g.value(0, 1), 0.475);
    EXPECT_EQ(g.axisMax, 1);
}

TEST_F(GraphScaling, SavingsAxisHoldsBothSeries)
{
    // Costlier with Kellwander than before: the "after" bar still fits.
    data.results.isStaffResults[2].TotalCost = 100000;
    // The second set is the larger one here. An axis fitted to the first set's 100 would cut off
    // the 150, so the maximum has to be 200.
    data.results.isStaffSavingsResults[2].TotalCost = 150000;
    const GraphContent g = graph(8);
    EXPECT_EQ(g.leftTitle, "Costs in K $");
    EXPECT_DOUBLE_EQ(g.value(0, 0), 100);
    EXPECT_DOUBLE_EQ(g.value(1, 0), 150);
    EXPECT_EQ(g.axisMax, 200);
}

TEST_F(GraphScaling, StackedStaffCostsSplitIntoSalaryTravelAndOther)
{
    ISStaffResults &y1 = data.results.isStaffResults[2];
    y1.Total.Cost = 300000;
    y1.TotalTravel = 50000;
    // Leaves 400000 - (300000 + 50000) = 50000 for the "Other" set, which is 0.05 in millions.
    y1.TotalCost = 400000;
    // With only the total filled in, all of it counts as "Other": 2.5 in set 2 at point 4, which
    // is element 6.
    data.results.isStaffResults[6].TotalCost = 2.5e6;
    const GraphContent g = graph(2);
    EXPECT_EQ(g.leftTitle, "Costs in M $") << "scaled by the largest total, not by one series";
    EXPECT_DOUBLE_EQ(g.value(0, 0), 0.3);
    EXPECT_DOUBLE_EQ(g.value(1, 0), 0.05);
    EXPECT_DOUBLE_EQ(g.value(2, 0), 0.05);
    EXPECT_DOUBLE_EQ(g.value(2, 4), 2.5);
    EXPECT_EQ(g.axisMax, 4);
}

TEST_F(GraphScaling, ExecutiveSummaryShowsLastColumnOfThePeriod)
{
    // Makes element 4 the last column. If the graph looked at element 6 as well, its 1e12 would
    // change the unit, and 1200 would no longer appear as 1.2 in K.
    data.analysisPeriod = 4;
    data.results.summaryResults[4].Before.CumMgmtEfficiency = 1200;
    data.results.summaryResults[4].After.CumNetMgmtSystem = 800;
    data.results.summaryResults[6].Before.CumMgmtEfficiency = 1e12; // past the period
    const GraphContent g = graph(1);
    EXPECT_EQ(g.labels,
              QStringList({"Mgmt. Efficiency", "Mgmt. Productivity", "User Productivity", "Mgmt. System"}));
    EXPECT_EQ(g.leftTitle, "Cumulative Costs in K $");
    EXPECT_DOUBLE_EQ(g.value(0, 0), 1.2);
    EXPECT_DOUBLE_EQ(g.value(1, 3), 0.8);
    EXPECT_EQ(g.axisMax, 2);
}

TEST_F(GraphScaling, PieShowsTodaysHoursUnscaled)
{
    MgmtTimeResults &today = data.results.mgmtTimeResults[1];
    today.TasksSubtotal.HoursPerYear = 12000;
    today.Desktop.HoursPerYear = 1500;
    today.Proactive.HoursPerYear = 250;
    const GraphContent g = graph(4);
    EXPECT_EQ(g.values, QList<double>({12000, 1500, 250}));
    // The slices are named by the legend, so the pie has no point labels.
    EXPECT_TRUE(g.labels.isEmpty());
    EXPECT_EQ(g.leftTitle, "");
}

TEST_F(GraphScaling, SummaryLinesRunFromToday)
{
    // Element 1 is the first point here, unlike in the graphs that start at "Year 1". Its 80000
    // becomes 0.08 because the savings of 1.2 million set the unit for both lines.
    data.results.summaryResults[1].After.CumNetMgmtSystem = 80000;
    data.results.summaryResults[6].CumTotalSavings = 1.2e6;
    const GraphContent g = graph(12);
    EXPECT_EQ(g.leftTitle, "Cumulative M $");
    EXPECT_DOUBLE_EQ(g.value(0, 0), 0.08);
    EXPECT_DOUBLE_EQ(g.value(1, 5), 1.2);
    EXPECT_EQ(g.axisMax, 2);
}

// ---- Figures that cannot be drawn ----------------------------------------------

TEST_F(GraphScaling, BadFigureGivesZerosAndRecordsWithoutMessage)
{
    data.results.supportSavingsResults[3].WithProduct.UserLoss = std::numeric_limits<double>::infinity();
    // A valid figure beside the infinite one: it is not plotted either, as all ten values are
    // expected to be 0.
    data.results.supportSavingsResults[2].Current.StaffCost = 5000;
    ScriptedMessages::current().clear();
    const GraphContent g = graph(9);
    // Failure is reported through the error record alone; the last check makes sure that no
    // message box appears as well.
    EXPECT_EQ(error.number, 6);
    EXPECT_EQ(g.values, QList<double>(2 * 5, 0.0));
    EXPECT_EQ(g.legend, BeforeAfter) << "the frame stands";
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
}

TEST_F(GraphScaling, BadPieBecomesOneFullSlice)
{
    // One bad slice spoils the whole pie: the three values give way to a single 100, and the valid
    // hours are not kept.
    data.results.mgmtTimeResults[1].Desktop.HoursPerYear = std::nan("");
    const GraphContent g = graph(4);
    EXPECT_EQ(g.values, QList<double>({100}));
    EXPECT_EQ(error.number, 6);
}

TEST_F(GraphScaling, PeriodPastTheTablesIsRecorded)
{
    // View 1 reads the column numbered by the period, so 7 points beyond the last one. This is
    // recorded as 9, not as the 6 of a bad figure, and the 2 x 4 values are all 0.
    data.analysisPeriod = 7;
    const GraphContent g = graph(1);
    EXPECT_EQ(error.number, 9);
    EXPECT_EQ(g.values, QList<double>(8, 0.0));
}

} // namespace
