/*
 * Tests a table that holds no cell texts of its own but asks a callback for them, first as a bare
 * model and then as the grid widget showing it. The callback and the grid's own calls count rows
 * and columns from 1, while Qt's model indexes and view calls count from 0, so both numberings
 * appear side by side. The last test compares pictures of two grids of different size to check
 * scrolling beside a fixed first column.
 */
#include "platform/widgets/unboundgrid.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>

#include <algorithm>
#include <functional>

namespace {

// The text spells out the numbers asked for, so "r3c2" shows that row 3, column 2 was fetched.
struct CountingFetch {
    int calls = 0;
    QString operator()(int row, int column)
    {
        ++calls;
        return QStringLiteral("r%1c%2").arg(row).arg(column);
    }
};

} // namespace

TEST(UnboundGridModel, AsksForEachCellWithOneBasedNumbers)
{
    UnboundGridModel model;
    // Attached before the shape is set, the tester also watches that change; a broken model rule
    // ends the run at once.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setShape(3, 4);
    model.setFetch([](int row, int column) { return QStringLiteral("%1,%2").arg(row).arg(column); });
    EXPECT_EQ(model.data(model.index(0, 0), Qt::DisplayRole).toString(), "1,1");
    EXPECT_EQ(model.data(model.index(2, 3), Qt::DisplayRole).toString(), "3,4");
    // The table has three rows, so row 4 is past its end and row 0 is before its start; both read
    // as empty text.
    EXPECT_EQ(model.cellText(4, 1), "") << "outside the table";
    EXPECT_EQ(model.cellText(0, 1), "");
}

TEST(UnboundGridModel, StoresNoCellText)
{
    UnboundGridModel model;
    QString current = "before";
    model.setShape(1, 1);
    // The callback reads the variable by reference, so the new text must show on the next read,
    // with no refresh between.
    model.setFetch([&](int, int) { return current; });
    EXPECT_EQ(model.cellText(1, 1), "before");
    current = "after";
    EXPECT_EQ(model.cellText(1, 1), "after");
}

// A cell whose text and picture come together is made once for all the roles
// the view asks in turn, and made afresh once the table says its data changed.
TEST(UnboundGridModel, ACellFetchMakesEachCellOnceUntilARefresh)
{
    UnboundGridModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setShape(3, 2);
    int calls = 0;
    QString text = QStringLiteral("before");
    QPixmap picture(4, 4);
    model.setCellFetch([&](int row, int column) {
        ++calls;
        return UnboundGridModel::Cell{QStringLiteral("%1 %2,%3").arg(text).arg(row).arg(column),
                                      column == 2 ? picture : QPixmap()};
    });
    calls = 0; // the tester looks at the model too
    // Index 1, 1 is the cell the callback knows as 2, 2; column 2 is the one with a picture.
    const QModelIndex cell = model.index(1, 1);
    EXPECT_EQ(model.data(cell, Qt::DisplayRole).toString(), "before 2,2");
    EXPECT_FALSE(model.data(cell, Qt::DecorationRole).isNull());
    EXPECT_EQ(model.data(cell, Qt::DisplayRole).toString(), "before 2,2");
    // Text, picture and text again took a single call.
    EXPECT_EQ(calls, 1);

    EXPECT_TRUE(model.data(model.index(1, 0), Qt::DecorationRole).isNull()) << "another cell is its own";
    EXPECT_EQ(calls, 2);

    struct Case {
        const char *name;
        std::function<void()> change;
    };
    // Setting the same shape again counts as a change too: cells made before it must not be used
    // after it.
    const Case changes[] = {
        {"row refresh", [&] { model.refreshRow(2); }},
        {"whole refresh", [&] { model.refreshAll(); }},
        {"new shape", [&] { model.setShape(3, 2); }},
    };
    for (const Case &c : changes) {
        SCOPED_TRACE(c.name);
        // The text changes before the refresh, so a cell kept from earlier would show the wrong
        // word.
        text = QString::fromLatin1(c.name);
        c.change();
        EXPECT_EQ(model.cellText(2, 2), text + QStringLiteral(" 2,2"));
    }

    model.setFetch([](int, int) { return QStringLiteral("plain"); });
    EXPECT_EQ(model.cellText(2, 2), "plain") << "a plain fetch takes over";
    // The plain callback gives text only, so the picture of the earlier one must be gone too.
    EXPECT_TRUE(model.cellPicture(2, 2).isNull());
}

TEST(UnboundGridModel, ZeroShapeEmptiesAndHeadingsFollowColumns)
{
    UnboundGridModel model;
    model.setShape(5, 2);
    model.setHeading(2, "Year 1");
    EXPECT_EQ(model.heading(2), "Year 1");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Year 1");
    // There is no column 3 in this shape; the call has to pass without harm.
    model.setHeading(3, "ignored");
    model.setShape(0, 0);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
}

TEST(UnboundGridModel, RowRefreshSignalsThatRowOrAll)
{
    UnboundGridModel model;
    model.setShape(4, 3);
    QSignalSpy spy(&model, &QAbstractItemModel::dataChanged);
    struct Case {
        int row;
        // Rows from 0, as the signal gives them: row 2 becomes 1 to 1. Numbers that name no row, 0
        // and 9 in a table of four, refresh rows 0 to 3 in one signal.
        int first;
        int last;
    } cases[] = {{2, 1, 1}, {0, 0, 3}, {9, 0, 3}};
    for (const auto &c : cases) {
        spy.clear();
        model.refreshRow(c.row);
        ASSERT_EQ(spy.count(), 1) << c.row;
        EXPECT_EQ(spy.at(0).at(0).toModelIndex().row(), c.first);
        EXPECT_EQ(spy.at(0).at(1).toModelIndex().row(), c.last);
    }
}

TEST(UnboundGrid, CurrentCellAndRowChange)
{
    UnboundGrid grid;
    grid.setShape(5, 3);
    grid.setFetch(CountingFetch{});
    QSignalSpy rows(&grid, &UnboundGrid::rowChanged);
    // Row 0 stands for no current cell, as real rows start at 1.
    EXPECT_EQ(grid.currentRowNumber(), 0);
    grid.setCurrentCell(3, 2);
    EXPECT_EQ(grid.currentRowNumber(), 3);
    EXPECT_EQ(grid.currentColumnNumber(), 2);
    EXPECT_EQ(grid.currentCellText(), "r3c2");
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.at(0).at(0).toInt(), 3);
    grid.setCurrentCell(9, 1);
    EXPECT_EQ(grid.currentRowNumber(), 3) << "a cell outside the table is not selected";
}

TEST(UnboundGrid, WidthsInCharacters)
{
    UnboundGrid grid;
    grid.setShape(1, 2);
    grid.setColumnWidthChars(1, 20);
    grid.setColumnWidthChars(2, 0);
    // The width goes from characters to whole pixels and back, so it may come back slightly off.
    EXPECT_NEAR(grid.columnWidthChars(1), 20, 0.5);
    EXPECT_GT(grid.columnWidth(0), grid.columnWidth(1));
    grid.setColumnWidthChars(2, -5);
    EXPECT_GE(grid.columnWidth(1), 0) << "negative widths are clamped";
}

TEST(UnboundGrid, FrozenFirstColumnFollowsItsWidth)
{
    UnboundGrid grid;
    grid.resize(300, 200);
    grid.setShape(20, 8);
    grid.setFetch(CountingFetch{});
    grid.setFirstColumnFrozen(true);
    grid.setColumnWidthChars(1, 15);
    grid.show();
    EXPECT_TRUE(grid.isFirstColumnFrozen());
    // The fixed column is drawn by a second table view inside the grid, and this finds it.
    const auto *pane = grid.findChild<QTableView *>();
    ASSERT_NE(pane, nullptr);
    // The width was set after freezing, so the pane must follow later changes and not just copy
    // the width once.
    EXPECT_EQ(pane->columnWidth(0), grid.columnWidth(0));
    // The pane shows the first column alone; index 3 stands in for the others.
    EXPECT_TRUE(pane->isColumnHidden(3));
    grid.setFirstColumnFrozen(false);
    EXPECT_FALSE(grid.isFirstColumnFrozen());
}

namespace {

// The grid with its figures, as wide and high as asked, shown.
struct FigureGrid {
    static constexpr const char *kFigure = "$2,180,215,784,945,790";

    FigureGrid(int width, int height)
    {
        grid.resize(width, height);
        grid.setShape(12, 9);
        grid.setFetch([](int, int column) {
            return column == 1 ? QStringLiteral("Net present value") : QString::fromLatin1(kFigure);
        });
        grid.setFirstColumnFrozen(true);
        grid.setColumnWidthChars(1, 18);
        for (int c = 2; c <= 9; ++c) {
            // The figure has 22 characters, so each of the eight columns is 23 wide; with the
            // first column's 18 that makes 202 characters, too wide for the window, so the grid
            // has to scroll.
            grid.setColumnWidthChars(c, double(qstrlen(kFigure) + 1));
            grid.setAlignment(c, Qt::AlignRight);
        }
        grid.show();
        // Lets the pending layout work run, so that scroll ranges and positions are settled before
        // a test reads them.
        QApplication::processEvents();
    }
    UnboundGrid grid;
};

} // namespace

// Scrolled sideways to every position, the scrolling cells begin right of the
// fixed column (its pane ends where they start, headings too), and a cell cut
// off at the right or bottom edge shows the part of itself in sight: the same
// pixels as in a larger grid that shows it whole.
TEST(UnboundGrid, ScrolledSidewaysACellCutOffShowsThePartInSight)
{
    FigureGrid small(430, 220);
    FigureGrid large(430 + 100, 220 + 50); // less than a column wider
    UnboundGrid &grid = small.grid;
    const auto *pane = grid.findChild<QTableView *>();
    ASSERT_NE(pane, nullptr);
    QScrollBar *sideways = grid.horizontalScrollBar();
    ASSERT_GT(sideways->maximum(), 0) << "the figures do not fit: the grid scrolls";
    // The larger grid shows more at once and reaches its end sooner. Stopping at the smaller of
    // the two maxima keeps both grids at the same position.
    const int last = std::min(sideways->maximum(), large.grid.horizontalScrollBar()->maximum());
    ASSERT_GT(last, 0);
    for (int value = sideways->minimum(); value <= last; ++value) {
        SCOPED_TRACE(value);
        sideways->setValue(value);
        large.grid.horizontalScrollBar()->setValue(value);
        QApplication::processEvents();
        const QRect cells = grid.viewport()->geometry();
        EXPECT_EQ(pane->geometry().right() + 1, cells.left()) << "the fixed pane ends where the cells begin";
        // From the left come the frame, the fixed column and then the scrolling cells, so the
        // distance less the frame is the column's width.
        EXPECT_EQ(cells.left() - grid.frameWidth(), grid.columnWidth(0));
        EXPECT_EQ(grid.horizontalHeader()->geometry().left(), cells.left()) << "\"Today\" starts right of it";

        const int lastColumn = grid.columnAt(grid.viewport()->width() - 1);
        // columnAt gives -1 where there is no column, and column 0 is the fixed one, so the column
        // at the right edge must be 1 or higher.
        ASSERT_GE(lastColumn, 1);
        EXPECT_GT(grid.visualRect(grid.gridModel()->index(0, lastColumn)).right(), cells.width() - 1)
            << "a column is cut off at the right";
        // A grid that refused the position would be compared at another offset, and the pictures
        // would differ for the wrong reason.
        ASSERT_EQ(large.grid.horizontalScrollBar()->value(), value);
        const QImage inSight = grid.viewport()->grab().toImage();
        // Both viewports start at the same cell corner, so cutting the larger picture to the
        // smaller one's size from the top left lines the pixels up.
        const QImage whole = large.grid.viewport()->grab().toImage().copy(inSight.rect());
        EXPECT_TRUE(inSight == whole) << "the cells in sight are drawn as where they show whole";
    }
}
