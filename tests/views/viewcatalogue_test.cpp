/*
 * Checks the fixed data that ties a view number from 1 to 12 to its title, section name and set,
 * and the tab captions built from the sets. A parameterized test takes kViews row by row and also
 * holds each view against the bounds of its set. Plain tests then cover numbers outside the range
 * and the three caption lists, which are joined with "|".
 */
#include "views/viewcatalogue.h"

#include <gtest/gtest.h>

namespace {

struct ViewCase {
    int16_t view;
    ViewSet set;
    const char *title;
    // Also the name under which the view's templates are looked up in the text files, so it must
    // match the heading there.
    const char *section;
};

// The title ids do not run in view order: the swapped ones are the faults to catch.
const ViewCase kViews[] = {
    {1, ViewSet::A, "Executive Summary", "Executive Summary"},
    {2, ViewSet::B, "Mgmt. Efficiency w/o Kellwander", "IS Staff Analysis"},
    {3, ViewSet::B, "Mgmt. Efficiency - Support Costs w/o Kellwander", "Support Costs"},
    {4, ViewSet::B, "Mgmt. Productivity w/o Kellwander", "Management Time"},
    {5, ViewSet::B, "Mgmt. Productivity Costs w/o Kellwander", "Management Costs"},
    {6, ViewSet::B, "User Productivity Costs w/o Kellwander", "Server Downtime Costs"},
    {7, ViewSet::C, "Kellwander Implementation Cost", "Kellwander Implementation Cost"},
    {8, ViewSet::C, "Mgmt. Efficiency Savings", "IS Staff Expense Savings"},
    {9, ViewSet::C, "Mgmt. Efficiency - Support Savings", "Support Savings"},
    {10, ViewSet::C, "Mgmt. Productivity Savings", "Management Task Savings"},
    {11, ViewSet::C, "User Productivity Savings", "Downtime Savings"},
    {12, ViewSet::C, "Return on Investment", "Summary"},
};

void PrintTo(const ViewCase &c, std::ostream *os)
{
    *os << "view " << c.view;
}

class ViewCatalogue : public ::testing::TestWithParam<ViewCase>
{
};

TEST_P(ViewCatalogue, TitleSectionAndSet)
{
    const ViewCase &c = GetParam();
    EXPECT_EQ(sGetViewNameFromType(c.view), QString::fromLatin1(c.title));
    EXPECT_EQ(sGetViewSectionNameForPresText(c.view), QString::fromLatin1(c.section));
    EXPECT_EQ(viewSetOf(c.view), c.set);
    // Both ends belong to the set.
    const ViewSetBounds bounds = boundsOf(c.set);
    EXPECT_LE(bounds.first, c.view);
    EXPECT_GE(bounds.last, c.view);
}

INSTANTIATE_TEST_SUITE_P(AllViews, ViewCatalogue, ::testing::ValuesIn(kViews),
                         [](const auto &info) { return "View" + std::to_string(info.param.view); });

TEST(ViewCatalogue, NumbersOutsideTheViewsGiveEmptyTexts)
{
    // Just below the first view, just past the last, and a negative number.
    for (int16_t view : {int16_t(0), int16_t(13), int16_t(-1)}) {
        EXPECT_EQ(sGetViewNameFromType(view), QString()) << view;
        EXPECT_EQ(sGetViewSectionNameForPresText(view), QString()) << view;
    }
}

TEST(ViewTabCaptions, ThreeListsEachExtendingTheLast)
{
    const ViewTabCaptions tabs = BuildViewTabCaptions();
    EXPECT_EQ(tabs.a, "Executive Summary");
    // Each longer list starts with the shorter one, so a tab keeps its position in all of them.
    EXPECT_EQ(tabs.ab,
              "Executive Summary|Mgmt Efficiency|Support Costs|Mgmt Prod|Mgmt Prod Costs|User Prod Costs");
    EXPECT_EQ(tabs.all, tabs.ab +
                            "|Kellwander|Mgmt Effcncy Savings|Support Savings|Mgmt Prod Savings|User Prod "
                            "Savings|ROI");
    EXPECT_EQ(tabs.all.count(u'|'), 11) << "one tab per view";
    // A view gets the list that ends with its own set: view 6 is in B and gets six tabs, view 7 is
    // in C and gets twelve.
    EXPECT_EQ(tabs.forView(1), tabs.a);
    EXPECT_EQ(tabs.forView(6), tabs.ab);
    EXPECT_EQ(tabs.forView(7), tabs.all);
}

} // namespace
