/*
 * Checks the index rules of the parameter containers, which count from one and throw a
 * RuntimeError for an index outside their range instead of reading past the end. The task table
 * also maps two numbers above its numbered tasks to named members.
 */
#include "model/parameters.h"

#include <gtest/gtest.h>

namespace {

TEST(YearArray, HoldsColumnsOneToSix)
{
    YearArray<double> years;
    years[1] = 1;
    years[6] = 6;
    EXPECT_EQ(years[1] + years[6], 7);
    // Zero, one past the end and a negative index cover both sides of the range 1 to 6.
    for (int bad : {0, 7, -1}) {
        try {
            (void)years[bad];
            ADD_FAILURE() << "column " << bad << " was accepted";
        } catch (const RuntimeError &e) {
            EXPECT_EQ(e.number(), RuntimeError::SubscriptOutOfRange);
        }
    }
}

TEST(LicensePartList, EmptyListHasHighestIndexZero)
{
    LicensePartList parts;
    EXPECT_EQ(parts.highestIndex(), 0);
    EXPECT_THROW((void)parts[1], RuntimeError);
    parts.append({1, QStringLiteral("A"), 2, 10});
    parts.append({3, QStringLiteral("B"), 1, 20});
    EXPECT_EQ(parts.highestIndex(), 2);
    EXPECT_EQ(parts[2].Category, QStringLiteral("B"));
    // Removal closes the gap: the second part moves to index 1.
    parts.removeAt(1);
    EXPECT_EQ(parts[1].YrIndex, 3);
    EXPECT_THROW((void)parts[0], RuntimeError);
}

TEST(TaskTable, TaskNumbersNineAndTenAreDesktopAndProactive)
{
    MgmtTaskTable tasks;
    tasks.entry(9).TaskTime = 9;
    tasks.entry(10).TaskTime = 10;
    tasks.entry(8).TaskTime = 8;
    EXPECT_EQ(tasks.Desktop.TaskTime, 9);
    EXPECT_EQ(tasks.Proactive.TaskTime, 10);
    EXPECT_EQ(tasks.Task[8].TaskTime, 8);
    EXPECT_THROW(tasks.entry(11), RuntimeError);
    EXPECT_EQ(taskNameId(9), 5016);
}

} // namespace
