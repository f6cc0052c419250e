// The Edit, View, Options, Window and Help commands, and the print set-up.

#include "shell/menucommands.h"

#include "common/windows/helpbutton.h"
#include "platform/widgets/helpviewer.h"
#include "tests/shell/shellfakes.h"
#include "tests/testlib/scriptedmessages.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Logs the calls that act on the window, in order, so a test can check the sequence as well as the
// calls. Reading the view is not logged, and a test that assigns view directly leaves no entry
// either.
class FakeResultView : public ResultViewControl
{
public:
    int currentView() const override { return view; }
    void setCurrentView(int v) override
    {
        view = v;
        log.append(QStringLiteral("view %1").arg(v));
    }
    void display() override
    {
        // Logged before the callback, so that whatever the callback sets off appears after
        // "display" in the log.
        log.append(QStringLiteral("display"));
        if (onDisplay)
            onDisplay();
    }
    void showTabsFrom(int firstTab, const QString &captions) override
    {
        log.append(QStringLiteral("tabs %1 %2").arg(firstTab).arg(captions));
    }
    void setDisplayMode(int mode) override { log.append(QStringLiteral("mode %1").arg(mode)); }
    void pressPrevious() override { log.append(QStringLiteral("previous")); }
    void pressNext() override { log.append(QStringLiteral("next")); }
    int helpContext() const override { return 2; }

    int view = 1;
    QStringList log;
    std::function<void()> onDisplay;
};

// Starts from the state most result window commands need: the return on investment action is
// current, its window is open and active, and the view hook hands out the fake. Tests then switch
// off the one condition they are about.
class MenuCommandsTest : public ::testing::Test
{
protected:
    MenuCommandsTest() : windows(session), shellDialogs(session)
    {
        session.currentAction = cmd::action::ReturnOnInvestment;
        session.roiViewOpen = true;
        windows.windows.resultView = [this]() -> ResultViewControl * { return &result; };
        frame.bar.setPictures(QList<QIcon>(15));
        // Buttons 6 to 8 share group 2, buttons 9 and 10 group 3. The view set tests look at 6 and
        // 8, the table and graph test at 9 and 10.
        for (int b = 6; b <= 10; ++b) {
            frame.bar.setButtonStyle(b, ToolbarControl::ButtonStyle::Group);
            frame.bar.setButtonGroup(b, b <= 8 ? 2 : 3);
        }
        frame.active = ShellFrame::ActiveWindow::ResultWindow;
    }

    Session session;
    RecordingWindows windows;
    FakeFrame frame;
    FakeShellDialogs shellDialogs;
    FakeResultView result;
    // Must stay last: members are initialized in the order they are declared, and this one is
    // built from the session, the windows, the frame and the dialogs above it.
    MenuCommands menus{session, windows.windows, frame, shellDialogs};
};

TEST_F(MenuCommandsTest, EachResultViewHasItsParameterPage)
{
    // Indexed by view number. Views 0, 1 and 13 have no page, and the pages do not simply follow
    // the views: view 3 has page 4 while view 4 has page 2, and views 9 and 10 have pages 9 and 8.
    const int16_t expected[] = {0, 0, 1, 4, 2, 3, 5, 6, 7, 9, 8, 10, 11, 0};
    for (int view = 0; view <= 13; ++view)
        EXPECT_EQ(MenuCommands::parmPageForView(view), expected[view]) << view;
}

TEST_F(MenuCommandsTest, EditProfileOpensThePageOfTheCurrentViewAndRecalculates)
{
    // View 10 belongs to page 8 in the table above, so a mix-up with view 9 would show here as
    // page 9.
    result.view = 10;
    menus.mnuEditItemHandler(cmd::edit::CustomerProfile);
    EXPECT_EQ(session.parmPage, 8);
    EXPECT_EQ(windows.calls, (QStringList{QStringLiteral("page 8 View10"), QStringLiteral("run models")}));

    windows.calls.clear();
    // With the page refused, the models must not run again, so the page call stands alone.
    windows.pageAccepted = false;
    menus.mnuEditItemHandler(cmd::edit::CustomerProfile);
    EXPECT_EQ(windows.calls, QStringList{QStringLiteral("page 8 View10")});
}

// Each reason is tried by itself: first view 1, which has no page, with the window open, then view
// 3, which has page 4, with the window closed. Customer information depends on neither, so it
// still opens at the end.
TEST_F(MenuCommandsTest, EditProfileDoesNothingOnTheSummaryOrWithoutTheResultWindow)
{
    result.view = 1;
    menus.mnuEditItemHandler(cmd::edit::CustomerProfile);
    session.roiViewOpen = false;
    result.view = 3;
    menus.mnuEditItemHandler(cmd::edit::CustomerProfile);
    EXPECT_TRUE(windows.calls.isEmpty());
    menus.mnuEditItemHandler(cmd::edit::CustomerInformation);
    EXPECT_EQ(windows.calls, QStringList{QStringLiteral("customer")});
}

// Choosing the view already shown must not even set it again, hence the empty log. For a new view
// the number is set first, because display() draws whatever view is current.
TEST_F(MenuCommandsTest, AViewCommandRedisplaysOnlyANewView)
{
    result.view = 4;
    menus.mnuViewItemHandler(4);
    EXPECT_TRUE(result.log.isEmpty());
    menus.mnuViewItemHandler(5);
    EXPECT_EQ(result.log, (QStringList{QStringLiteral("view 5"), QStringLiteral("display")}));
}

// The modes are 1 for the table, 2 for the graph and 3 for both. Buttons 9 and 10 stand for the
// first two only, so mode 3 has to release whichever was down.
TEST_F(MenuCommandsTest, TableAndGraphModesSetTheButtonsAndThePreference)
{
    menus.mnuViewItemHandler(cmd::view::TableOnly);
    EXPECT_TRUE(frame.bar.isButtonDown(9));
    EXPECT_EQ(session.prefs.displayTableGraph, 1);
    menus.mnuViewItemHandler(cmd::view::GraphOnly);
    EXPECT_TRUE(frame.bar.isButtonDown(10));
    EXPECT_FALSE(frame.bar.isButtonDown(9));
    menus.mnuViewItemHandler(cmd::view::TableAndGraph);
    EXPECT_EQ(session.prefs.displayTableGraph, 3);
    EXPECT_FALSE(frame.bar.isButtonDown(9)) << "table and graph has no button: both are up";
    EXPECT_FALSE(frame.bar.isButtonDown(10));
    EXPECT_EQ(result.log,
              (QStringList{QStringLiteral("mode 1"), QStringLiteral("mode 2"), QStringLiteral("mode 3")}));
}

// The tabs are replaced before the view is set and displayed. View 9 belongs to the third set,
// whose first tab is 6 and whose button is 8.
TEST_F(MenuCommandsTest, AViewSetSwitchShowsItsTabsButtonAndView)
{
    menus.mnuMultipleViewItemHandler(9);
    EXPECT_EQ(result.log, (QStringList{QStringLiteral("tabs 6 Tabs3"), QStringLiteral("view 9"),
                                       QStringLiteral("display")}));
    EXPECT_TRUE(frame.bar.isButtonDown(8));
}

// The display of view 1 calls the handler again for view 3 before the first call has returned. The
// inner call may only change the tabs: a second "view" or "display" in the log would mean that a
// redisplay can start another one. Button 6, from the outer call, stays down.
TEST_F(MenuCommandsTest, ARedisplayThatComesBackOnlyUpdatesTheTabs)
{
    result.onDisplay = [this] {
        result.onDisplay = nullptr;
        menus.mnuMultipleViewItemHandler(3); // the result window's redisplay asks again
    };
    menus.mnuMultipleViewItemHandler(1);
    EXPECT_EQ(result.log, (QStringList{QStringLiteral("tabs 0 Tabs1"), QStringLiteral("view 1"),
                                       QStringLiteral("display"), QStringLiteral("tabs 1 Tabs2")}));
    EXPECT_TRUE(frame.bar.isButtonDown(6));
    result.log.clear();
    // Without the release, each later switch would stop at the tabs and never display again.
    menus.mnuMultipleViewItemHandler(2); // the guard is released again
    EXPECT_TRUE(result.log.contains(QStringLiteral("display")));
}

TEST_F(MenuCommandsTest, FeatureViewsFollowTheirOwnTable)
{
    struct FeatureView : FeatureViewControl {
        int currentView() const override { return view; }
        void setCurrentView(int v) override { view = v; }
        int gallery() const override { return shown; }
        void setGallery(int g) override { shown = g; }
        void display() override { ++displays; }
        void pressPrevious() override {}
        void pressNext() override {}
        int helpContext() const override { return 53; }
        int view = 1, shown = 0, displays = 0;
    } feature;
    windows.windows.featureView = [&feature]() -> FeatureViewControl * { return &feature; };
    // The current action decides which window the View commands serve, so from here on the same
    // handler reaches the feature view and leaves the result view alone.
    session.currentAction = cmd::action::FeatureBenefit;
    frame.bar.setButtonStyle(7, ToolbarControl::ButtonStyle::Group);
    frame.bar.setButtonGroup(7, 2);
    // Five settings lead to two displays: the first 3 changes the view and the graph command
    // changes the gallery from 0 to 1. The repeated 3 and the table command ask for what is
    // already shown.
    menus.mnuViewItemHandler(3);
    menus.mnuViewItemHandler(3);
    menus.mnuViewItemHandler(cmd::view::FeatureTableOnly); // already the table
    menus.mnuViewItemHandler(cmd::view::FeatureGraphOnly);
    EXPECT_EQ(feature.view, 3);
    EXPECT_EQ(feature.shown, 1);
    EXPECT_EQ(feature.displays, 2);
    EXPECT_TRUE(frame.bar.isButtonDown(7));
}

// Refused settings leave the window as it was. Once accepted, one display is enough; the view and
// the tabs are not set again.
TEST_F(MenuCommandsTest, TheInternationalDialogRedisplaysOnlyWhenAccepted)
{
    windows.intlAccepted = false;
    menus.mnuOptionsItemHandler(cmd::options::International);
    EXPECT_TRUE(result.log.isEmpty());
    windows.intlAccepted = true;
    menus.mnuOptionsItemHandler(cmd::options::International);
    EXPECT_EQ(result.log, QStringList{QStringLiteral("display")});
}

TEST_F(MenuCommandsTest, TheOtherOptions)
{
    menus.mnuOptionsItemHandler(cmd::options::AnalysisPeriod);
    EXPECT_EQ(windows.calls, (QStringList{QStringLiteral("analysis period"), QStringLiteral("run models")}));
    // Compared with the value read just before, so the check holds whatever the default is.
    const bool layout = session.prefs.saveLayout;
    menus.mnuOptionsItemHandler(cmd::options::SaveLayout);
    EXPECT_EQ(session.prefs.saveLayout, !layout);
    menus.mnuOptionsItemHandler(cmd::options::Preferences);
    EXPECT_EQ(shellDialogs.calls, QStringList{QStringLiteral("preferences")});
}

TEST_F(MenuCommandsTest, WindowAndHelpCommands)
{
    // Only 1 to 3 arrange windows; 4 is passed to show that a number beyond them is ignored.
    for (int16_t i : {int16_t(1), int16_t(2), int16_t(3), int16_t(4)})
        menus.mnuWindowItemHandler(i);
    EXPECT_EQ(frame.calls, (QStringList{QStringLiteral("arrange 1"), QStringLiteral("arrange 2"),
                                        QStringLiteral("arrange 3")}));
    HelpViewer viewer;
    // The help window is registered outside the fixture and the viewer is a local, so it is taken
    // back at the end of the test, before the viewer is destroyed.
    setHelpWindow(&viewer);
    menus.mnuHelpItemHandler(cmd::help::Contents);
    EXPECT_EQ(viewer.currentContext(), 0);
    menus.mnuHelpItemHandler(cmd::help::About);
    EXPECT_EQ(shellDialogs.calls, QStringList{QStringLiteral("about")});
    setHelpWindow(nullptr);
}

TEST_F(MenuCommandsTest, ThePrintDialogIsSetUpForTheActiveWindow)
{
    // The first number in each call changes with the active window, while the second is 24 for
    // both the browser and the result window and 66 for the feature window. With the launcher
    // active no print dialog may be asked for, which the null call stands for.
    const struct {
        ShellFrame::ActiveWindow window;
        const char *call;
    } cases[] = {{ShellFrame::ActiveWindow::Browser, "print 0 24"},
                 {ShellFrame::ActiveWindow::ResultWindow, "print 1 24"},
                 {ShellFrame::ActiveWindow::FeatureWindow, "print 2 66"},
                 {ShellFrame::ActiveWindow::Launcher, nullptr}};
    for (const auto &c : cases) {
        windows.calls.clear();
        frame.active = c.window;
        menus.PrintReport();
        EXPECT_EQ(windows.calls, c.call ? QStringList{QString::fromLatin1(c.call)} : QStringList());
    }
}

} // namespace
