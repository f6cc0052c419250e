// The launcher's four actions and the windows they refuse to mix.

#include "shell/actionhandler.h"

#include "shell/filecommands.h"
#include "tests/shell/shellfakes.h"
#include "tests/testlib/scriptedmessages.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh fixture: a session with nothing opened by hand, and fakes that record
// calls as strings. Tests set the session's flags directly, send one action to the handler, then
// compare the recorded strings.
class ActionHandlerTest : public ::testing::Test
{
protected:
    ActionHandlerTest() : steps(session), windows(session), shellDialogs(session)
    {
        session.intl = IntlSettings::defaults();
        session.untitledName = QStringLiteral("New analysis");
        SetUntitled(session.file);
        session.roi.customer.Name = QStringLiteral("Ada");
        // The scripted messages are reached through a static call, not held by the fixture, so
        // texts or answers left by earlier use are dropped here.
        ScriptedMessages::current().clear();
    }
    // Taking the texts also empties the record, so a second call in the same test sees just what
    // was shown since the first.
    QStringList shownTexts()
    {
        QStringList texts;
        for (const ScriptedMessages::Shown &s : ScriptedMessages::current().takeShown())
            texts.append(s.text);
        return texts;
    }

    // Declaration order matters: the session comes first because the members below are built from
    // it, and the handler comes last because it takes the file commands and the fakes.
    Session session;
    FakeSteps steps;
    RecordingWindows windows;
    FakeFileDialogs dialogs;
    FakeFrame frame;
    FakeShellDialogs shellDialogs;
    FileCommands files{session, steps, windows.windows, dialogs, frame, shellDialogs};
    ActionHandler actions{session, windows.windows, files, frame, shellDialogs};
};

TEST_F(ActionHandlerTest, TheBrowserSubjectsHaveTheirTitlesAndSections)
{
    actions.mnuActionItemHandler(cmd::action::Ownership);
    EXPECT_EQ(session.currentAction, cmd::action::Ownership);
    actions.mnuActionItemHandler(cmd::action::Explore);
    // Each entry is the window's title followed by its section: "Reducing LAN Cost of Ownership"
    // with "Ownership", then "Exploring Further" with "Explore".
    EXPECT_EQ(windows.calls, (QStringList{QStringLiteral("browser Reducing LAN Cost of Ownership Ownership"),
                                          QStringLiteral("browser Exploring Further Explore")}));
}

TEST_F(ActionHandlerTest, TheAnalysesExcludeEachOther)
{
    session.fbaViewOpen = true;
    actions.mnuActionItemHandler(cmd::action::ReturnOnInvestment);
    EXPECT_EQ(shownTexts(),
              QStringList{QStringLiteral(
                  "The feature benefit analysis window must be closed before starting a return on "
                  "investment analysis.")});
    EXPECT_EQ(session.currentAction, cmd::action::ReturnOnInvestment); // held until a window is activated
    // The refusal comes before the new-or-open question, so no shell dialog was asked for.
    EXPECT_TRUE(shellDialogs.calls.isEmpty());

    session.fbaViewOpen = false;
    session.roiViewOpen = true;
    actions.mnuActionItemHandler(cmd::action::FeatureBenefit);
    EXPECT_EQ(shownTexts(),
              QStringList{QStringLiteral(
                  "The return on investment analysis window must be closed before starting a feature "
                  "benefit analysis.")});
    // Nothing clears this list in between, so it covers both refusals.
    EXPECT_TRUE(windows.calls.isEmpty());
}

TEST_F(ActionHandlerTest, AnOpenWindowIsBroughtForward)
{
    session.roiViewOpen = true;
    actions.mnuActionItemHandler(cmd::action::ReturnOnInvestment);
    // The flags are swapped, not added: with the other analysis still open, the next action would
    // be refused instead of bringing its window forward.
    session.roiViewOpen = false;
    session.fbaViewOpen = true;
    actions.mnuActionItemHandler(cmd::action::FeatureBenefit);
    EXPECT_EQ(windows.calls,
              (QStringList{QStringLiteral("result to front"), QStringLiteral("feature to front")}));
    EXPECT_EQ(session.openExt, QStringLiteral("QVB"));
}

TEST_F(ActionHandlerTest, TheNewOrOpenAnswerStartsNewOrOpen)
{
    // The answer has three states: false starts New, true starts Open, and no value starts
    // neither.
    shellDialogs.newOrOpenAnswer = false;
    actions.mnuActionItemHandler(cmd::action::ReturnOnInvestment);
    EXPECT_EQ(session.openExt, QStringLiteral("QJL"));
    EXPECT_EQ(frame.calls.value(0), QStringLiteral("events")); // pending events run before New
    EXPECT_EQ(steps.calls, QStringList{QStringLiteral("new roi")});

    steps.calls.clear();
    ScriptedMessages::current().answer(msg::No); // drop the new analysis
    shellDialogs.newOrOpenAnswer = true;
    actions.mnuActionItemHandler(cmd::action::ReturnOnInvestment);
    // One request in total also shows that the New pass above opened no file dialog.
    EXPECT_EQ(dialogs.requests.size(), 1); // the open dialog, cancelled
    EXPECT_TRUE(steps.calls.isEmpty());

    shellDialogs.newOrOpenAnswer.reset();
    actions.mnuActionItemHandler(cmd::action::ReturnOnInvestment);
    EXPECT_TRUE(steps.calls.isEmpty());
}

TEST_F(ActionHandlerTest, TheFeatureAnalysisStartsItself)
{
    // With neither view open, this action goes straight to the windows, where return on investment
    // asks new or open first.
    actions.mnuActionItemHandler(cmd::action::FeatureBenefit);
    EXPECT_EQ(windows.calls, QStringList{QStringLiteral("feature action")});
}

TEST_F(ActionHandlerTest, SeparatorsDoNothingButBecomeTheAction)
{
    actions.mnuActionItemHandler(cmd::Separator1);
    EXPECT_TRUE(windows.calls.isEmpty());
    EXPECT_EQ(session.currentAction, cmd::Separator1);
}

} // namespace
