// The feature window's grid scrolled as the user scrolls it: what it shows at
// every position, where its scroll bar stands, and its two panes side by side.

#include "tests/featurewindows/featurewindowfixture.h"
#include "tests/testlib/scrollcheck.h"

#include "platform/widgets/scrollbarstyle.h"
#include "platform/widgets/unboundgrid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

namespace {

class FeatureGridScroll : public ::testing::Test, public FeatureWindowFixture
{
protected:
    FeatureGridScroll()
    {
        // A first view longer than the grid is high, a second one short.
        useList(QStringLiteral("&Inventory|&Monitoring|Su&mmary"),
                {{1, "Automatic hardware inventory", 4, 3, -1},
                 {1, "Software inventory and licence metering", 3, 2, 1},
                 {1, "Scheduled inventory scans", 2, 1, 2},
                 {1, "Custom inventory fields", 1, 0, 3},
                 {1, "Change history per machine", 0, -1, 0},
                 {1, "Inventory export to spreadsheets", 4, 3, 3},
                 {1, "Warranty dates", 3, 2, 2},
                 {1, "Peripheral devices", 2, 1, 1},
                 {1, "Software usage counts", 1, 0, 0},
                 {1, "Inventory by department", 4, -1, -1},
                 {1, "Lease tracking", 3, 3, 2},
                 {1, "Purchase orders", 2, 2, 1},
                 {1, "Disk space report", 1, 1, 0},
                 {1, "Memory upgrade planning", 4, 0, 3},
                 {1, "Inventory on demand", 3, -1, 2},
                 {1, "Unknown devices", 2, 3, 1},
                 {1, "Printer inventory", 1, 2, 0},
                 {1, "Monitor serial numbers", 4, 1, -1},
                 {2, "Server availability alerts", 4, 3, 2},
                 {2, "Threshold alarms", 3, 2, 1}});
        open();
        window().resize(700, 380);
        QApplication::processEvents();
    }

    UnboundGrid &grid() { return *window().grid(); }
    QTableView &pane()
    {
        auto *fixed = grid().findChild<QTableView *>();
        EXPECT_NE(fixed, nullptr);
        return *fixed;
    }
    // Where the vertical scroll bar draws its thumb, and the groove it runs in.
    QRect thumb() { return scrollBarPartRect(*grid().verticalScrollBar(), QStyle::SC_ScrollBarSlider); }
    QRect groove() { return scrollBarPartRect(*grid().verticalScrollBar(), QStyle::SC_ScrollBarGroove); }
    // Every grid row in sight lies at the same height in both panes.
    void expectPanesSideBySide()
    {
        for (int row = 0; row < grid().rows(); ++row) {
            const QRect scrolling = grid().visualRect(grid().gridModel()->index(row, 2));
            const QRect fixed = pane().visualRect(grid().gridModel()->index(row, 0));
            EXPECT_EQ(scrolling.top(), fixed.top()) << "row " << row + 1;
        }
    }
    // The first feature view, or the summary with every header expanded: both
    // longer than the grid is high.
    void showLongList(int16_t view)
    {
        host.viewCommand(view);
        if (view == kSummary)
            expandEverySummaryHeader();
    }
    static constexpr int16_t kSummary = 3;

private:
    void expandEverySummaryHeader()
    {
        for (int row = grid().rows(); row >= 2; --row) {
            if (grid().cellText(row, 2).endsWith(QStringLiteral("Score:")) &&
                !grid().cellText(row, 2).startsWith(QStringLiteral("Total"))) {
                grid().setCurrentCell(row, 1);
                window().gridClick(row, 1);
            }
        }
        QApplication::processEvents();
    }
};

// Scrolled by the arrows' steps and by the wheel, over the scrolling columns
// and over the fixed ones, the grid of a feature view and the expanded summary
// show at every position what they show when drawn afresh.
TEST_F(FeatureGridScroll, EveryScrollPositionShowsWhatAFreshDrawingShows)
{
    for (const int16_t view : {int16_t(1), kSummary}) {
        SCOPED_TRACE(view);
        showLongList(view);
        ASSERT_GT(grid().verticalScrollBar()->maximum(), 0) << "the list is longer than the grid";
        grid().viewport()->setObjectName(QStringLiteral("scrolling columns"));
        pane().viewport()->setObjectName(QStringLiteral("fixed columns"));
        const QStringList stale =
            scrollcheck::staleSteps(grid(), Qt::Vertical, grid(), {grid().viewport(), pane().viewport()});
        EXPECT_TRUE(stale.isEmpty()) << stale.join(u',').toStdString();
    }
}

// The thumb is at the top of its groove while the list shows its first row,
// at the bottom once it shows its last, and moves down as the list does; the
// fixed columns show every row beside the same row of the scrolling ones.
TEST_F(FeatureGridScroll, TheScrollBarStandsWhereTheListIs)
{
    for (const int16_t view : {int16_t(1), kSummary}) {
        SCOPED_TRACE(view);
        showLongList(view);
        QScrollBar *bar = grid().verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0);
        bar->setValue(bar->minimum());
        QApplication::processEvents();
        EXPECT_EQ(grid().rowAt(0), 0) << "the list is at its top";
        EXPECT_EQ(thumb().top(), groove().top()) << "and so is the thumb";
        expectPanesSideBySide();
        int previous = thumb().top();
        while (bar->value() < bar->maximum()) {
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            QApplication::processEvents();
            EXPECT_GT(thumb().top(), previous) << "at " << bar->value();
            previous = thumb().top();
            EXPECT_EQ(grid().rowAt(0), bar->value()) << "a whole row at the top";
            EXPECT_EQ(pane().rowAt(0), bar->value());
            expectPanesSideBySide();
        }
        EXPECT_EQ(thumb().bottom(), groove().bottom()) << "the thumb at the bottom";
        EXPECT_LT(grid().visualRect(grid().gridModel()->index(grid().rows() - 1, 2)).bottom(),
                  grid().viewport()->height())
            << "with the last row in sight";
    }
}

} // namespace
