// The tab strip starts its row at the tab its owner names, keeps the earlier
// tabs in the row, and its arrows bring every tab into sight.

#include "platform/widgets/tabstrip.h"

#include <gtest/gtest.h>

#include <QTabBar>
#include <QToolButton>

namespace {

struct StripCase {
    int width;
    int first;
};

class TabStripTest : public ::testing::TestWithParam<StripCase>
{
};

TEST_P(TabStripTest, TheNamedTabComesFirstAndTheArrowsReachTheRest)
{
    const StripCase c = GetParam();
    TabStrip strip;
    for (int i = 0; i < 8; ++i)
        strip.tabBar()->addTab(QStringLiteral("View number %1").arg(i + 1));
    strip.resize(c.width, strip.sizeHint().height());
    strip.show();

    strip.setFirstVisibleTab(c.first);
    EXPECT_EQ(strip.firstVisibleTab(), c.first);
    EXPECT_TRUE(strip.isTabInSight(c.first));
    for (int tab = 0; tab < c.first; ++tab)
        EXPECT_FALSE(strip.isTabInSight(tab)) << tab;
    EXPECT_EQ(strip.leftButton()->isVisible() && strip.leftButton()->isEnabled(), c.first > 0);

    // Left to the first tab, then right to the last.
    while (strip.leftButton()->isVisible() && strip.leftButton()->isEnabled())
        strip.scrollLeft();
    EXPECT_TRUE(strip.isTabInSight(0));
    int steps = 0;
    while (!strip.isTabInSight(7) && steps++ < 8)
        strip.scrollRight();
    EXPECT_TRUE(strip.isTabInSight(7));
    EXPECT_EQ(strip.tabBar()->count(), 8) << "scrolling removes no tab";
}

INSTANTIATE_TEST_SUITE_P(Widths, TabStripTest,
                         ::testing::Values(StripCase{300, 0}, StripCase{300, 5}, StripCase{2000, 0},
                                           StripCase{2000, 3}, StripCase{2000, 7}));

TEST(TabStrip, AChosenTabComesIntoSightWhole)
{
    TabStrip strip;
    for (int i = 0; i < 8; ++i)
        strip.tabBar()->addTab(QStringLiteral("View number %1").arg(i + 1));
    strip.resize(300, strip.sizeHint().height());
    strip.show();
    strip.tabBar()->setCurrentIndex(6);
    EXPECT_TRUE(strip.isTabInSight(6));
    strip.tabBar()->setCurrentIndex(1);
    EXPECT_TRUE(strip.isTabInSight(1));
    EXPECT_EQ(strip.firstVisibleTab(), 1);
    // Made narrower, the strip keeps the current tab in sight.
    strip.resize(2000, strip.height());
    strip.tabBar()->setCurrentIndex(7);
    strip.resize(200, strip.height());
    EXPECT_TRUE(strip.isTabInSight(7));
}

} // namespace
