// The toolbar strips of the two analysis windows and what their buttons run.

#include "shell/toolbarcommands.h"

#include "shell/filecommands.h"
#include "shell/menucommands.h"
#include "tests/shell/shellfakes.h"
#include "tests/testlib/scriptedmessages.h"

#include <gtest/gtest.h>

namespace {

// What one button should show. The tip serves for the status text as well, since the strips use
// the same wording for both.
struct ExpectedButton {
    const char *tip;
    int group;
};

// Compares a whole strip in order, with every button expected to be an enabled push button. The
// index is added to each message because the line number alone would not tell which button failed.
void expectStrip(ToolbarControl &bar, const std::vector<ExpectedButton> &buttons)
{
    // A wrong count leaves this helper at once, so the loop never asks for a button that is not
    // there.
    ASSERT_EQ(bar.buttonCount(), int(buttons.size()));
    for (int i = 0; i < int(buttons.size()); ++i) {
        EXPECT_EQ(bar.buttonTip(i), QString::fromLatin1(buttons[i].tip)) << i;
        EXPECT_EQ(bar.buttonStatusText(i), QString::fromLatin1(buttons[i].tip)) << i;
        EXPECT_EQ(bar.buttonGroup(i), buttons[i].group) << i;
        EXPECT_EQ(bar.buttonStyle(i), ToolbarControl::ButtonStyle::Push) << i;
        EXPECT_TRUE(bar.isButtonEnabled(i)) << i;
    }
}

// The position in this list is the index that the command tests further down use: 3 is print, 12
// the presentation text and 14 close.
TEST(ChangeToolbar, TheResultWindowsStrip)
{
    ToolbarControl bar;
    ChangeToolbar(bar, resultWindowStrip());
    expectStrip(bar, {{"Start a new file", 0},
                      {"Open an existing file", 0},
                      {"Save the current file", 0},
                      {"Print reports", 0},
                      {"Go to the previous view", 1},
                      {"Go to the next view", 1},
                      {"Change to the Executive Summary views", 2},
                      {"Change to the Before Kellwander views", 2},
                      {"Change to the After Kellwander views", 2},
                      {"Display table without the graph", 3},
                      {"Display graph without the table", 3},
                      {"Modify customer profile values", 4},
                      {"Show the presentation text", 4},
                      {"Help", 5},
                      {"Close this window", 5}});
}

// This strip has no buttons for the summary, before and after views, so the table and graph
// buttons move up from group 3 to group 2. The blank before "Go to the next view" is part of the
// expected text and must not be trimmed.
TEST(ChangeToolbar, TheFeatureWindowsStripKeepsItsLeadingBlank)
{
    ToolbarControl bar;
    ChangeToolbar(bar, featureWindowStrip());
    expectStrip(bar, {{"Start a new file", 0},
                      {"Open an existing file", 0},
                      {"Save the current file", 0},
                      {"Print reports", 0},
                      {"Go to the previous view", 1},
                      {" Go to the next view", 1},
                      {"Display table without the graph", 2},
                      {"Display graph without the table", 2},
                      {"Help", 3},
                      {"Close this window", 3}});
}

// Runs the real file, menu and toolbar commands over fakes. A button's effect is read from the
// call lists of windows, frame and shellDialogs, and the result window is active unless a test
// changes that.
class ToolbarCommandsTest : public ::testing::Test
{
protected:
    ToolbarCommandsTest() : steps(session), windows(session), shellDialogs(session)
    {
        session.intl = IntlSettings::defaults();
        session.currentAction = cmd::action::ReturnOnInvestment;
        session.roi.customer.Name = QStringLiteral("Ada");
        ChangeToolbar(frame.bar, resultWindowStrip());
        frame.active = ShellFrame::ActiveWindow::ResultWindow;
        ScriptedMessages::current().clear();
    }

    Session session;
    FakeSteps steps;
    RecordingWindows windows;
    FakeFileDialogs dialogs;
    FakeFrame frame;
    FakeShellDialogs shellDialogs;
    FileCommands files{session, steps, windows.windows, dialogs, frame, shellDialogs};
    MenuCommands menus{session, windows.windows, frame, shellDialogs};
    // Built from files and menus, so it has to be declared after them.
    ToolbarCommands toolbar{files, menus, windows.windows, frame};
};

TEST_F(ToolbarCommandsTest, AReleasedGroupButtonRunsNothingAPressedOneRunsOnce)
{
    // The strip makes push buttons, so the style is changed first. A group button reports being
    // released as well as pressed, and the second argument tells which: 0 must run nothing, 1 runs
    // the command.
    frame.bar.setButtonStyle(12, ToolbarControl::ButtonStyle::Group);
    toolbar.tbrMDI_ButtonClick(12, 0);
    EXPECT_TRUE(windows.calls.isEmpty());
    toolbar.tbrMDI_ButtonClick(12, 1);
    EXPECT_EQ(windows.calls, QStringList{QStringLiteral("presentation text")});
}

TEST_F(ToolbarCommandsTest, ButtonsRunTheirCommandsOnlyForAnAnalysisWindow)
{
    toolbar.MDIToolbarHandler(3);
    toolbar.MDIToolbarHandler(14);
    EXPECT_EQ(shellDialogs.calls, QStringList{QStringLiteral("print")});
    EXPECT_EQ(frame.calls, QStringList{QStringLiteral("close child")});
    frame.active = ShellFrame::ActiveWindow::Launcher;
    toolbar.MDIToolbarHandler(3);
    // The count stays at 1: with the launcher active, the same button 3 that printed before adds
    // no call.
    EXPECT_EQ(shellDialogs.calls.size(), 1);
}

} // namespace
