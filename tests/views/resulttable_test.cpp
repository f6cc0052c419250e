/*
 * Checks the result tables as text, through two calls on ResultTables: setupTable, which gives a
 * view's row count and column headings, alignments and widths, and tgrdLoad, which gives the
 * string of one cell. View, row and column numbers all count from 1, and column 1 holds the row
 * labels. Shape and model tests run on a viewtest::Analysis, while format and error tests fill a
 * bare RoiData by hand so that one figure decides one cell. Figures that cannot be shown must come
 * back as a placeholder and be recorded in the ViewCalcError passed to ResultTables, with no
 * message shown.
 */
#include "views/resulttable.h"

#include "tests/testlib/scriptedmessages.h"
#include "tests/views/viewfixture.h"

#include "views/figureformat.h"
#include "views/viewcatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// A cell that has a label but no figure for its column shows dashes, which differs from the empty
// string of separator and heading rows.
const QString kDashes = QStringLiteral("----------");
// Stands in the cell when its figure cannot be formatted or read. Its 13 characters also count in
// the width pass, as the last test checks.
const QString kUnavailable = QStringLiteral("{unavailable}");

// ---- Shape of each table for each analysis period -------------------------

struct ShapeCase {
    int16_t view;
    // Counts today as well as the years: period 4 means today plus Year 1 to Year 3.
    int16_t period;
};

// GoogleTest finds this overload by the argument's type and uses it to name the case in a failure,
// instead of dumping the struct's bytes.
void PrintTo(const ShapeCase &c, std::ostream *os)
{
    *os << "view " << c.view << ", period " << c.period;
}

// The column patterns after the label column. For period 5, TodayAndYears has five columns (Today,
// Year 1 to Year 4), YearsOnly has four, and TaskShares has two whatever the period.
enum class Years { TodayAndYears, YearsOnly, TaskShares };

Years layoutOf(int16_t view)
{
    switch (view) {
    case 1:
    case 2:
    case 7:
    case 8:
    case 12:
        return Years::TodayAndYears;
    case 4:
        return Years::TaskShares;
    // Takes in views 3, 5, 6, 9, 10 and 11. A new view with a Today column needs its own case
    // above, or the shape test will expect one column too few.
    default:
        return Years::YearsOnly;
    }
}

// Row counts depend on the view alone, not on the period. There is no bounds check, so the view
// must be 1 to 12.
int32_t rowsOf(int16_t view)
{
    static const int32_t rows[] = {26, 29, 11, 16, 6, 10, 8, 24, 15, 24, 11, 26};
    return rows[view - 1];
}

// Builds the full cross of 12 views and 3 periods, 36 cases, so that a layout that is right for
// only one period still fails.
std::vector<ShapeCase> shapeCases()
{
    std::vector<ShapeCase> cases;
    for (int16_t view = 1; view <= 12; ++view)
        for (int16_t period : {4, 5, 6})
            cases.push_back({view, period});
    return cases;
}

// Holds no state; each case builds its own analysis. The plain TEST cases below reuse the name
// without clashing, because the parameterised suite is registered with the prefix
// EveryViewAndPeriod.
class TableShape : public ::testing::TestWithParam<ShapeCase>
{
};

// Builds the expected headings independently from the layout pattern and the period, then compares
// them column by column. View 2 in period 5 expects Today and Year 1 to Year 4, so six columns
// with the label column.
TEST_P(TableShape, ColumnsHeadingsAndWidthsFollowThePeriod)
{
    const auto [view, period] = GetParam();
    viewtest::Analysis a(period);
    const ResultTables tables(a.context, a.error);
    const TableLayout layout = tables.setupTable(view, true);

    EXPECT_EQ(layout.rows, rowsOf(view));
    EXPECT_TRUE(layout.fixedFirstColumn);
    QStringList expected;
    switch (layoutOf(view)) {
    case Years::TodayAndYears:
        expected << "Today";
        // The fall through is what puts Today in front of the same run of years that the
        // years-only views have.
        [[fallthrough]];
    case Years::YearsOnly:
        // Stops before the period itself, since today takes one of its places: period 6 ends at
        // Year 5.
        for (int y = 1; y < period; ++y)
            expected << QStringLiteral("Year %1").arg(y);
        break;
    case Years::TaskShares:
        expected << "Hours per Year"
                 << "% of Total Staff Hours";
        break;
    }
    // Must be an ASSERT: the loop below reads expected[c - 1] for each column of the layout, so
    // going on with more columns than headings would index past the list.
    ASSERT_EQ(layout.columns.size(), expected.size() + 1);
    // Views 1 and 12 share one table, headed by the title of view 12.
    EXPECT_EQ(layout.columns[0].heading, sGetViewNameFromType(view == 1 ? 12 : view));
    EXPECT_EQ(layout.columns[0].alignment, Qt::AlignLeft);
    for (qsizetype c = 1; c < layout.columns.size(); ++c) {
        EXPECT_EQ(layout.columns[c].heading, expected[c - 1]) << "column " << c + 1;
        EXPECT_EQ(layout.columns[c].alignment, Qt::AlignRight);
        EXPECT_EQ(layout.columns[c].style, COLUMN_STYLE_DATA);
        // View 4 has fixed widths, tested separately below, so neither the minimum width nor the
        // width pass applies to it.
        if (view != 4) {
            EXPECT_GE(layout.columns[c].width, DATA_COLUMN_WIDTH);
        }
    }
    // The width pass: every cell fits its column with two characters to spare.
    if (view != 4) {
        // The list of columns counts from 0 but tgrdLoad counts from 1, hence c + 1. The loop
        // starts at 0 to include the row labels; headings are left out, because a long title does
        // not widen its column.
        for (int32_t row = 1; row <= layout.rows; ++row)
            for (qsizetype c = 0; c < layout.columns.size(); ++c)
                EXPECT_GE(layout.columns[c].width, tables.tgrdLoad(row, int16_t(c + 1), view).size() + 2);
    }
    // The width pass loads cells while it measures, so a figure that could not be shown would have
    // left its error here.
    EXPECT_FALSE(a.error.isSet()) << a.error.text.toStdString();
}

// The generated names, such as View2Period5, may hold only letters and digits and must differ from
// each other, which the pair of view and period ensures.
INSTANTIATE_TEST_SUITE_P(EveryViewAndPeriod, TableShape, ::testing::ValuesIn(shapeCases()),
                         [](const auto &info) {
                             return "View" + std::to_string(info.param.view) + "Period" +
                                    std::to_string(info.param.period);
                         });

TEST(TableShape, TaskTableHasFixedColumnsWithoutWidthPass)
{
    viewtest::Analysis a;
    const TableLayout layout = ResultTables(a.context, a.error).setupTable(4, false);
    ASSERT_EQ(layout.columns.size(), 3);
    EXPECT_EQ(layout.columns[0].width, 66);
    EXPECT_EQ(layout.columns[1].width, 18);
    EXPECT_EQ(layout.columns[2].width, 28);
    EXPECT_FALSE(layout.fixedFirstColumn) << "printing passes false";
}

TEST(TableShape, LongLabelWidensFirstColumnButTitleDoesNot)
{
    viewtest::Analysis a;
    const TableLayout layout = ResultTables(a.context, a.error).setupTable(6, true);
    // "User prod. losses during downtime" (33) + 2, though the title is longer still.
    EXPECT_EQ(layout.columns[0].width, 35);
    // Confirms that the title would have asked for more than 35. Without this, the width above
    // would not show that the title was ignored.
    EXPECT_GT(layout.columns[0].heading.size() + 2, 35);
}

// Tries one number past each end of the range, 13 for the layout and 0 for a cell. Row 2 is asked
// for because row 1 is blank even in a valid view such as view 1, where an empty answer would
// prove nothing.
TEST(TableShape, NumberOutsideTheViewsGivesEmptyTable)
{
    viewtest::Analysis a;
    const ResultTables tables(a.context, a.error);
    EXPECT_TRUE(tables.setupTable(13, true).columns.isEmpty());
    EXPECT_EQ(tables.tgrdLoad(2, 1, 0), QString());
}

// ---- Row headings ----------------------------------------------------------

struct LabelCase {
    int16_t view;
    int32_t row;
    // The exact text, leading spaces included: three spaces are the indent of a detail row under
    // its heading.
    const char *label;
};

// Samples the rows where an offset mistake would show: first and last rows, separators, and both
// ends of task lists. Row 27 of view 1 lies just past its 26 rows and must be empty rather than
// fail.
const LabelCase kLabels[] = {
    {1, 1, ""},
    {1, 2, "Before Kellwander"},
    {1, 3, "   Mgmt. efficiency costs"},
    {1, 8, ""},
    {1, 22, "   Cumulative savings"},
    {1, 26, "Payback"},
    {1, 27, ""},
    {12, 24, "NPV cost/savings"},
    {2, 5, "LAN Manager"},
    {2, 16, "   Users/Support staff member"},
    {2, 29, "Network mgmt. system expenses"},
    {3, 7, "Support staff salary ($/hr)"},
    {3, 10, "Avg. user burdened salary ($/hr)"},
    {4, 2, "Systems Management"},
    {4, 3, "   Server maint. and config."},
    {4, 10, "   Assign shared resources"},
    {4, 11, "Total systems management"},
    {4, 13, "Desktop management"},
    {4, 14, "Proactive network management"},
    {4, 16, "Total"},
    {5, 2, "Systems management"},
    {5, 3, "Desktop management"},
    {5, 6, "Total costs"},
    {6, 4, "Users affected by downtime"},
    {6, 9, "Avg. user burdened salary ($/hr)"},
    {7, 2, "Software licensing"},
    {7, 8, "Cumulative costs"},
    {8, 2, "Current IS Staff"},
    {8, 15, "Other staff costs w/ Kellwander"},
    {8, 24, "Cuml. savings w/ Kellwander"},
    {9, 8, "Support w/ Kellwander"},
    {9, 15, "Cuml. savings w/ Kellwander"},
    {10, 6, "   Server maint. and config."},
    {10, 13, "   Assign shared resources"},
    {10, 16, "   Desktop management"},
    {10, 17, "   Proactive network management"},
    {10, 19, "   Total management task hours"},
    {11, 6, "Downtime w/ Kellwander"},
    {11, 11, "Cuml. savings w/ Kellwander"},
};

void PrintTo(const LabelCase &c, std::ostream *os)
{
    *os << "view " << c.view << ", row " << c.row;
}

class TableLabels : public ::testing::TestWithParam<LabelCase>
{
};

TEST_P(TableLabels, LabelOfRow)
{
    const LabelCase &c = GetParam();
    viewtest::Analysis a;
    const ResultTables tables(a.context, a.error);
    EXPECT_EQ(tables.tgrdLoad(c.row, 1, c.view), QString::fromLatin1(c.label));
}

// Names are built from view and row, so the same pair must not be listed twice: GoogleTest rejects
// duplicate names in a suite.
INSTANTIATE_TEST_SUITE_P(Rows, TableLabels, ::testing::ValuesIn(kLabels), [](const auto &info) {
    return "View" + std::to_string(info.param.view) + "Row" + std::to_string(info.param.row);
});

// ---- Cell formats on figures set by hand -----------------------------------

struct CellCase {
    // Becomes the test's name, so it must be unique in the table and made of letters and digits.
    const char *name;
    int16_t view;
    int32_t row;
    int16_t column;
    // Writes just the figures the cell depends on; the rest keep the initial values of RoiData.
    std::function<void(RoiResults &)> set;
    const char *expected;
    // Comes last with a default so that a case need give it only when the text depends on another
    // period, as PaybackNeverPeriod4 does.
    int16_t period = 6;
};

// Element 1 of each result array is today and element 2 is Year 1. Views with a Today column
// therefore show element column - 1, while years-only views show the element with the column's own
// number. Limits are compared before rounding: an IRR of 9999.6 is below 10000 and rounds to
// "10,000%", but 10000 itself gives "> 10,000%". A payback of -1 gives the months of the whole
// period, (6 - 1) * 12 = 60 or (4 - 1) * 12 = 36, and 0 reads as one month.
const CellCase kCells[] = {
    {"SummaryTodayDashes", 1, 3, 2, [](RoiResults &r) { r.summaryResults[1].Before.MgmtEfficiency = 5; },
     "----------"},
    {"SummaryYear1Money", 1, 3, 3, [](RoiResults &r) { r.summaryResults[2].Before.MgmtEfficiency = 1234.5; },
     "$1,235"},
    {"SummaryTodayMoney", 1, 6, 2, [](RoiResults &r) { r.summaryResults[1].Before.NetMgmtSystem = 45000; },
     "$45,000"},
    {"SummaryLastYear", 12, 22, 7, [](RoiResults &r) { r.summaryResults[6].CumTotalSavings = 2e6; },
     "$2,000,000"},
    {"NpvToday", 1, 24, 2, [](RoiResults &r) { r.summaryResults[1].NPV = -802.39; }, "-$802"},
    {"NpvYearsDashes", 1, 24, 3, [](RoiResults &r) { r.summaryResults[1].NPV = 1; }, "----------"},
    {"IrrBelowLimit", 1, 25, 2, [](RoiResults &r) { r.summaryResults[1].IRR = 41.1; }, "41%"},
    {"IrrRoundsUpToLimit", 1, 25, 2, [](RoiResults &r) { r.summaryResults[1].IRR = 9999.6; }, "10,000%"},
    {"IrrAtLimit", 1, 25, 2, [](RoiResults &r) { r.summaryResults[1].IRR = 10000; }, "> 10,000%"},
    {"IrrYearsDashes", 1, 25, 4, [](RoiResults &r) { r.summaryResults[1].IRR = 10; }, "----------"},
    {"PaybackOneMonth", 1, 26, 2, [](RoiResults &r) { r.summaryResults[1].PaybackMonth = 1; }, "1 month"},
    {"PaybackZeroIsOneMonth", 1, 26, 2, [](RoiResults &r) { r.summaryResults[1].PaybackMonth = 0; },
     "1 month"},
    {"PaybackMonths", 1, 26, 2, [](RoiResults &r) { r.summaryResults[1].PaybackMonth = 2; }, "2 months"},
    {"PaybackNeverPeriod6", 1, 26, 2, [](RoiResults &r) { r.summaryResults[1].PaybackMonth = -1; },
     "> 60 months"},
    {"PaybackNeverPeriod4", 1, 26, 2, [](RoiResults &r) { r.summaryResults[1].PaybackMonth = -1; },
     "> 36 months", 4},
    {"StaffHeadCountToday", 2, 6, 2, [](RoiResults &r) { r.isStaffResults[1].LANMgr.HeadCount = 3.25; },
     "3.3"},
    {"StaffServersToday", 2, 2, 2, [](RoiResults &r) { r.isStaffResults[1].NumServers = 1234.4; }, "1,234"},
    {"StaffSalaryToday", 2, 8, 2, [](RoiResults &r) { r.isStaffResults[1].LANMgr.Salary = 62000; },
     "$62,000"},
    {"StaffTotalTodayDashes", 2, 9, 2, [](RoiResults &r) { r.isStaffResults[1].LANMgr.Cost = 1; },
     "----------"},
    {"StaffTotalYear1", 2, 9, 3, [](RoiResults &r) { r.isStaffResults[2].LANMgr.Cost = 186000; }, "$186,000"},
    {"StaffHeadingRowEmpty", 2, 5, 3, [](RoiResults &) {}, ""},
    {"SupportYear1IsElement2", 3, 2, 2,
     [](RoiResults &r) {
         // Today's element gets a different value, so a cell that read one element too early would
         // show "1" instead of "179".
         r.supportResults[1].CallsPerWeek = 1;
         r.supportResults[2].CallsPerWeek = 179.4;
     },
     "179"},
    {"SupportMinutes", 3, 3, 3, [](RoiResults &r) { r.supportResults[3].AvgCallLength = 12.5; }, "12.5 mins"},
    {"SupportHoursPerWeek", 3, 4, 2, [](RoiResults &r) { r.supportResults[2].HoursPerWeek = 29.85; },
     "29.9 hrs"},
    {"SupportHoursPerYear", 3, 5, 2, [](RoiResults &r) { r.supportResults[2].HoursPerYear = 1234.5; },
     "1,235 hrs"},
    {"SupportRate", 3, 7, 2, [](RoiResults &r) { r.supportResults[2].StaffHourlyRate = 31.25; }, "$31.25"},
    {"SupportPastLastColumn", 3, 8, 7, [](RoiResults &r) { r.supportResults[6].StaffCost = 1; }, ""},
    {"TaskHours", 4, 3, 2, [](RoiResults &r) { r.mgmtTimeResults[1].Task[1].HoursPerYear = 1234.44; },
     "1,234.4 hrs"},
    {"TaskShare", 4, 10, 3, [](RoiResults &r) { r.mgmtTimeResults[1].Task[8].PctOfTotal = 12.5; }, "12.5%"},
    {"TaskTotalShare", 4, 16, 3, [](RoiResults &r) { r.mgmtTimeResults[1].Total.PctOfTotal = 100; },
     "100.0%"},
    {"TaskTodayOnly", 4, 13, 2,
     [](RoiResults &r) {
         // The reverse of the years-only case: view 4 reads element 1 for its figures, and the 90
         // in element 2 would show up if it read Year 1.
         r.mgmtTimeResults[1].Desktop.HoursPerYear = 80;
         r.mgmtTimeResults[2].Desktop.HoursPerYear = 90;
     },
     "80.0 hrs"},
    {"MgmtCostsDesktop", 5, 3, 6, [](RoiResults &r) { r.mgmtCostsResults[6].Desktop.Cost = 9999.5; },
     "$10,000"},
    {"DowntimeUsersAndShare", 6, 4, 2,
     [](RoiResults &r) {
         // One cell joins two fields, a whole count and a share with one decimal, so both have to
         // be set.
         r.downtimeResults[2].AffectedUsers = 1234;
         r.downtimeResults[2].AffectedUsersPcnt = 12.5;
     },
     "1,234 (12.5%)"},
    {"DowntimeUnproductive", 6, 5, 2,
     [](RoiResults &r) {
         r.downtimeResults[2].UnproductiveUsers = 60;
         r.downtimeResults[2].UnproductivityPcnt = 5;
     },
     "60 (5.0%)"},
    {"ImplementationToday", 7, 2, 2, [](RoiResults &r) { r.productCostsResults[1].Licensing = 39800; },
     "$39,800"},
    {"ImplementationCumToday", 7, 8, 2, [](RoiResults &r) { r.productCostsResults[1].CumTotal = 1; }, "$1"},
    {"StaffSavingsHeadCountToday", 8, 11, 2,
     [](RoiResults &r) { r.isStaffSavingsResults[1].LANMgr.HeadCount = 2.25; }, "2.3"},
    {"StaffSavingsBeforeRowsRead", 8, 4, 2,
     [](RoiResults &r) { r.isStaffResults[1].SupportMgr.HeadCount = 2; }, "2.0"},
    {"StaffSavingsCostTodayDashes", 8, 6, 2, [](RoiResults &r) { r.isStaffResults[1].Total.Cost = 1; },
     "----------"},
    {"StaffSavingsCum", 8, 24, 5, [](RoiResults &r) { r.isStaffSavingsResults[4].CumSavings = -1500; },
     "-$1,500"},
    {"SupportSavingsCalls", 9, 9, 2,
     [](RoiResults &r) { r.supportSavingsResults[2].WithProduct.CallsPerYear = 4056; }, "4,056"},
    {"SupportSavingsHours", 9, 4, 3,
     [](RoiResults &r) { r.supportSavingsResults[3].Current.HoursPerYear = 99.5; }, "100 hrs"},
    {"MgmtSavingsBeforeHours", 10, 2, 2,
     [](RoiResults &r) { r.mgmtTimeResults[2].Total.HoursPerYear = 1234.4; }, "1,234.4 hrs"},
    {"MgmtSavingsSubtotalDecimal", 10, 14, 2,
     [](RoiResults &r) { r.mgmtSavingsResults[2].TasksSubtotal.HoursPerYear = 1234.4; }, "1,234.4 hrs"},
    {"MgmtSavingsTotalWhole", 10, 19, 2,
     [](RoiResults &r) { r.mgmtSavingsResults[2].Total.HoursPerYear = 1234.4; }, "1,234 hrs"},
    {"MgmtSavingsTaskOrder", 10, 8, 2,
     [](RoiResults &r) { r.mgmtSavingsResults[2].Task[3].HoursPerYear = 7; }, "7.0 hrs"},
    {"MgmtSavingsProactive", 10, 17, 2,
     [](RoiResults &r) { r.mgmtSavingsResults[2].Proactive.HoursPerYear = 3; }, "3.0 hrs"},
    {"DowntimeSavingsHours", 11, 7, 5,
     [](RoiResults &r) { r.downtimeSavingsResults[5].WithProduct.HoursPerYear = 52; }, "52 hrs"},
    {"DowntimeSavingsMoney", 11, 10, 2, [](RoiResults &r) { r.downtimeSavingsResults[2].Savings = 25000.49; },
     "$25,000"},
};

void PrintTo(const CellCase &c, std::ostream *os)
{
    *os << c.name;
}

class TableCells : public ::testing::TestWithParam<CellCase>
{
};

// Places one figure and reads back one cell. Dashes and blanks are ordinary answers, so the error
// must stay unset for them too.
TEST_P(TableCells, FormatAndPlace)
{
    const CellCase &c = GetParam();
    RoiData data;
    data.analysisPeriod = c.period;
    c.set(data.results);
    // The expected texts rely on the dollar sign, comma grouping and decimal point of these
    // default settings.
    const IntlSettings intl = IntlSettings::defaults();
    ViewCalcError error;
    const ViewContext context{data, intl};
    EXPECT_EQ(ResultTables(context, error).tgrdLoad(c.row, c.column, c.view),
              QString::fromLatin1(c.expected));
    EXPECT_FALSE(error.isSet());
}

INSTANTIATE_TEST_SUITE_P(Figures, TableCells, ::testing::ValuesIn(kCells),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- Every cell of the real model's results ----------------------------------

class TablesOfTheModel : public ::testing::TestWithParam<int16_t>
{
};

// Walks every cell of the twelve views on calculated results, using the layout's own row and
// column counts as bounds, so that setupTable and tgrdLoad have to agree on the size of each
// table.
TEST_P(TablesOfTheModel, EveryDataRowFilledNothingUnavailable)
{
    const int16_t period = GetParam();
    viewtest::Analysis a(period);
    // Cleared after the analysis is built, so the check at the end counts only messages from the
    // table calls.
    ScriptedMessages::current().clear();
    const ResultTables tables(a.context, a.error);
    for (int16_t view = 1; view <= 12; ++view) {
        const TableLayout layout = tables.setupTable(view, true);
        for (int32_t row = 1; row <= layout.rows; ++row) {
            // An empty label marks a separator, whose other cells must be empty as well. The
            // converse does not hold: row 5 of view 2 has a label but no figures, so a labelled
            // row is not required to have text.
            const bool labelled = !tables.tgrdLoad(row, 1, view).isEmpty();
            for (int16_t column = 2; column <= layout.columns.size(); ++column) {
                const QString cell = tables.tgrdLoad(row, column, view);
                EXPECT_NE(cell, kUnavailable) << view << "/" << row << "/" << column;
                if (!labelled) {
                    EXPECT_EQ(cell, QString()) << "separator row " << view << "/" << row;
                }
            }
        }
        // One step past the last row, and below past the last column, must give an empty string
        // without recording an error; the error check after the loop covers these calls too.
        EXPECT_EQ(tables.tgrdLoad(layout.rows + 1, 1, view), QString()) << "beyond the table";
        EXPECT_EQ(tables.tgrdLoad(2, int16_t(layout.columns.size() + 1), view), QString())
            << "beyond the columns";
    }
    EXPECT_FALSE(a.error.isSet()) << a.error.text.toStdString();
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
}

// Compares cells with figures formatted through FigureFormat under the same settings, so a
// mismatch points to the wrong element and not to the format.
TEST_P(TablesOfTheModel, ColumnsShowTheRightYears)
{
    const int16_t period = GetParam();
    viewtest::Analysis a(period);
    const ResultTables tables(a.context, a.error);
    const FigureFormat f(a.intl);
    const RoiResults &r = a.data.results;
    // Today-and-years: the last column is the last year of the period.
    EXPECT_EQ(tables.tgrdLoad(22, int16_t(period + 1), 1), f.money(r.summaryResults[period].CumTotalSavings));
    EXPECT_EQ(tables.tgrdLoad(8, 2, 2), f.money(r.isStaffResults[1].LANMgr.Salary));
    // Years only: column 2 is Year 1, the last column the last year.
    EXPECT_EQ(tables.tgrdLoad(8, 2, 3), f.money(r.supportResults[2].StaffCost));
    // Without a Today column the last column equals the period, and so does the element: for
    // period 4, column 4 shows element 4, Year 3.
    EXPECT_EQ(tables.tgrdLoad(8, period, 3), f.money(r.supportResults[period].StaffCost));
    EXPECT_EQ(tables.tgrdLoad(24, period, 10), f.money(r.mgmtSavingsResults[period].CumSavings));
    EXPECT_EQ(tables.tgrdLoad(21, 2, 8), kDashes);
    EXPECT_EQ(tables.tgrdLoad(7, 2, 7), f.money(r.productCostsResults[1].Total));
}

INSTANTIATE_TEST_SUITE_P(Periods, TablesOfTheModel, ::testing::Values(int16_t(4), int16_t(5), int16_t(6)),
                         [](const auto &info) { return "Period" + std::to_string(info.param); });

// ---- Figures that cannot be shown ------------------------------------------

struct BrokenCase {
    const char *name;
    int16_t view;
    int32_t row;
    int16_t column;
    // Takes the whole RoiData, not just the results, so that a case can upset the analysis period
    // as well.
    std::function<void(RoiData &)> breakIt;
    // The number expected in the error: 6 for the infinite and NaN figures, 9 for the period
    // beyond the result tables.
    int number;
};

// PeriodPastTheTables needs the period of 7 to reach its failure: with period 6, column 7 of view
// 3 lies outside the table and is simply empty. With 7 the column counts as part of the table, and
// its element does not exist.
const BrokenCase kBroken[] = {
    {"StaffInfinity", 2, 8, 3,
     [](RoiData &d) { d.results.isStaffResults[2].LANMgr.Salary = std::numeric_limits<double>::infinity(); },
     6},
    {"SummaryNaN", 1, 25, 2, [](RoiData &d) { d.results.summaryResults[1].IRR = std::nan(""); }, 6},
    {"SavingsInfinity", 8, 24, 3,
     [](RoiData &d) {
         d.results.isStaffSavingsResults[2].CumSavings = -std::numeric_limits<double>::infinity();
     },
     6},
    {"PeriodPastTheTables", 3, 2, 7, [](RoiData &d) { d.analysisPeriod = 7; }, 9},
};

void PrintTo(const BrokenCase &c, std::ostream *os)
{
    *os << c.name;
}

class UnavailableCells : public ::testing::TestWithParam<BrokenCase>
{
};

// A cell is loaded while a grid paints, so a failure has to come back as text and be left in the
// error object for the caller to report later.
TEST_P(UnavailableCells, ShowUnavailableAndRecordWithoutMessage)
{
    const BrokenCase &c = GetParam();
    RoiData data;
    c.breakIt(data);
    const IntlSettings intl = IntlSettings::defaults();
    ViewCalcError error;
    const ViewContext context{data, intl};
    // Drops messages left by earlier tests, which would otherwise fail the check for none at the
    // end.
    ScriptedMessages::current().clear();
    EXPECT_EQ(ResultTables(context, error).tgrdLoad(c.row, c.column, c.view), kUnavailable);
    EXPECT_EQ(error.number, c.number);
    EXPECT_FALSE(error.text.isEmpty());
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty()) << "no box while a grid paints";
}

INSTANTIATE_TEST_SUITE_P(Errors, UnavailableCells, ::testing::ValuesIn(kBroken),
                         [](const auto &info) { return std::string(info.param.name); });

// The bad figure is never asked for directly: setupTable meets it while measuring view 6, and the
// error must still be set once the layout is returned.
TEST(UnavailableCells, WidthPassRecordsTheErrorOfTheSetup)
{
    RoiData data;
    data.results.downtimeResults[3].UserLoss = std::numeric_limits<double>::infinity();
    const IntlSettings intl = IntlSettings::defaults();
    ViewCalcError error;
    const ViewContext context{data, intl};
    const TableLayout layout = ResultTables(context, error).setupTable(6, true);
    EXPECT_EQ(error.number, 6) << "the redisplay shows it once";
    // One bad cell does not cut the layout short: the label column and five years are all there.
    EXPECT_EQ(layout.columns.size(), 6);
    // Element 3 is Year 2, shown in column 3, which is index 2 here. The width must hold the
    // placeholder and two spare characters, 13 + 2 = 15.
    EXPECT_GE(layout.columns[2].width, kUnavailable.size() + 2);
}

} // namespace
