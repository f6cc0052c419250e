// Every row of every view's table, for each analysis period: the heading of
// the row, what its "Today" cell holds, and the form of its figures, checked
// on the model's own results. Rows not listed must be empty in every column.

#include "views/resulttable.h"

#include "tests/testlib/scriptedmessages.h"
#include "tests/views/viewfixture.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <map>
#include <vector>

namespace {

// What the "Today" column of a row shows (tables that have one).
enum class Today {
    Value,  // a figure, as the years
    Dashes, // "----------"
    Only,   // the figure of "Today" here, "----------" under every year
    None,   // a heading: nothing anywhere
};

// The forms of the figures, with "$", "," and ".".
enum class Form { None, N0, N1, M, M2, H0, H1, Min1, Share, Pct1, Irr, Payback };

// Gives a regular expression without anchors; the caller adds "^" and "$" so that the whole cell
// must match. Form::None gives an empty pattern, which the test does not reach, because rows of
// that form are headings and are handled earlier.
QString patternOf(Form form)
{
    // At most three digits may stand before the first comma and exactly three after each one:
    // "1,234" matches, "1234" does not.
    const QString n0 = QStringLiteral("-?[0-9]{1,3}(,[0-9]{3})*");
    const QString n1 = n0 + QStringLiteral("\\.[0-9]");
    switch (form) {
    case Form::None:
        return QString();
    case Form::N0:
        return n0;
    case Form::N1:
        return n1;
    case Form::M:
        // The minus sign comes before the dollar sign, as in "-$1,234", so the pattern can't be
        // made by putting "$" before n0.
        return QStringLiteral("-?\\$[0-9]{1,3}(,[0-9]{3})*");
    case Form::M2:
        return QStringLiteral("-?\\$[0-9]{1,3}(,[0-9]{3})*\\.[0-9]{2}");
    case Form::H0:
        return n0 + QStringLiteral(" hrs");
    case Form::H1:
        return n1 + QStringLiteral(" hrs");
    case Form::Min1:
        return n1 + QStringLiteral(" mins");
    case Form::Share:
        // A count followed by its share in brackets, such as "1,250 (40.0%)". The brackets are
        // escaped because they are literal text here.
        return n0 + QStringLiteral(" \\(") + n1 + QStringLiteral("%\\)");
    case Form::Pct1:
        return n1 + u'%';
    case Form::Irr:
        // The optional "> " admits a figure shown as a bound, such as "> 500%", beside a plain
        // "35%".
        return QStringLiteral("(> )?") + n0 + u'%';
    case Form::Payback:
        // The "s" is optional so that "1 month" and "14 months" both match; the pattern does not
        // check that number and ending agree.
        return QStringLiteral("(> )?") + n0 + QStringLiteral(" months?");
    }
    // Each enumerator returns above, so this is reached only with a value outside the enumeration.
    return QString();
}

// The expectation for one table row. Headings pair Today::None with Form::None, and the other rows
// need a real form.
struct Row {
    // Counts from 1, as the table does. Numbers left out of a table are expected to be blank rows.
    int32_t row;
    // Compared exactly, including the three leading blanks of indented rows. Null means that the
    // name comes from kTasks.
    const char *label;
    Today today;
    Form form; // of the year columns; view 4: of column 2
};

// Short names that keep each row of the tables below on one line. H is for headings, where nothing
// but column 1 holds text.
constexpr Today V = Today::Value;
constexpr Today D = Today::Dashes;
constexpr Today O = Today::Only;
constexpr Today H = Today::None;

// Shared by views 1 and 12, which must show the same table. Rows 1, 8, 15 and 23 are missing
// because they have to be blank. The last three rows have their figure under "Today" and dashes
// under the years.
const std::vector<Row> kSummaryRows = {
    {2, "Before Kellwander", H, Form::None},
    {3, "   Mgmt. efficiency costs", D, Form::M},
    {4, "   Mgmt. productivity costs", D, Form::M},
    {5, "   User productivity costs", D, Form::M},
    {6, "   Network mgmt. system costs", V, Form::M},
    {7, "   Total costs", V, Form::M},
    {9, "After Kellwander", H, Form::None},
    {10, "   Mgmt. efficiency costs", D, Form::M},
    {11, "   Mgmt. productivity costs", D, Form::M},
    {12, "   User productivity costs", D, Form::M},
    {13, "   Network mgmt. system costs", V, Form::M},
    {14, "   Total costs", V, Form::M},
    {16, "Savings", H, Form::None},
    {17, "   Mgmt. efficiency savings", D, Form::M},
    {18, "   Mgmt. productivity savings", D, Form::M},
    {19, "   User productivity savings", D, Form::M},
    {20, "   Cost avoidance", D, Form::M},
    {21, "   Total savings", V, Form::M},
    {22, "   Cumulative savings", V, Form::M},
    {24, "NPV cost/savings", O, Form::M},
    {25, "Internal Rate of Return (IRR)", O, Form::Irr},
    {26, "Payback", O, Form::Payback},
};

// The tasks in the order of the task tables.
const char *const kTasks[] = {
    "Server maint. and config.",     "Printer maintenance",     "Assign or change security",
    "Virus cleanup/repair",          "Software installation",   "Problem tracking",
    "User moves, adds, and changes", "Assign shared resources",
};

// Makes eight rows in sequence with null labels. The test finds the name by the distance from the
// table's firstTaskRow, so firstRow here must be that same number. With firstRow 3 the rows are 3
// to 10, and row 5 takes kTasks[2], "Assign or change security".
std::vector<Row> taskRows(int32_t firstRow, Today today, Form form)
{
    std::vector<Row> rows;
    // The count must equal the number of names in kTasks; a larger one would make the test read
    // past the end of that array.
    for (int k = 0; k < 8; ++k)
        rows.push_back({firstRow + k, nullptr, today, form});
    return rows;
}

// Takes the first list by value, so it can be extended and returned while the caller's list stays
// as it was.
std::vector<Row> concat(std::vector<Row> a, const std::vector<Row> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Table {
    int16_t view;
    // If true, column 2 is "Today" and the years begin in column 3; otherwise the years begin in
    // column 2. View 4 has no year columns and is treated separately in the test.
    bool hasToday;
    std::vector<Row> rows;
    // Stays 0 in tables without task rows, where it is not used because each row has its own
    // label.
    int32_t firstTaskRow = 0; // rows named by the tasks ("   " and the name)
};

const std::vector<Table> &tables()
{
    // Built once, on the first call, and kept until the program ends. The test cases hold pointers
    // to its elements, so it must not become a local copy or change in size.
    static const std::vector<Table> all = {
        {1, true, kSummaryRows},
        {12, true, kSummaryRows},
        {2,
         true,
         {
             {2, "Number of servers", V, Form::N0},
             {3, "Number of client workstations", V, Form::N0},
             {5, "LAN Manager", H, Form::None},
             {6, "   Headcount", V, Form::N1},
             {7, "   Servers/LAN Manager", V, Form::N1},
             {8, "   Avg. burdened salary", V, Form::M},
             {9, "   Total salaries", D, Form::M},
             {10, "Support Manager", H, Form::None},
             {11, "   Headcount", V, Form::N1},
             {12, "   Avg. burdened salary", V, Form::M},
             {13, "   Total salaries", D, Form::M},
             {14, "Support Staff", H, Form::None},
             {15, "   Headcount", V, Form::N1},
             {16, "   Users/Support staff member", V, Form::N1},
             {17, "   Avg. burdened salary", V, Form::M},
             {18, "   Total salaries", D, Form::M},
             {19, "Total IS Staff salaries", D, Form::M},
             {21, "Other expenses", H, Form::None},
             {22, "   Travel expenses", D, Form::M},
             {23, "   Equipment expenses", D, Form::M},
             {24, "   Training expenses", D, Form::M},
             {25, "   Support expenses", D, Form::M},
             {26, "Total other expenses", D, Form::M},
             {27, "Total salaries and expenses", D, Form::M},
             {29, "Network mgmt. system expenses", V, Form::M},
         }},
        {3,
         false,
         {
             {2, "Support calls per week", V, Form::N0},
             {3, "Avg. call length", V, Form::Min1},
             {4, "Support time per week", V, Form::H1},
             {5, "Support time per year", V, Form::H0},
             {7, "Support staff salary ($/hr)", V, Form::M2},
             {8, "Annual support costs", V, Form::M},
             {10, "Avg. user burdened salary ($/hr)", V, Form::M2},
             {11, "User prod. losses during support", V, Form::M},
         }},
        {4, false,
         concat(concat({{2, "Systems Management", H, Form::None}}, taskRows(3, V, Form::H1)),
                {
                    {11, "Total systems management", V, Form::H1},
                    {13, "Desktop management", V, Form::H1},
                    {14, "Proactive network management", V, Form::H1},
                    {16, "Total", V, Form::H1},
                }),
         3},
        {5,
         false,
         {
             {2, "Systems management", V, Form::M},
             {3, "Desktop management", V, Form::M},
             {4, "Proactive network management", V, Form::M},
             {6, "Total costs", V, Form::M},
         }},
        {6,
         false,
         {
             {2, "Server downtime per week", V, Form::H1},
             {3, "Total number of client users", V, Form::N0},
             {4, "Users affected by downtime", V, Form::Share},
             {5, "Users rendered unproductive", V, Form::Share},
             {6, "Downtime unproductivity per week", V, Form::H1},
             {7, "Downtime unproductivity per year", V, Form::H0},
             {9, "Avg. user burdened salary ($/hr)", V, Form::M2},
             {10, "User prod. losses during downtime", V, Form::M},
         }},
        {7,
         true,
         {
             {2, "Software licensing", V, Form::M},
             {3, "Implementation", V, Form::M},
             {4, "Additional hardware/software", V, Form::M},
             {5, "Training", V, Form::M},
             {7, "Total costs", V, Form::M},
             {8, "Cumulative costs", V, Form::M},
         }},
        {8,
         true,
         {
             {2, "Current IS Staff", H, Form::None},
             {3, "   LAN Managers", V, Form::N1},
             {4, "   Support Managers", V, Form::N1},
             {5, "   Support Staff", V, Form::N1},
             {6, "Current IS salaries", D, Form::M},
             {7, "Other current staff costs", D, Form::M},
             {8, "Total current IS Staff costs", D, Form::M},
             {10, "IS Staff w/ Kellwander", H, Form::None},
             {11, "   LAN Managers", V, Form::N1},
             {12, "   Support Managers", V, Form::N1},
             {13, "   Support Staff", V, Form::N1},
             {14, "IS salaries w/ Kellwander", D, Form::M},
             {15, "Other staff costs w/ Kellwander", H, Form::None},
             {16, "   Travel", D, Form::M},
             {17, "   Equipment", D, Form::M},
             {18, "   Training", D, Form::M},
             {19, "   Support", D, Form::M},
             {20, "   Total", D, Form::M},
             {21, "Total IS Staff costs w/ Kellwander", D, Form::M},
             {23, "Savings w/ Kellwander", D, Form::M},
             {24, "Cuml. savings w/ Kellwander", D, Form::M},
         }},
        {9,
         false,
         {
             {2, "Current support", H, Form::None},
             {3, "   Support calls per year", V, Form::N0},
             {4, "   Support time per year", V, Form::H0},
             {5, "   Support staff cost", V, Form::M},
             {6, "   User prod. losses during support", V, Form::M},
             {8, "Support w/ Kellwander", H, Form::None},
             {9, "   Support calls per year", V, Form::N0},
             {10, "   Support time per year", V, Form::H0},
             {11, "   Support staff cost", V, Form::M},
             {12, "   User prod. losses during support", V, Form::M},
             {14, "Total savings w/ Kellwander", V, Form::M},
             {15, "Cuml. savings w/ Kellwander", V, Form::M},
         }},
        {10, false,
         concat(concat(
                    {
                        {2, "Current management task hours", V, Form::H1},
                        {3, "Current management task expenses", V, Form::M},
                        {5, "Systems Mgmt. w/ Kellwander", H, Form::None},
                    },
                    taskRows(6, V, Form::H1)),
                {
                    {14, "   Total systems management", V, Form::H1},
                    {16, "   Desktop management", V, Form::H1},
                    {17, "   Proactive network management", V, Form::H1},
                    {19, "   Total management task hours", V, Form::H0},
                    {21, "Total costs w/ Kellwander", V, Form::M},
                    {23, "Total savings w/ Kellwander", V, Form::M},
                    {24, "Cuml. savings w/ Kellwander", V, Form::M},
                }),
         6},
        {11,
         false,
         {
             {2, "Current downtime", H, Form::None},
             {3, "   Server downtime per year", V, Form::H0},
             {4, "   User prod. losses during downtime", V, Form::M},
             {6, "Downtime w/ Kellwander", H, Form::None},
             {7, "   Server downtime per year", V, Form::H0},
             {8, "   User prod. losses during downtime", V, Form::M},
             {10, "Total savings w/ Kellwander", V, Form::M},
             {11, "Cuml. savings w/ Kellwander", V, Form::M},
         }},
    };
    return all;
}

// One test case. The table is borrowed from tables() and not owned, which keeps the parameter
// cheap to copy.
struct ViewAndPeriod {
    const Table *table;
    int16_t period;
};

// GoogleTest finds this function by the type of its argument, so it must stay in the same
// namespace as ViewAndPeriod. Without it a failing case would be printed as raw bytes.
void PrintTo(const ViewAndPeriod &c, std::ostream *os)
{
    *os << "view " << c.table->view << ", period " << c.period;
}

std::vector<ViewAndPeriod> cases()
{
    std::vector<ViewAndPeriod> all;
    // The loop variable must be a reference, because its address is stored: a copy would leave the
    // pointers dangling. Twelve tables with three periods each give 36 cases.
    for (const Table &t : tables())
        for (int16_t period : {4, 5, 6})
            all.push_back({&t, period});
    return all;
}

// Has no state of its own; it only ties the parameter type to the test. Each case builds its own
// analysis in the test body.
class TableRowsByView : public ::testing::TestWithParam<ViewAndPeriod>
{
};

TEST_P(TableRowsByView, HeadingTodayAndFormOfEveryRow)
{
    const Table &t = *GetParam().table;
    const int16_t period = GetParam().period;
    // Each case starts from an analysis of its own for this period, so no figures or errors carry
    // over from another case.
    viewtest::Analysis a(period);
    ScriptedMessages::current().clear();
    // Works on the context and error object of a, which must therefore outlive it; the order of
    // declaration sees to that.
    const ResultTables tables(a.context, a.error);
    const TableLayout layout = tables.setupTable(t.view, true);
    const int16_t columns = int16_t(layout.columns.size());
    // View 4 has a heading and two figures at any period. Other tables have the heading, "Today"
    // if present, and one year fewer than the period: with period 5 that is 1 + 1 + 4 = 6 columns
    // with "Today" and 5 without. It stops the test on failure because the column loops below rely
    // on the count.
    ASSERT_EQ(columns, t.view == 4 ? 3 : t.hasToday ? period + 1 : period);

    // Points into the rows of the static table, so the pointers stay valid. If a row number were
    // listed twice, the later entry would win.
    std::map<int32_t, const Row *> byRow;
    for (const Row &r : t.rows)
        byRow[r.row] = &r;
    const QString dashes = QStringLiteral("----------");
    for (int32_t row = 1; row <= layout.rows; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        const auto found = byRow.find(row);
        // A row that is not listed must be blank in column 1 too, so a heading or figure that
        // appears in an unexpected place is caught.
        if (found == byRow.end()) {
            for (int16_t c = 1; c <= columns; ++c)
                EXPECT_EQ(tables.tgrdLoad(row, c, t.view), QString()) << "column " << c;
            continue;
        }
        const Row &r = *found->second;
        // In view 10 the task rows start at 6, so row 8 takes kTasks[2] and is expected as "
        // Assign or change security".
        const QString label = r.label
                                  ? QString::fromLatin1(r.label)
                                  : QStringLiteral("   ") + QString::fromLatin1(kTasks[row - t.firstTaskRow]);
        EXPECT_EQ(tables.tgrdLoad(row, 1, t.view), label);
        // A heading has text in column 1 and nothing beside it. Leaving here also keeps the empty
        // pattern of Form::None out of the matching below.
        if (r.today == Today::None) {
            for (int16_t c = 2; c <= columns; ++c)
                EXPECT_EQ(tables.tgrdLoad(row, c, t.view), QString()) << "column " << c;
            continue;
        }
        // Handled apart because the two figures of a row differ in form: column 2 follows the
        // row's own form, such as "12.5 hrs", while column 3 is a percentage such as "3.1%" on
        // each row.
        if (t.view == 4) {
            // Hours per year and the share of all staff hours, both of "Today".
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^%1$").arg(patternOf(r.form)))
                            .match(tables.tgrdLoad(row, 2, t.view))
                            .hasMatch())
                << tables.tgrdLoad(row, 2, t.view).toStdString();
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^%1$").arg(patternOf(Form::Pct1)))
                            .match(tables.tgrdLoad(row, 3, t.view))
                            .hasMatch())
                << tables.tgrdLoad(row, 3, t.view).toStdString();
            continue;
        }
        // Anchored at both ends, so extra text around a figure fails as well. One expression
        // serves the row, since its undashed cells share a form.
        const QRegularExpression figure(QStringLiteral("^%1$").arg(patternOf(r.form)));
        for (int16_t c = 2; c <= columns; ++c) {
            const QString cell = tables.tgrdLoad(row, c, t.view);
            const bool today = t.hasToday && c == 2;
            // The two kinds are mirror images. In view 1 at period 5, row 3 (Dashes) has dashes in
            // column 2 and figures in columns 3 to 6, while row 24 (Only) has its figure in column
            // 2 and dashes in 3 to 6. Rows of kind Value are never dashed. Tables without "Today"
            // use only Value and None.
            const bool dashed = (today && r.today == Today::Dashes) || (!today && r.today == Today::Only);
            if (dashed) {
                EXPECT_EQ(cell, dashes) << "column " << c;
            } else {
                EXPECT_TRUE(figure.match(cell).hasMatch()) << "column " << c << ": " << cell.toStdString();
            }
        }
    }
    // Checked after all cells have been loaded, so an error recorded for any of them is seen here,
    // even if the cell's text happened to match.
    EXPECT_FALSE(a.error.isSet()) << a.error.text.toStdString();
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryViewAndPeriod, TableRowsByView, ::testing::ValuesIn(cases()),
                         [](const auto &info) {
                             // Test names must be unique and may hold only letters, digits and
                             // underscores, so the name is put together from the two numbers, as
                             // in "View3Period5".
                             return "View" + std::to_string(info.param.table->view) + "Period" +
                                    std::to_string(info.param.period);
                         });

} // namespace
