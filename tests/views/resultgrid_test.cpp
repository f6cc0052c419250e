#include "views/resultgrid.h"

#include "tests/testlib/scrollcheck.h"
#include "tests/views/viewfixture.h"

#include "platform/widgets/unboundgrid.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

namespace {

TEST(ResultGrid, GridShowsTheViewsTableAndAsksForEveryCell)
{
    viewtest::Analysis a(5);
    const ResultTables tables(a.context, a.error);
    UnboundGrid grid;
    QAbstractItemModelTester tester(grid.gridModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);

    DisplayTable(grid, tables, 2, true);
    EXPECT_EQ(grid.rows(), 29);
    EXPECT_EQ(grid.columns(), 6);
    EXPECT_TRUE(grid.isFirstColumnFrozen());
    EXPECT_EQ(grid.heading(1), "Mgmt. Efficiency w/o Kellwander");
    EXPECT_EQ(grid.heading(6), "Year 4");
    EXPECT_EQ(grid.cellText(6, 1), "   Headcount");
    EXPECT_EQ(grid.cellText(9, 2), "----------");
    EXPECT_EQ(grid.cellText(8, 3), tables.tgrdLoad(8, 3, 2));
    EXPECT_EQ(
        grid.gridModel()->data(grid.gridModel()->index(1, 2), Qt::TextAlignmentRole).value<Qt::Alignment>(),
        Qt::AlignRight | Qt::AlignVCenter);

    // The next view replaces shape and cells; printing's layout has no fixed pane.
    DisplayTable(grid, tables, 4, false);
    EXPECT_EQ(grid.columns(), 3);
    EXPECT_EQ(grid.rows(), 16);
    EXPECT_FALSE(grid.isFirstColumnFrozen());
    EXPECT_EQ(grid.cellText(3, 1), "   Server maint. and config.");
    EXPECT_GE(grid.columnWidthChars(1), 60);
}

TEST(ResultGrid, HiddenGridStaysHiddenShownGridIsShownAgain)
{
    viewtest::Analysis a;
    const ResultTables tables(a.context, a.error);
    UnboundGrid printGrid;
    printGrid.hide();
    DisplayTable(printGrid, tables, 7, false);
    EXPECT_TRUE(printGrid.isHidden());

    UnboundGrid windowGrid;
    windowGrid.show();
    DisplayTable(windowGrid, tables, 7, true);
    EXPECT_FALSE(windowGrid.isHidden());
}

TEST(ResultGrid, NegativeWidthIsTakenAsZero)
{
    TableLayout layout;
    layout.rows = 2;
    layout.columns = {{"a", -5, Qt::AlignLeft, COLUMN_STYLE_LABEL},
                      {"b", 10, Qt::AlignRight, COLUMN_STYLE_DATA}};
    UnboundGrid grid;
    applyTableLayout(grid, layout);
    const double clamped = grid.columnWidthChars(1);
    layout.columns[0].width = 0;
    applyTableLayout(grid, layout);
    EXPECT_EQ(clamped, grid.columnWidthChars(1));
    EXPECT_GE(grid.columnWidthChars(2), 9.5);
}

// The widths count characters of text: every label and figure of every view
// fits its column whole, with the cell's margins.
TEST(ResultGrid, EveryTextOfEveryViewFitsItsColumn)
{
    viewtest::Analysis a;
    const ResultTables tables(a.context, a.error);
    UnboundGrid grid;
    const QFontMetrics fm(grid.font());
    const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    for (int16_t view = 1; view <= 12; ++view) {
        DisplayTable(grid, tables, view, true);
        for (int row = 1; row <= grid.rows(); ++row)
            for (int column = 1; column <= grid.columns(); ++column) {
                const QString text = grid.cellText(row, column);
                EXPECT_LE(fm.horizontalAdvance(text) + margins, grid.columnWidth(column - 1))
                    << "view " << view << ": " << text.toStdString();
            }
    }
}

// A view title longer than its column does not widen it: it wraps onto a
// second line of a taller heading row, in the fixed pane too.
TEST(ResultGrid, LongTitleWrapsInATallerHeadingRow)
{
    viewtest::Analysis a;
    const ResultTables tables(a.context, a.error);
    UnboundGrid grid;
    grid.resize(900, 400);
    grid.show();
    DisplayTable(grid, tables, 7, true); // "Kellwander Implementation Cost" fits
    const int oneLine = grid.horizontalHeader()->height();
    DisplayTable(grid, tables, 3, true); // "Mgmt. Efficiency - Support Costs w/o Kellwander" does not
    const QFontMetrics fm(grid.horizontalHeader()->font());
    const int margin = grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid.horizontalHeader());
    EXPECT_GT(fm.horizontalAdvance(grid.heading(1)) + 2 * margin, grid.columnWidth(0));
    EXPECT_GE(grid.horizontalHeader()->minimumHeight(), 2 * fm.lineSpacing());
    EXPECT_EQ(grid.horizontalHeader()->textElideMode(), Qt::ElideNone);
    const int alignment = grid.gridModel()->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt();
    EXPECT_TRUE(alignment & Qt::TextWordWrap);
    const auto *pane = grid.findChild<QTableView *>();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->horizontalHeader()->minimumHeight(), grid.horizontalHeader()->minimumHeight());
    DisplayTable(grid, tables, 7, true);
    EXPECT_EQ(grid.horizontalHeader()->height(), oneLine) << "back to one line";
}

// Scrolled by the arrows' steps and by the wheel (over the scrolling cells and
// over the fixed column) to every position, a result table shows what the same
// table drawn afresh shows: no row twice, no figure cut to its last digits. The
// sizes leave more or less of a row and a column cut off at the edges.
TEST(ResultGrid, EveryScrollPositionShowsWhatAFreshDrawingShows)
{
    viewtest::Analysis a;
    const ResultTables tables(a.context, a.error);
    for (const QSize size : {QSize(760, 162), QSize(700, 166), QSize(620, 158), QSize(797, 190)}) {
        SCOPED_TRACE(size.width());
        SCOPED_TRACE(size.height());
        UnboundGrid grid;
        grid.resize(size); // about the result window's on an 800 x 600 screen
        grid.show();
        DisplayTable(grid, tables, 2, true);
        QApplication::processEvents();
        ASSERT_GT(grid.verticalScrollBar()->maximum(), 0);
        ASSERT_GT(grid.horizontalScrollBar()->maximum(), 0);
        auto *pane = grid.findChild<QTableView *>();
        ASSERT_NE(pane, nullptr);
        grid.viewport()->setObjectName(QStringLiteral("cells"));
        pane->viewport()->setObjectName(QStringLiteral("fixed column"));
        const QList<QWidget *> wheels{grid.viewport(), pane->viewport()};

        QScrollBar *sideways = grid.horizontalScrollBar();
        for (int across = sideways->minimum(); across <= sideways->maximum(); ++across) {
            sideways->setValue(across);
            const QStringList stale = scrollcheck::staleSteps(grid, Qt::Vertical, grid, wheels);
            EXPECT_TRUE(stale.isEmpty())
                << "sideways at " << across << ": " << stale.join(u',').toStdString();
        }
        QScrollBar *upDown = grid.verticalScrollBar();
        for (const int down : {upDown->minimum(), upDown->maximum()}) {
            upDown->setValue(down);
            const QStringList stale = scrollcheck::staleSteps(grid, Qt::Horizontal, grid, {grid.viewport()});
            EXPECT_TRUE(stale.isEmpty()) << "down at " << down << ": " << stale.join(u',').toStdString();
        }
    }
}

} // namespace
