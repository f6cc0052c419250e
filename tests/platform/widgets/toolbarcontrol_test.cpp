// The toolbar's buttons: groups that stay down, and the clicks they report.

#include "platform/widgets/toolbarcontrol.h"

#include "platform/widgets/controltag.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QToolButton>

namespace {

// Four buttons for each test: button 0 keeps the style it starts with and works as a push button,
// while 1 to 3 form group 1.
class ToolbarControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The pictures bring the buttons into being, one each, so they are set before the styles;
        // empty icons are enough.
        toolbar.setPictures(QList<QIcon>(4));
        for (int i = 1; i < 4; ++i) {
            toolbar.setButtonStyle(i, ToolbarControl::ButtonStyle::Group);
            toolbar.setButtonGroup(i, 1);
        }
    }
    ToolbarControl toolbar;
};

TEST_F(ToolbarControlTest, APushButtonReportsEachClick)
{
    QSignalSpy clicks(&toolbar, &ToolbarControl::buttonClick);
    toolbar.button(0)->click();
    ASSERT_EQ(clicks.size(), 1);
    // The signal's first argument is the button's index, the second its state after the click.
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 0);
    EXPECT_FALSE(toolbar.isButtonDown(0));
}

TEST_F(ToolbarControlTest, AGroupButtonGoesDownAndReleasesTheOthers)
{
    QSignalSpy clicks(&toolbar, &ToolbarControl::buttonClick);
    toolbar.button(1)->click();
    toolbar.button(2)->click();
    EXPECT_FALSE(toolbar.isButtonDown(1));
    EXPECT_TRUE(toolbar.isButtonDown(2));
    EXPECT_TRUE(toolbar.button(2)->isChecked());
    toolbar.button(2)->click(); // released by a second click
    EXPECT_FALSE(toolbar.isButtonDown(2));
    // Button 1 going up because 2 went down is not reported: three clicks give three signals.
    ASSERT_EQ(clicks.size(), 3);
    EXPECT_EQ(clicks.at(0).at(1).toInt(), 1);
    EXPECT_EQ(clicks.at(1).at(1).toInt(), 1);
    EXPECT_EQ(clicks.at(2).at(1).toInt(), 0);
}

TEST_F(ToolbarControlTest, PuttingAButtonDownByTheProgramReleasesItsGroup)
{
    toolbar.setButtonDown(1, true);
    toolbar.setButtonDown(3, true);
    EXPECT_FALSE(toolbar.isButtonDown(1));
    EXPECT_TRUE(toolbar.isButtonDown(3));
}

TEST_F(ToolbarControlTest, AGroupThatKeepsItsButtonDownReportsASecondClickAsNoChange)
{
    toolbar.setGroupReleasable(1, false);
    QSignalSpy clicks(&toolbar, &ToolbarControl::buttonClick);
    toolbar.button(2)->click();
    toolbar.button(2)->click();
    EXPECT_TRUE(toolbar.isButtonDown(2));
    // A checkable Qt button flips its own check at a click, so the check has to be put back to
    // agree with the down state.
    EXPECT_TRUE(toolbar.button(2)->isChecked());
    toolbar.clickButton(3);
    EXPECT_FALSE(toolbar.isButtonDown(2));
    EXPECT_FALSE(toolbar.button(2)->isChecked());
    ASSERT_EQ(clicks.size(), 3);
    EXPECT_EQ(clicks.at(0).at(1).toInt(), 1);
    // Here 0 means that nothing changed, not that the button went up.
    EXPECT_EQ(clicks.at(1).at(1).toInt(), 0);
    EXPECT_EQ(clicks.at(2).at(1).toInt(), 1);
    // The program may still release it.
    toolbar.setButtonDown(3, false);
    EXPECT_FALSE(toolbar.isButtonDown(3));
}

TEST_F(ToolbarControlTest, AButtonMadeAPushButtonLeavesItsGroupAndKeepsNoCheck)
{
    toolbar.setButtonDown(1, true);
    toolbar.setButtonStyle(1, ToolbarControl::ButtonStyle::Push);
    EXPECT_FALSE(toolbar.button(1)->isChecked());
    toolbar.setButtonDown(2, true);
    // Button 2 would have released button 1 if it were still in the group.
    EXPECT_TRUE(toolbar.isButtonDown(1)); // a push button's down state is the program's alone
    QSignalSpy clicks(&toolbar, &ToolbarControl::buttonClick);
    toolbar.clickButton(1);
    ASSERT_EQ(clicks.size(), 1);
    // A push button reports 0 even while the program holds it down, and its click leaves the
    // group's button 2 as it was.
    EXPECT_EQ(clicks.at(0).at(1).toInt(), 0);
    EXPECT_TRUE(toolbar.isButtonDown(2));
}

TEST_F(ToolbarControlTest, TipsBecomeTagsAndDisabledButtonsStayQuiet)
{
    toolbar.setButtonTip(0, QStringLiteral("Start a new file"));
    EXPECT_EQ(controlTag(toolbar.button(0)), QStringLiteral(":Start a new file"));
    QSignalSpy clicks(&toolbar, &ToolbarControl::buttonClick);
    toolbar.setButtonEnabled(0, false);
    // A click made by the program is dropped for a disabled button, just like the user's.
    toolbar.clickButton(0);
    EXPECT_TRUE(clicks.isEmpty());
    // An index past the four buttons gives null.
    EXPECT_EQ(toolbar.button(9), nullptr);
}

} // namespace
