// Tables in column bands and graphs in the page, on the recording device.

#include "print/graphprinter.h"
#include "print/gridprinter.h"
#include "print/reportprinter.h"
#include "tests/testlib/recordingprintdevice.h"

#include "tests/testlib/scriptedmessages.h"
#include "tests/testlib/tempdir.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>
#include <functional>

namespace {

using Op = RecordingPrintDevice::Op;

// 8-point grid font of a six-column analysis: 80 twips a character, 184 a line.
constexpr int kChar = 80;
// Twips scale with the font size: 10 a character and 23 a line for each point, so 8 points give 80
// and 184.
constexpr int kLine = 184;
constexpr int kGap = 3 * kChar;

// A table made from a heading list and a cell function. Rows and columns count from 1, hence the
// column - 1 into the list. Row 1 belongs to the headings: the cell functions mostly leave it
// blank, and the first row of figures is row 2.
class TestTable : public PrintTable
{
public:
    TestTable(QStringList headings, int rows, std::function<QString(int, int)> cell)
        : m_headings(std::move(headings)), m_rows(rows), m_cell(std::move(cell))
    {
    }
    int columnCount() const override { return int(m_headings.size()); }
    int rowCount() const override { return m_rows; }
    QString heading(int column) const override { return m_headings.value(column - 1); }
    QString cellText(int row, int column) const override { return m_cell(row, column); }

private:
    QStringList m_headings;
    int m_rows;
    std::function<QString(int, int)> m_cell;
};

class GridPrinterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ScriptedMessages::current().clear();
        ASSERT_TRUE(layout.InitializePrinter());
        device.setCurrentY(10 * kLine); // the band's first line n is 11
    }
    // The text ops of a text, in order.
    QList<Op> opsOf(const QString &text) const
    {
        QList<Op> found;
        for (const Op &op : device.ops()) {
            if (op.kind == Op::Kind::Text && op.text == text)
                found << op;
        }
        return found;
    }
    // Rules in the order drawn, two for a band: one above the headings, one below them. The rules
    // of the second band therefore start at index 2.
    QList<Op> lines() const
    {
        QList<Op> found;
        for (const Op &op : device.ops()) {
            if (op.kind == Op::Kind::Line)
                found << op;
        }
        return found;
    }

    // The layout works on this device, so the device must be declared first. Its recorded ops pile
    // up over a test, which is why a test that compares several prints makes a new device for
    // each.
    RecordingPrintDevice device;
    PageLayout layout{device, 6};
};

TEST_F(GridPrinterTest, ANarrowTableIsOneCentredBand)
{
    const TestTable table(
        {QStringLiteral("Label"), QStringLiteral("A"), QStringLiteral("B")}, 3, [](int r, int c) {
            // The empty list at index 0 lets the one-based row number index the array directly.
            static const QStringList rows[] = {{}, {"", "", ""}, {"Alpha", "1", "22"}, {"Beta", "333", "4"}};
            return rows[r].value(c - 1);
        });
    GridPrinter(layout, false).PrintFormsGrid(table);

    // Widths come from the longest text of a column: 5 for Label, 3 for 333, 2 for 22. That is 800
    // twips of text and 960 of gaps, 1760 in all, so the band starts at (12240 - 1760) / 2 = 5240.
    const int used = 5 * kChar + 3 * kChar + 2 * kChar + 4 * kGap; // a gap after each column, and one more
    const int x0 = (12240 - used) / 2;
    const QList<Op> rules = lines();
    ASSERT_EQ(rules.size(), 2);
    EXPECT_EQ(rules[0].x, x0);
    EXPECT_EQ(rules[0].x2, x0 + used);
    EXPECT_EQ(rules[0].y, 10 * kLine + kLine / 2); // line n - 1
    // The second rule is on line n + 2, not n + 1, because line n + 1 is kept for the second line
    // of a heading, even when no heading has one.
    EXPECT_EQ(rules[1].y, 13 * kLine + kLine / 2); // line n + 2

    EXPECT_EQ(opsOf(QStringLiteral("Label")).value(0).x, x0);
    EXPECT_EQ(opsOf(QStringLiteral("Label")).value(0).y, 11 * kLine);
    EXPECT_EQ(opsOf(QStringLiteral("Alpha")).value(0).y, 14 * kLine); // row 2 on line n + 3
    const int column2 = x0 + 5 * kChar + kGap;
    // In a slot of 3 characters the one-character heading has 160 twips to spare, half of it on
    // the left: 5880 + 80. The cell 1 gets all 160 on its left and ends where 333 ends.
    EXPECT_EQ(opsOf(QStringLiteral("A")).value(0).x, column2 + kChar);     // centred heading
    EXPECT_EQ(opsOf(QStringLiteral("1")).value(0).x, column2 + 2 * kChar); // right-aligned cell
    EXPECT_EQ(opsOf(QStringLiteral("333")).value(0).x, column2);
    EXPECT_EQ(opsOf(QStringLiteral("22")).value(0).x, column2 + 3 * kChar + kGap);
    // Two line breaks after the line that follows the last row.
    EXPECT_EQ(device.currentY(), 18 * kLine);
}

TEST_F(GridPrinterTest, AWideTableContinuesInASecondBandThatRepeatsColumnOne)
{
    QStringList headings{QStringLiteral("Labels")};
    for (int c = 2; c <= 8; ++c)
        headings << QStringLiteral("Column %1").arg(c);
    const TestTable table(headings, 3, [](int r, int c) {
        if (r == 1)
            return QString();
        // Fifteen times the column's own digit, so these columns are equally wide and their texts
        // still differ.
        return c == 1 ? QStringLiteral("RowLabel_%1").arg(r) : QString(15, QChar(u'0' + c));
    });
    GridPrinter(layout, false).PrintFormsGrid(table);

    // Column 1 is 10 characters, the others 15: seven columns fit the 10440 limit.
    const int band1 = 10 * kChar + kGap + 6 * (15 * kChar + kGap);
    // Band 1 is 1040 + 6 * 1440 = 9680 twips wide. Column 8 would make it 11120, over the limit of
    // 10440. The second band is not centred by its own width but starts at this same x0 of 1280,
    // so the repeated labels stand under the first ones.
    const int x0 = (12240 - band1) / 2;
    const QList<Op> rules = lines();
    ASSERT_EQ(rules.size(), 4);
    EXPECT_EQ(rules[0].x2 - rules[0].x, band1);
    EXPECT_EQ(rules[2].x, x0);
    // The extra gap at the right end belongs to the last band only: two columns have three gaps
    // here, while the seven columns of band 1 have seven.
    EXPECT_EQ(rules[2].x2 - rules[2].x, 10 * kChar + kGap + 15 * kChar + kGap + kGap);
    EXPECT_EQ(rules[2].y, (10 + 3 + 4) * kLine + kLine / 2); // n + rows + 4, line n - 1

    const QList<Op> labels = opsOf(QStringLiteral("RowLabel_2"));
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0].x, x0);
    EXPECT_EQ(labels[1].x, x0);
    EXPECT_EQ(labels[1].y - labels[0].y, (3 + 4) * kLine);
    EXPECT_EQ(opsOf(QStringLiteral("Column 8")).value(0).y, (11 + 7) * kLine);
}

TEST_F(GridPrinterTest, AHeadingWithALineBreakPrintsOnTwoLinesCentred)
{
    const TestTable table({QStringLiteral("L"), QStringLiteral("Year\r\n1")}, 2,
                          [](int r, int c) { return r == 2 ? QStringLiteral("123456") : QString(); });
    GridPrinter(layout, false).PrintFormsGrid(table);
    const Op year = opsOf(QStringLiteral("Year")).value(0);
    const Op one = opsOf(QStringLiteral("1")).value(0);
    EXPECT_EQ(year.y, 11 * kLine);
    EXPECT_EQ(one.y, 12 * kLine);
    // The slot is 480 twips wide. Year takes 320 and starts 80 in, 1 takes 80 and starts 200 in,
    // so the difference is 120.
    EXPECT_EQ(one.x - year.x, (4 * kChar - kChar) / 2); // both centred in the 6-character slot
}

TEST_F(GridPrinterTest, ColumnTwoIsAHeadingColumnInTheFeatureAnalysisAndInRangedPrints)
{
    const TestTable table({QStringLiteral("+/-"), QStringLiteral("Features"), QStringLiteral("Score")}, 2,
                          [](int r, int c) {
                              return r == 2 ? QStringList{"+", "x", "1.00"}.value(c - 1) : QString();
                          });
    // The cell's offset from the heading: 0 in a heading column, right-aligned in a data column.
    const auto cellOffset = [&](bool feature, bool ranged) {
        RecordingPrintDevice fresh;
        PageLayout page(fresh, 6);
        page.InitializePrinter();
        fresh.setCurrentY(10 * kLine);
        GridPrinter printer(page, feature);
        if (ranged)
            printer.PrintFormsGridRowXtoRowY(table, 0, 2);
        else
            printer.PrintFormsGrid(table);
        int heading = -1;
        int cell = -1;
        for (const Op &op : fresh.ops()) {
            if (op.text == u"Features")
                heading = op.x;
            if (op.text == u"x")
                cell = op.x;
        }
        return std::pair{cell - heading, int(fresh.font().size) * 10};
    };
    EXPECT_EQ(cellOffset(true, false).first, 0);
    EXPECT_EQ(cellOffset(false, true).first, 0);
    const auto [offset, charWidth] = cellOffset(false, false);
    EXPECT_EQ(offset, 7 * charWidth);
}

TEST_F(GridPrinterTest, ATableWithoutRowsPrintsItsHeadingsBetweenTheRules)
{
    const TestTable table({QStringLiteral("Part"), QStringLiteral("Qty")}, 0,
                          [](int, int) { return QString(); });
    GridPrinter(layout, false).PrintFormsGrid(table);
    // The full text list is compared, so a stray blank cell or a second copy of the headings would
    // fail as well.
    EXPECT_EQ(device.texts(), (QStringList{QStringLiteral("Part"), QStringLiteral("Qty")}));
    EXPECT_EQ(lines().size(), 2);
}

TEST_F(GridPrinterTest, AColumnWiderThanABandIsCutToTheBand)
{
    // 140 characters of 80 twips are 11200, more than a whole band of 10440, so no band could hold
    // the column uncut. The column after it must still be printed.
    const QString huge(140, u'9');
    const TestTable table({QStringLiteral("L"), QStringLiteral("Wide"), QStringLiteral("Next")}, 2,
                          [&](int r, int c) {
                              return r == 2 ? QStringList{"a", huge, "b"}.value(c - 1) : QString();
                          });
    GridPrinter(layout, false).PrintFormsGrid(table);
    EXPECT_TRUE(opsOf(huge).isEmpty());
    EXPECT_EQ(opsOf(QStringLiteral("b")).size(), 1);
    const auto cut = std::find_if(device.ops().begin(), device.ops().end(),
                                  [](const Op &op) { return op.text.startsWith(u"999"); });
    ASSERT_NE(cut, device.ops().end());
    EXPECT_TRUE(cut->text.endsWith(u'\u2026'));
    // Within the band: the page less 1.25 inch, centred.
    EXPECT_LE(cut->x + device.textWidth(cut->text), 12240 - 1440 * 5 / 8);
}

TEST_F(GridPrinterTest, ALongFirstColumnLeavesRoomForTheOthers)
{
    // 27 characters repeated 11 times, about 23700 twips on one line. Unlike the oversized data
    // column above, a first column is wrapped and not cut, because it is the label of its row.
    const QString name = QStringLiteral("Distribution agent licence ").repeated(11); // ~300 characters
    const TestTable table(
        {QStringLiteral("Part Description"), QStringLiteral("Quantity"), QStringLiteral("Unit List Price"),
         QStringLiteral("Total Cost")},
        2, [&](int r, int c) {
            return r == 2 ? QStringList{name, "12", "$1,500", "$18,000"}.value(c - 1) : QString();
        });
    GridPrinter(layout, false).PrintFormsGrid(table);
    for (const char *text : {"12", "$1,500", "$18,000", "Total Cost"})
        EXPECT_EQ(opsOf(QString::fromLatin1(text)).size(), 1) << text;
    // The name wraps in column 1 of the first band, every word kept; the
    // other columns' rows follow the name's last line.
    const Op heading = opsOf(QStringLiteral("Part Description")).value(0);
    QStringList nameLines;
    // Relies on column 1 being printed completely, heading and cells, before the heading of column
    // 2. The Quantity op therefore ends the name's lines.
    for (const Op &op : device.ops()) {
        if (op.text == u"Quantity")
            break;
        if (op.kind == Op::Kind::Text && op.x == heading.x && op.y > heading.y)
            nameLines << op.text;
    }
    EXPECT_EQ(nameLines.join(u' '), name.trimmed());
    EXPECT_GT(nameLines.size(), 1);
    for (const Op &op : device.ops()) {
        if (op.kind != Op::Kind::Text)
            continue;
        EXPECT_GE(op.x, 1440 * 5 / 8) << op.text.toStdString();
        EXPECT_LE(op.x + device.textWidth(op.text), 12240 - 1440 * 5 / 8) << op.text.toStdString();
    }
}

TEST_F(GridPrinterTest, RangedPagesAfterTheFirstLeaveABlankLineUnderTheRule)
{
    // Two columns print in 10 points: 230 twips a line.
    constexpr int kLine10 = 230;
    device.setCurrentY(10 * kLine10);
    const TestTable table({QStringLiteral("L"), QStringLiteral("V")}, 60,
                          [](int r, int c) { return QStringLiteral("r%1c%2").arg(r).arg(c); });
    GridPrinter(layout, false).PrintFormsGridRowXtoRowY(table, 50, 60);
    // The lower bound is excluded and the upper one included: 50 to 60 prints rows 51 to 60. A
    // first page therefore passes 0.
    EXPECT_TRUE(opsOf(QStringLiteral("r50c1")).isEmpty());
    // On a first page row 2 follows the rule directly on line n + 3. Here that line stays blank
    // and row 51 starts on n + 4, at 15 * 230 = 3450.
    EXPECT_EQ(opsOf(QStringLiteral("r51c1")).value(0).y, (11 + 4) * kLine10);
    EXPECT_EQ(opsOf(QStringLiteral("r60c1")).value(0).y, (11 + 13) * kLine10);
    EXPECT_EQ(device.font().size, 10);
}

// Tables on the standard page, with its header and footer, from a line of the
// body: every cell must be printed once and nothing may reach the footer.
class GridPageTest : public GridPrinterTest
{
protected:
    // The order matters: the base initializes the printer before the standard page is set up, and
    // the header text is set before the page starts. The tests then begin on page 1, so the next
    // page is number 2.
    void SetUp() override
    {
        GridPrinterTest::SetUp();
        ReportPrinter(layout, {}).SetupStandardPage();
        layout.SetHeaderText(QStringLiteral("Tollmere"));
        ASSERT_TRUE(layout.StartNewPage());
    }
    // Body output at or below the footer's rule.
    QStringList belowTheBody() const
    {
        const int footerRule = layout.page().Bottom - 8;
        QStringList found;
        for (const Op &op : device.ops()) {
            const bool pageLine = op.kind == Op::Kind::Text && op.text.startsWith(u" Page ");
            const bool footerRuleOp = op.kind == Op::Kind::Line && op.y == footerRule;
            if (pageLine || footerRuleOp)
                continue;
            // A text op records its top edge, so its line height is added: 184 twips at 8 points.
            // A rule has no height. Text that ends exactly on the footer's rule still counts as
            // inside the body.
            const int bottom = op.kind == Op::Kind::Text ? op.y + int(op.font.size * 23) : op.y;
            if (bottom > footerRule)
                found << QStringLiteral("page %1 y %2: %3").arg(op.page).arg(op.y).arg(op.text);
        }
        return found;
    }
    // The pages on which a text was printed.
    QSet<int> pagesOf(const QString &text) const
    {
        QSet<int> pages;
        for (const Op &op : opsOf(text))
            pages << op.page;
        return pages;
    }
};

struct BandCase {
    const char *name;
    int columns;
    int rows;
    int startLine; // the body line the table starts on
    bool ranged;   // rows 1 to 50 as the first page of a long table
};

class GridPages : public GridPageTest, public ::testing::WithParamInterface<BandCase>
{
};

TEST_P(GridPages, EveryRowIsPrintedAboveTheFooterWithItsHeadings)
{
    const BandCase &c = GetParam();
    QStringList headings{QStringLiteral("Label")};
    for (int col = 2; col <= c.columns; ++col)
        headings << QStringLiteral("Heading %1").arg(col);
    const TestTable table(headings, c.rows, [](int r, int col) {
        if (r == 1)
            return QString();
        return col == 1 ? QStringLiteral("row %1").arg(r) : QStringLiteral("r%1c%2 figure").arg(r).arg(col);
    });
    device.setCurrentY(c.startLine * kLine);
    // With 60 rows and a ranged print only rows 1 to 50 are due, so the checks below stop there
    // too.
    const int last = c.ranged ? std::min(50, c.rows) : c.rows;
    if (c.ranged)
        GridPrinter(layout, false).PrintFormsGridRowXtoRowY(table, 0, last);
    else
        GridPrinter(layout, false).PrintFormsGrid(table);

    EXPECT_EQ(belowTheBody(), QStringList());
    for (int col = 2; col <= c.columns; ++col) {
        const QString heading = QStringLiteral("Heading %1").arg(col);
        for (int r = 2; r <= last; ++r) {
            const QString cell = QStringLiteral("r%1c%2 figure").arg(r).arg(col);
            const QList<Op> printed = opsOf(cell);
            // Exactly one op, so both a lost row and a row repeated after a page break fail. The
            // ASSERT also guards first() against an empty list.
            ASSERT_EQ(printed.size(), 1) << cell.toStdString();
            // A band that runs over a page must repeat its headings there, so the cell's page has
            // to be among the heading's pages.
            EXPECT_TRUE(pagesOf(heading).contains(printed.first().page))
                << cell.toStdString() << " without its heading";
        }
    }
}

// The 130-row case needs at least 23920 twips and cannot fit a page. The case without rows never
// enters the cell loop and tests only that headings and rules keep clear of the footer. The names
// become test names, so they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(Tables, GridPages,
                         ::testing::Values(BandCase{"OneBandThatFits", 3, 20, 10, false},
                                           BandCase{"ThreeBandsFromMidPage", 13, 40, 30, false},
                                           BandCase{"OneBandLongerThanAPage", 3, 130, 10, false},
                                           BandCase{"ThreeBandsOfAFiftyRowPage", 13, 60, 8, true},
                                           BandCase{"NoRowsAtTheFoot", 5, 0, 76, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(GridPageTest, ABandThatDoesNotFitStartsOnTheNextPage)
{
    const TestTable table({QStringLiteral("Label"), QStringLiteral("Value")}, 12,
                          [](int r, int c) { return QStringLiteral("r%1c%2").arg(r).arg(c); });
    device.setCurrentY(70 * kLine);
    GridPrinter(layout, false).PrintFormsGrid(table);
    EXPECT_EQ(pagesOf(QStringLiteral("Label")), QSet<int>{2});
    EXPECT_EQ(pagesOf(QStringLiteral("r12c2")), QSet<int>{2});
    EXPECT_EQ(opsOf(QStringLiteral(" Page 2")).size(), 1); // the new page's footer
}

class GraphPrinterTest : public GridPrinterTest
{
protected:
    GraphContent graph() const
    {
        GraphContent content;
        content.title = QStringLiteral("Savings");
        content.numPoints = 2;
        content.values = {1, 2};
        return content;
    }
};

TEST_F(GraphPrinterTest, TheGraphIsCentredBelowThePositionAndTheBodyGoesOnBelowIt)
{
    ReportPrinter(layout, {}).SetupStandardPage();
    device.setCurrentY(2000);
    ASSERT_TRUE(GraphPrinter(layout, GraphStyle::Hatched).PrintFormsGraph(graph()));
    // The graph fits, so no page starts and no header or footer is recorded beside it.
    ASSERT_EQ(device.ops().size(), 1);
    const Op &op = device.ops().first();
    EXPECT_EQ(op.kind, Op::Kind::Graph);
    EXPECT_EQ(op.x, (12240 - 44 * 160) / 2);
    EXPECT_EQ(op.y, 2000);
    // For a graph op x2 and y2 hold width and height, while for a line x2 is the end point. The
    // units are those of a 16-point font, 160 twips a character and 368 a line: 7040 wide and 5152
    // high, with one more line before the body goes on.
    EXPECT_EQ(op.x2, 44 * 160);
    EXPECT_EQ(op.y2, 14 * 368);
    EXPECT_EQ(op.graphStyle, GraphStyle::Hatched);
    EXPECT_EQ(device.currentY(), 2000 + 15 * 368);
}

TEST_F(GraphPrinterTest, AGraphThatDoesNotFitStartsANewPage)
{
    ReportPrinter(layout, {}).SetupStandardPage();
    layout.SetHeaderText(QStringLiteral("Head"));
    // From 9968 the graph's 14 lines would end exactly at 15120, which already counts as not
    // fitting.
    device.setCurrentY(15120 - 14 * 368);
    device.print(QStringLiteral("body")); // page 1 has something on it
    ASSERT_TRUE(GraphPrinter(layout, GraphStyle::Color).PrintFormsGraph(graph()));
    const Op &op = device.ops().last();
    EXPECT_EQ(op.kind, Op::Kind::Graph);
    EXPECT_EQ(op.page, 2);
    EXPECT_EQ(op.y, 720 + 230); // the top of the body, under the header
    EXPECT_TRUE(device.texts().contains(QStringLiteral(" Page 2")));
}

struct GraphPrintCase {
    const char *name;
    const char *value; // nullptr: no key
    GraphStyle style;
};

class GraphPrintPreference : public ::testing::TestWithParam<GraphPrintCase>
{
};

// The setting is compared with 1 and not tested for being nonzero: 7 prints in colour like 0 or a
// missing key. The blank before the digit must not change the result.
TEST_P(GraphPrintPreference, OnlyOneMeansHatched)
{
    ScratchProgramDir dir;
    QByteArray ini = "[Preferences]\r\n";
    if (GetParam().value)
        ini += QByteArray("GraphPrint=") + GetParam().value + "\r\n";
    dir.write(QStringLiteral("PLUXO.INI"), ini);
    EXPECT_EQ(graphPrintStyle(dir.file(QStringLiteral("PLUXO.INI"))), GetParam().style);
}

INSTANTIATE_TEST_SUITE_P(Values, GraphPrintPreference,
                         ::testing::Values(GraphPrintCase{"Missing", nullptr, GraphStyle::Color},
                                           GraphPrintCase{"Zero", " 0", GraphStyle::Color},
                                           GraphPrintCase{"One", " 1", GraphStyle::Hatched},
                                           GraphPrintCase{"Seven", "7", GraphStyle::Color}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
