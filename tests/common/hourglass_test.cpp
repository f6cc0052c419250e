/*
 * Checks a counted busy pointer: nested shows raise the count, and the pointer is told when the
 * first level opens and when the last one closes. The fixture installs a recording fake, and
 * because count and installed pointer outlive a single test, it resets both around the test body.
 * The last test goes without the fixture to show that counting works with no pointer installed.
 */
#include "common/hourglass.h"

#include "common/trace.h"
#include "tests/common/errorreportscope.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

// Keeps the whole history besides the latest state, so a repeated switch to the same state can't
// go unnoticed.
class FakePointer : public HourglassPointer
{
public:
    void setBusy(bool on) override
    {
        busy = on;
        changes.append(on);
    }
    bool busy = false;
    QList<bool> changes;
};

class HourglassTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Done before the fake goes in, so a change caused by the reset can't land in its history.
        HourglassReset();
        setHourglassPointer(&pointer);
    }
    void TearDown() override
    {
        HourglassReset();
        // The fake is a member and dies with the fixture, so it must be uninstalled here.
        setHourglassPointer(nullptr);
    }
    FakePointer pointer;
};

TEST_F(HourglassTest, NestedPairsKeepHourglassUntilOutermostRelease)
{
    HourglassShow();
    HourglassShow();
    EXPECT_TRUE(pointer.busy);
    EXPECT_EQ(hourglassCount(), 2);
    HourglassRelease();
    EXPECT_TRUE(pointer.busy);
    EXPECT_EQ(hourglassCount(), 1);
    HourglassRelease();
    EXPECT_FALSE(pointer.busy);
    EXPECT_EQ(hourglassCount(), 0);
    EXPECT_EQ(pointer.changes, (QList<bool>{true, false})); // set once, restored once
}

TEST_F(HourglassTest, ReleaseWithoutShowLeavesCountAtZero)
{
    HourglassRelease();
    EXPECT_EQ(hourglassCount(), 0);
    EXPECT_FALSE(pointer.busy);
    HourglassShow();
    EXPECT_TRUE(pointer.busy);
    HourglassRelease();
    EXPECT_FALSE(pointer.busy);
}

TEST_F(HourglassTest, ResetEndsEveryNestingLevel)
{
    HourglassShow();
    HourglassShow();
    HourglassReset();
    EXPECT_EQ(hourglassCount(), 0);
    EXPECT_FALSE(pointer.busy);
    // A release that comes after the reset has no level left to close and must not push the count
    // to -1.
    HourglassRelease();
    EXPECT_EQ(hourglassCount(), 0);
}

TEST_F(HourglassTest, ScopeIsOnePair)
{
    {
        HourglassScope outer;
        {
            HourglassScope inner;
            EXPECT_EQ(hourglassCount(), 2);
        }
        EXPECT_TRUE(pointer.busy);
    }
    EXPECT_FALSE(pointer.busy);
    EXPECT_EQ(hourglassCount(), 0);
}

TEST_F(HourglassTest, ErrorReportClearsHourglass)
{
    ErrorReportScope scope;
    HourglassShow();
    HourglassShow();
    ErrorHandler(5, 0, QString(), "ErrorReportClearsHourglass", "TEST", false);
    EXPECT_EQ(hourglassCount(), 0);
    EXPECT_FALSE(pointer.busy);
}

TEST(HourglassWithoutPointer, KeepsCount)
{
    HourglassReset();
    setHourglassPointer(nullptr);
    HourglassShow();
    EXPECT_EQ(hourglassCount(), 1);
    HourglassRelease();
    EXPECT_EQ(hourglassCount(), 0);
}

} // namespace
