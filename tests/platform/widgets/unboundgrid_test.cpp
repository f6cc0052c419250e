#include "platform/widgets/unboundgrid.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace {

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
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setShape(3, 4);
    model.setFetch([](int row, int column) { return QStringLiteral("%1,%2").arg(row).arg(column); });
    EXPECT_EQ(model.data(model.index(0, 0), Qt::DisplayRole).toString(), "1,1");
    EXPECT_EQ(model.data(model.index(2, 3), Qt::DisplayRole).toString(), "3,4");
    EXPECT_EQ(model.cellText(4, 1), "") << "outside the table";
    EXPECT_EQ(model.cellText(0, 1), "");
}

TEST(UnboundGridModel, StoresNoCellText)
{
    UnboundGridModel model;
    QString current = "before";
    model.setShape(1, 1);
    model.setFetch([&](int, int) { return current; });
    EXPECT_EQ(model.cellText(1, 1), "before");
    current = "after";
    EXPECT_EQ(model.cellText(1, 1), "after");
}

TEST(UnboundGridModel, ZeroShapeEmptiesAndHeadingsFollowColumns)
{
    UnboundGridModel model;
    model.setShape(5, 2);
    model.setHeading(2, "Year 1");
    EXPECT_EQ(model.heading(2), "Year 1");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Year 1");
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
    const auto *pane = grid.findChild<QTableView *>();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->columnWidth(0), grid.columnWidth(0));
    EXPECT_TRUE(pane->isColumnHidden(3));
    grid.setFirstColumnFrozen(false);
    EXPECT_FALSE(grid.isFirstColumnFrozen());
}
