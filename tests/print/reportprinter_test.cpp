// The shared report routines: the standard page, page sets with their
// progress, long tables, cancel checks and the parameter report's two layouts.

#include "print/reportprinter.h"
#include "tests/testlib/recordingprintdevice.h"

#include "tests/testlib/scriptedmessages.h"

#include <gtest/gtest.h>

namespace {

using Op = RecordingPrintDevice::Op;
// Height of one line of 10 point text on the recording device, which gives 23 units to a point: 10
// * 23 = 230.
constexpr int kLine10 = 230;

class ReportPrinterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The message recorder is shared, so messages left by an earlier test would be counted in
        // this one. TearDown clears it again for the next.
        ScriptedMessages::current().clear();
        // The order matters: the printer is initialised before the page is set up, and the header
        // text is set before the first page starts, so that page one carries it too.
        ASSERT_TRUE(layout.InitializePrinter());
        printer.SetupStandardPage();
        layout.SetHeaderText(QStringLiteral("Tollmere"));
        layout.SetTitleFontSize(14);
        layout.CenterJustifyTitle();
        ASSERT_TRUE(layout.StartNewPage());
    }
    void TearDown() override { ScriptedMessages::current().clear(); }

    // Fills the sheet with a table whose cells name their own place, such as r51c1 for row 51,
    // column 1. Rows count from 1, and row 1 gives no text, so the first cell to look for is r2c1.
    void tableOf(int rows)
    {
        TableLayout table;
        table.rows = rows;
        table.columns = {{QStringLiteral("Row"), 10}, {QStringLiteral("Value"), 10}};
        sheet.table.setLayout(table);
        sheet.table.setFetch([](int row, int column) {
            return row == 1 ? QString() : QStringLiteral("r%1c%2").arg(row).arg(column);
        });
        sheet.title = QStringLiteral("Title");
    }
    // Counts whole texts that are equal, not texts that contain the words.
    int count(const QString &text) const { return int(device.texts().count(text)); }
    // The page of the first text equal to this one, counted from 1; 0 means it was not printed at
    // all.
    int pageOf(const QString &text) const
    {
        for (const Op &op : device.ops()) {
            if (op.kind == Op::Kind::Text && op.text == text)
                return op.page;
        }
        return 0;
    }

    // The layout is built on the device and the printer on the layout, so these members must stay
    // in this order: they are constructed from top to bottom and destroyed in reverse.
    RecordingPrintDevice device;
    PageLayout layout{device, 6};
    // A test may replace this after the printer is built, because the printer's callback looks it
    // up through the fixture at each call. It starts as a function that does nothing, since
    // calling an empty std::function throws.
    std::function<void()> events = [] {};
    ReportPrinter printer{layout, ReportPrinter::Options{QStringLiteral("Tollmere"), false, GraphStyle::Color,
                                                         [this] { events(); }}};
    ReportSheet sheet;
};

TEST_F(ReportPrinterTest, TheStandardPageSetUp)
{
    EXPECT_EQ(layout.page().Left, 1440);
    EXPECT_EQ(layout.page().Top, 720);
    EXPECT_EQ(layout.page().Bottom, 15120);
    EXPECT_TRUE(layout.headerOn());
    EXPECT_TRUE(layout.footerOn());
    // The fixture sets the title font to 14 after the standard page, so 16 shows that the header
    // line keeps a size of its own.
    EXPECT_EQ(layout.headerLine(0).Style.FontSize, 16);
    EXPECT_EQ(layout.headerLine(0).Style.Layout, LAYOUT_CENTER);
    EXPECT_EQ(layout.footerLine(0).Style.FontSize, 8);
    EXPECT_TRUE(layout.footerLine(0).ShowPage);
}

struct LongTableCase {
    int rows;
    int pages;
};

class LongTableTest : public ReportPrinterTest, public ::testing::WithParamInterface<LongTableCase>
{
};

TEST_P(LongTableTest, TablesOfMoreThanFiftyRowsPrintFiftyRowsAPage)
{
    const LongTableCase c = GetParam();
    tableOf(c.rows);
    ASSERT_TRUE(printer.PrintReportPageTableAndGraphs(sheet, 0, true, 0, false, {}));
    EXPECT_EQ(count(QStringLiteral("Title")), c.pages);
    EXPECT_EQ(device.pagesPrinted(), c.pages);
    // Each row must appear exactly once, so none is lost or repeated where the table breaks. The
    // loop starts at 2 because row 1 has no text.
    for (int row = 2; row <= c.rows; ++row)
        ASSERT_EQ(count(QStringLiteral("r%1c1").arg(row)), 1) << "row " << row;
    EXPECT_EQ(pageOf(QStringLiteral("r%1c1").arg(c.rows)), c.pages);
    if (c.rows > 50) {
        EXPECT_EQ(pageOf(QStringLiteral("r50c1")), 1);
        EXPECT_EQ(pageOf(QStringLiteral("r51c1")), 2);
        EXPECT_EQ(count(QStringLiteral("Tollmere")), c.pages); // each further page has the report header
    }
}

// The cases lie on both sides of each break: 50 rows fill one page, row 51 opens a second, 100
// rows fill two, and 101 rows print as 50, 50 and 1.
INSTANTIATE_TEST_SUITE_P(Rows, LongTableTest,
                         ::testing::Values(LongTableCase{50, 1}, LongTableCase{51, 2}, LongTableCase{100, 2},
                                           LongTableCase{101, 3}),
                         [](const auto &info) { return "Rows" + std::to_string(info.param.rows); });

struct ProgressCase {
    const char *name;
    int start;
    float step;
    int expected;
};

class ProgressTest : public ReportPrinterTest, public ::testing::WithParamInterface<ProgressCase>
{
};

TEST_P(ProgressTest, EveryPointAddsTheStepWithinZeroAndHundred)
{
    const ProgressCase c = GetParam();
    tableOf(3);
    // The listener is set after the starting value, so the values it collects are those reported
    // during printing.
    sheet.setProgress(c.start);
    QList<int> seen;
    sheet.setProgressListener([&](int percent) { seen << percent; });
    ASSERT_TRUE(printer.PrintReportPageTableAndGraphs(sheet, c.step, true, 1, false, {}));
    EXPECT_EQ(sheet.progress(), c.expected);
    // The listener is called at every point even when the step is 0 and the value does not change.
    EXPECT_EQ(seen.size(), 5); // 4 points with a table, 1 per graph
    for (int percent : seen) {
        EXPECT_GE(percent, 0);
        EXPECT_LE(percent, 100);
    }
}

// ViewShare adds 92 / 12 / 5, about 1.53, five times to 5 and gets 12.67, shown as 12. Cutting the
// fraction at each point would give only 10, so it has to be carried along. The last two cases
// would end at 120 and -47 without the limits.
INSTANTIATE_TEST_SUITE_P(Steps, ProgressTest,
                         ::testing::Values(ProgressCase{"ViewShare", 5, 92.0f / 12 / 5, 12},
                                           ProgressCase{"ZeroStepKeepsIt", 37, 0, 37},
                                           ProgressCase{"HeldAtHundred", 90, 30, 100},
                                           ProgressCase{"HeldAtZero", 3, -10, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ReportPrinterTest, CancelEndsTheDocumentAtTheNextCheckWithoutFailing)
{
    tableOf(3);
    int checks = 0;
    // The printer calls this at its cancel checks. Cancelling inside the second call stops the
    // page before its title is drawn, and the call still returns true with no message shown.
    events = [&] {
        if (++checks == 2)
            printer.PrintSetCancel();
    };
    EXPECT_TRUE(printer.PrintReportPageTableAndGraphs(sheet, 10, true, 1, true, {}));
    EXPECT_TRUE(device.ended());
    EXPECT_EQ(count(QStringLiteral("Title")), 0);
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
}

TEST_F(ReportPrinterTest, TheTextFollowsTheGraph)
{
    tableOf(3);
    sheet.text = QStringLiteral("from the form");
    sheet.graphs = {GraphContent{}};
    ASSERT_TRUE(printer.PrintReportPageTableAndGraphs(sheet, 0, false, 1, true, QStringLiteral("given")));
    // When the sheet has a text of its own, that text is printed and the one passed in the call is
    // not.
    EXPECT_TRUE(device.texts().contains(QStringLiteral("from the form")));
    EXPECT_FALSE(device.texts().contains(QStringLiteral("given")));
    // Had the graph been drawn after the text, the last operation would be of another kind.
    EXPECT_EQ(device.ops().last().kind, Op::Kind::Text);
}

TEST_F(ReportPrinterTest, AFailedTitleIsReportedAtEachLevel)
{
    tableOf(3);
    device.failDrawingAfter(0);
    EXPECT_FALSE(printer.PrintReportPageTableAndGraphs(sheet, 0, true, 0, false, {}));
    const auto shown = ScriptedMessages::current().takeShown();
    // The inner routine reports the failure first and its caller reports it again, so the last
    // message names the outermost procedure.
    ASSERT_GE(shown.size(), 2);
    EXPECT_TRUE(shown.last().text.contains(u"Procedure: PrintReportPageTableAndGraphs"));
}

TEST_F(ReportPrinterTest, ASectionHeaderIsTwelvePointsUnderlinedThenTheBodyStyleReturns)
{
    ASSERT_TRUE(printer.PrintParameterSectionHeader(QStringLiteral("IS Staff View"), true));
    const Op &heading = device.ops().last();
    EXPECT_EQ(heading.text, u"IS Staff View");
    EXPECT_EQ(heading.font.size, 12);
    EXPECT_TRUE(heading.font.underline);
    // Without this return to the body style, the parameters after a heading would print large and
    // underlined.
    EXPECT_EQ(layout.textStyle().FontSize, 10);
    EXPECT_EQ(layout.textStyle().FontStyle, FONT_NORMAL);
}

TEST_F(ReportPrinterTest, ASectionHeaderNeedsSevenLines)
{
    // Six lines are left, 6 * 230 = 1380 units, one line short of what a heading needs, so it
    // moves to page 2.
    device.setCurrentY(15120 - 6 * kLine10);
    ASSERT_TRUE(printer.PrintParameterSectionHeader(QStringLiteral("Head"), false));
    EXPECT_EQ(pageOf(QStringLiteral("Head")), 2);
}

TEST_F(ReportPrinterTest, OneLineLayoutIsOneParagraph)
{
    // The value holds no separator character, so it is a single piece and follows its name after a
    // colon.
    ASSERT_TRUE(printer.PrintParameterAndValue(QStringLiteral("Cost of funds"), QStringLiteral("9.5%"),
                                               QString(QChar(1)), false));
    EXPECT_EQ(device.texts().last(), u"Cost of funds: 9.5%");
}

TEST_F(ReportPrinterTest, LinesLayoutPutsEachPieceOnAnIndentedLine)
{
    const int y = device.currentY();
    ASSERT_TRUE(printer.PrintParameterAndValue(
        QStringLiteral("Servers"), QStringLiteral("Today: 1\1Year 1: 2"), QString(QChar(1)), true));
    // The last three operations are the heading and the two pieces, which lie 0, 1 and 2 lines
    // below the starting position.
    const QList<Op> ops = device.ops().mid(device.ops().size() - 3);
    EXPECT_EQ(ops[0].text, u"Servers:");
    EXPECT_EQ(ops[1].text, u"Today: 1");
    EXPECT_EQ(ops[1].x, 1440 + 500);
    EXPECT_EQ(ops[2].y, y + 2 * kLine10);
    EXPECT_EQ(device.currentY(), y + 4 * kLine10); // and an empty line after the block
}

struct BlockCase {
    const char *name;
    int pieces;
    int linesLeft;
    int page;
};

class BlockTest : public ReportPrinterTest, public ::testing::WithParamInterface<BlockCase>
{
};

TEST_P(BlockTest, ShortBlocksStayTogetherLongOnesSplit)
{
    const BlockCase c = GetParam();
    // Sets the position so that exactly this many 10 point lines remain above the bottom margin.
    device.setCurrentY(15120 - c.linesLeft * kLine10);
    QStringList pieces;
    for (int i = 0; i < c.pieces; ++i)
        pieces << QStringLiteral("p%1").arg(i);
    ASSERT_TRUE(printer.PrintParameterAndValue(QStringLiteral("Block"), pieces.join(QChar(1)),
                                               QString(QChar(1)), true));
    EXPECT_EQ(pageOf(QStringLiteral("Block:")), c.page);
}

// Three pieces and their heading need 4 lines: they stay with 4 left and move with 3. Seven pieces
// would need 8, but such a block may split, so it starts on page 1 as soon as 4 lines fit. The
// empty line after a block is not counted.
INSTANTIATE_TEST_SUITE_P(Pieces, BlockTest,
                         ::testing::Values(BlockCase{"ThreeFit", 3, 4, 1}, BlockCase{"ThreeMove", 3, 3, 2},
                                           BlockCase{"SevenSplitWhenFourFit", 7, 4, 1},
                                           BlockCase{"SevenMoveWhenFourDoNot", 7, 3, 2}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ReportPrinterTest, CentredLinesCountInTheCurrentFont)
{
    // The size is set on the device itself and not in the layout's text style, so the position
    // below shows which of the two is used.
    device.fontRef().size = 24;
    printer.PrintTextCenteredAtLineY(QStringLiteral("Tollmere"), 4);
    const Op &op = device.ops().last();
    EXPECT_EQ(op.y, 4 * 24 * 23);
    // Eight characters of 240 units take 1920 of the page width of 12240, which leaves 5160 on
    // each side.
    EXPECT_EQ(op.x, (12240 - 8 * 240) / 2);
}

} // namespace
