/*
 * Drives a ResultWindow through ResultViews against a fake host, and checks the tabs, toolbar,
 * menus, table, panels, messages and close questions that follow. The fixture writes small text
 * files, loads them, and joins the parties by callbacks: the frame creates the window and records
 * it in the host, and a finished model run reports back to the views. A test of the window begins
 * with open(), since no window exists before it. Scripted messages and the developer flag are
 * shared by the whole program, so the fixture resets both around a test. Tests that close and
 * reopen in a loop must also carry out the deferred deletion and clear the host's pointer.
 */
#include "views/resultwindow.h"

#include "tests/testlib/scriptedmessages.h"
#include "tests/testlib/tempdir.h"
#include "tests/views/fakeresulthost.h"
#include "tests/views/viewfixture.h"

#include "common/runflags.h"
#include "common/supportlibrary.h"
#include "model/roimodel.h"
#include "platform/widgets/controltag.h"
#include "platform/widgets/graphwidget.h"
#include "platform/widgets/tabstrip.h"
#include "platform/widgets/unboundgrid.h"
#include "views/presenttextwindow.h"
#include "views/resultviews.h"
#include "views/viewtexts.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

// The whole text of a grid cell whose figure could not be computed; tests compare it with the
// complete cell text.
const QString kUnavailable = QStringLiteral("{unavailable}");

// A program directory whose text files give each view a results text with its
// first figure, so that a redisplay can be seen in the strip.
class ResultWindowTest : public ::testing::Test
{
protected:
    // The order matters: the text files are written before the two init calls that get the path of
    // the INI file, and the views come last because they are built on the host, the context and
    // the texts. The run-finished callback is installed while views is still null, which holds
    // because SetUp itself does not start the model.
    void SetUp() override
    {
        ScriptedMessages::current().clear();
        runFlags().developerMode = false;
        QByteArray view;
        QByteArray results;
        for (int v = VIEW_FIRST; v <= VIEW_LAST; ++v) {
            // Each view gets a section of its own, a "$" line with the section name and one line
            // of text. For view 3 the results line is "Results of view 3: %s", so a test can tell
            // from the text which view is shown, and from the part in place of %s whether the
            // figures changed.
            const QByteArray section = sGetViewSectionNameForPresText(int16_t(v)).toLatin1();
            view += "$" + section + "\r\nPresentation of view " + QByteArray::number(v) + ": %s\r\n";
            results += "$" + section + "\r\nResults of view " + QByteArray::number(v) + ": %s\r\n";
        }
        dir.write("VIEWTEXT.TXT", view);
        dir.write("RESULTS.TXT", results);
        // The INI file names the two text files; both init calls below start from it and not from
        // the text files themselves.
        dir.write("PLUXO.INI", crlf({"[Files]", "ViewText=VIEWTEXT.TXT", "ResultsText=RESULTS.TXT"}));
        texts.ViewTextInit(dir.file("PLUXO.INI"));
        texts.ViewResultsInit(dir.file("PLUXO.INI"));

        model.setRunFinished([this] { views->modelRunFinished(); });
        ResultViews::Frame frame;
        frame.create = [this](ResultWindowHost &h, const ViewContext &c, const ViewTexts &t) {
            host.window = new ResultWindow(h, c, t);
            host.window->setBeep([this] { ++beeps; });
            return host.window;
        };
        // The frame shows a new child and activates it, as the MDI area does.
        frame.show = [this](ResultWindow &w) {
            // A window already visible is neither resized nor activated again, so a size chosen by
            // a test survives a second open().
            if (!w.isVisible()) {
                w.resize(900, 700);
                w.show();
                w.activated();
            }
        };
        // Read at the moment of the call, so a test can pretend that another window is active by
        // changing the member.
        frame.resultWindowActive = [this] { return resultWindowActive; };
        views = std::make_unique<ResultViews>(
            host, analysis.context, texts,
            [this] {
                // Counts the runs asked for by the views. A test that calls model.RunAllModels()
                // directly does not raise it.
                ++modelRuns;
                model.RunAllModels();
            },
            frame, [this](QDialog &dialog) { dialogsShown.append(dialog.findChild<QLabel *>()->text()); });
    }

    void TearDown() override
    {
        runFlags().developerMode = false;
        // The views go before the window they work with. The window in turn is deleted here, while
        // the context and the texts it was built from are still alive as fixture members. After a
        // test that has set host.window to null, the delete does nothing.
        views.reset();
        delete host.window.data();
        ScriptedMessages::current().clear();
    }

    // Works on a closed and on an open window. With one already open, the same window is shown
    // again and the model is not run a second time.
    ResultWindow &open()
    {
        views->ShowViewForm();
        return *views->window();
    }
    // Goes through the host's pointer, so it may be used only after open() and not after a closed
    // window has been released.
    ResultWindow &window() { return *host.window; }
    bool buttonEnabled(int b) { return host.toolbarControl.isButtonEnabled(b); }
    bool buttonDown(int b) { return host.toolbarControl.isButtonDown(b); }
    // Items are found by command number, not by position: triggering this one makes the host
    // record edit command 2.
    QAction *editProfile() { return window().menus().item(ResultMenus::Menu::Edit, 2); }
    QStringList tabLabels()
    {
        QStringList labels;
        for (int i = 0; i < window().indexTab()->count(); ++i)
            labels << window().indexTab()->tabText(i);
        return labels;
    }
    // Delivers the key straight to the index tab, which stands for a key pressed while the tab has
    // the focus.
    void press(Qt::Key key) { QTest::keyClick(window().indexTab(), key); }
    // The caption of the leftmost tab the index tab shows whole, once it has laid itself out.
    QString firstVisibleCaption()
    {
        // Layout work is queued as events. Without handling them first, the positions read below
        // could be those from before the last step.
        QCoreApplication::processEvents();
        const QTabBar *bar = window().indexTab();
        // If no tab is wholly in sight the result is an empty string, which matches none of the
        // expected captions and so fails the comparison.
        for (int i = 0; i < bar->count(); ++i)
            if (window().tabStrip()->isTabInSight(i))
                return bar->tabText(i);
        return QString();
    }
    // Deferred deletions normally wait until control returns to an event loop, which does not
    // happen inside a test body. Sending them by hand, for all receivers, makes the closed window
    // really go before the next one is opened.
    void releaseClosedWindow() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    ScratchProgramDir dir;
    ViewTexts texts;
    viewtest::Analysis analysis;
    // Must stay below analysis: members are initialised in the order of declaration, and the model
    // is built on analysis.data.
    RoiModel model{analysis.data};
    FakeResultHost host;
    std::unique_ptr<ResultViews> views;
    int modelRuns = 0;
    int beeps = 0;
    bool resultWindowActive = true;
    // Text of the first QLabel found in each dialog the views hand over. The dialog is recorded
    // and not executed, so no modal loop holds up the test.
    QStringList dialogsShown;
};

// ---- Opening ---------------------------------------------------------------

TEST_F(ResultWindowTest, OpeningRunsTheModelOnceAndShowsTheExecutiveSummary)
{
    host.name = QStringLiteral("New Analysis");
    ResultWindow &w = open();

    EXPECT_EQ(modelRuns, 1);
    EXPECT_EQ(w.currentView(), VIEW_EXECUTIVE_SUMMARY);
    // Set A holds view 1, set B views 2 to 6 and set C views 7 to 12. After a move through the
    // host the list carries the tabs of the view's set and of the sets before it, which makes 1, 6
    // or 12 tabs.
    EXPECT_EQ(tabLabels(), QStringList{DllLoadString(10001)});
    EXPECT_TRUE(buttonDown(resultbutton::SetA));
    EXPECT_FALSE(buttonDown(resultbutton::SetB));
    EXPECT_TRUE(host.resultWindowOpen);
    EXPECT_TRUE(host.actionIsResults);
    // The name was given as "New Analysis"; the panel is expected to show it in lower case.
    EXPECT_EQ(host.fileNamePanel, QStringLiteral("new analysis"));
    EXPECT_EQ(w.windowTitle(), DllLoadString(10000));
    // The executive summary with the figures of the run (its table is the summary's).
    EXPECT_EQ(w.grid()->heading(1), sGetViewNameFromType(VIEW_SUMMARY));
    EXPECT_GT(w.grid()->rows(), 0);
    EXPECT_FALSE(w.graph()->content().values.isEmpty());
    EXPECT_TRUE(w.resultsText()->toPlainText().startsWith(QStringLiteral("Results of view 1: ")));
    // A remaining %s would mean that the text was shown without its figure.
    EXPECT_FALSE(w.resultsText()->toPlainText().contains(QStringLiteral("%s")));
    EXPECT_TRUE(w.menus().viewItem(1)->isChecked());
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
}

// A window made very narrow still shows every view: no part gets a width
// below zero, nothing fails while the graph and the grid paint.
TEST_F(ResultWindowTest, NarrowWindowShowsEveryViewWithoutFault)
{
    ResultWindow &w = open();
    w.resize(40, 30);
    for (int16_t view = VIEW_FIRST; view <= VIEW_LAST; ++view) {
        SCOPED_TRACE(view);
        host.showView(view);
        // The layout is settled first, then grab() renders the window into a pixmap, which makes
        // the parts paint at this size even if the window is never exposed on a screen.
        QCoreApplication::processEvents();
        (void)w.grab();
        for (const QWidget *part :
             {static_cast<QWidget *>(w.resultsText()), static_cast<QWidget *>(w.graph()),
              static_cast<QWidget *>(w.grid()), w.textPanel(), w.galleryPanel()}) {
            EXPECT_GE(part->width(), 0) << part->objectName().toStdString();
            EXPECT_GE(part->height(), 0) << part->objectName().toStdString();
        }
    }
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
}

TEST_F(ResultWindowTest, ShowingTheOpenWindowAgainRunsTheModelOnlyFromTheAction)
{
    open();
    views->ShowViewForm();
    // Still one run, because the second ShowViewForm() found the window open. The action road
    // below does ask for a new run, which makes two.
    EXPECT_EQ(modelRuns, 1);
    // After New or Open the open window gets fresh results first.
    views->showActionWindow();
    EXPECT_EQ(modelRuns, 2);
    EXPECT_EQ(window().currentView(), VIEW_EXECUTIVE_SUMMARY);
}

// ---- Moving between views --------------------------------------------------

TEST_F(ResultWindowTest, RightOnViewSixShowsViewSevenWithAllTabs)
{
    open();
    host.showView(6);
    // View 6 is the last of set B, so the next Right has to cross into set C. The list is checked
    // first, to prove that its growth from 6 to 12 tabs comes from the key.
    ASSERT_EQ(tabLabels().size(), 6);
    EXPECT_TRUE(buttonDown(resultbutton::SetB));

    press(Qt::Key_Right);

    EXPECT_EQ(window().currentView(), 7);
    EXPECT_EQ(tabLabels().size(), 12);
    // A tab's index is its view number less one: view 7 is at index 6.
    EXPECT_EQ(window().indexTab()->currentIndex(), 6);
    EXPECT_TRUE(buttonDown(resultbutton::SetC));
    EXPECT_FALSE(buttonDown(resultbutton::SetB));
    EXPECT_EQ(window().grid()->heading(1), sGetViewNameFromType(7));
    EXPECT_TRUE(window().menus().viewItem(7)->isChecked());
    EXPECT_FALSE(window().menus().viewItem(6)->isChecked());
}

// Each set's tab list begins, at the left edge of a laptop-sized window, with
// the set's first view; the earlier sets' tabs lie out of sight to the left.
TEST_F(ResultWindowTest, EachSetsFirstViewIsTheFirstVisibleTab)
{
    // A width of 800 is the laptop case the test is about; the strip has to scroll there to begin
    // with a later set.
    open().resize(800, 600);
    struct Step {
        const char *how;
        std::function<void()> act;
        int16_t view;
        // Follows from the set of the expected view: view 1 gives "Executive Summary", views 2 to
        // 6 "Mgmt Efficiency" and views 7 to 12 "Kellwander".
        const char *firstCaption;
    };
    // The steps form a chain on one window, each starting from the view the step before it left.
    // "Right into set C" gives view 7 because the menu step before it went to view 6, so steps
    // can't be reordered or removed singly.
    const Step steps[] = {
        {"opened", [] {}, 1, "Executive Summary"},
        {"Right into set B", [&] { press(Qt::Key_Right); }, 2, "Mgmt Efficiency"},
        {"menu to view 6", [&] { host.showView(6); }, 6, "Mgmt Efficiency"},
        {"Right into set C", [&] { press(Qt::Key_Right); }, 7, "Kellwander"},
        {"End", [&] { press(Qt::Key_End); }, 12, "Kellwander"},
        {"Home", [&] { press(Qt::Key_Home); }, 1, "Executive Summary"},
        {"menu to view 9", [&] { host.showView(9); }, 9, "Kellwander"},
        {"Left back into set B",
         [&] {
             // The step before left view 9, from where Left would stay within set C. Starting from
             // view 7 makes the key cross the border to view 6.
             host.showView(7);
             press(Qt::Key_Left);
         },
         6, "Mgmt Efficiency"},
        {"menu to view 11", [&] { host.showView(11); }, 11, "Kellwander"},
        {"activated again", [&] { window().activated(); }, 11, "Kellwander"},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.how);
        step.act();
        EXPECT_EQ(window().currentView(), step.view);
        EXPECT_EQ(firstVisibleCaption(), QString::fromLatin1(step.firstCaption));
        // Beginning with the set's first tab must not push the current one out on the right, as
        // could happen with view 12 after End.
        EXPECT_TRUE(window().tabStrip()->isTabInSight(window().indexTab()->currentIndex()))
            << "the current tab is in sight";
    }
}

// However the user moved through the sets, every tab of the list is in the
// strip: the arrow scrolls it into sight and a click on it shows its view.
TEST_F(ResultWindowTest, EveryTabIsReachableFromTheStripAfterMovingThroughTheSets)
{
    for (const QSize size : {QSize(800, 600), QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        // In the second pass the window is still open, so open() shows the same one and the new
        // size is applied to it.
        open().resize(size);
        // One view from each set, in order, so the list grows to 12 tabs and the strip ends at the
        // start of set C, with tabs 0 to 5 to the left.
        host.showView(1);
        host.showView(4);
        host.showView(9);
        const TabStrip *strip = window().tabStrip();
        ASSERT_EQ(tabLabels().size(), 12);
        ASSERT_FALSE(strip->isTabInSight(0)) << "the earlier sets lie to the left";
        ASSERT_TRUE(strip->leftButton()->isVisible());
        for (int tab = 0; tab < 12; ++tab) {
            SCOPED_TRACE(tab);
            // Scroll as the user would: left from set C's start, then right.
            int clicks = 0;
            // Clicks left only while the wanted tab lies before the first visible one; the loop
            // after it covers tabs to the right. For tab 0 with the strip at tab 6, the first loop
            // does the work and the second is skipped. The shared counter bounds both loops, so a
            // strip that does not scroll ends in a failed assertion and not in an endless loop.
            while (!strip->isTabInSight(tab) && strip->firstVisibleTab() > tab && clicks++ < 12)
                QTest::mouseClick(strip->leftButton(), Qt::LeftButton);
            while (!strip->isTabInSight(tab) && clicks++ < 24)
                QTest::mouseClick(strip->rightButton(), Qt::LeftButton);
            ASSERT_TRUE(strip->isTabInSight(tab));
            const QTabBar *bar = window().indexTab();
            // Clicks at the centre of the tab's rectangle, as the mouse would, which is why the
            // tab must be in sight first.
            QTest::mouseClick(const_cast<QTabBar *>(bar), Qt::LeftButton, {}, bar->tabRect(tab).center());
            EXPECT_EQ(window().currentView(), tab + 1);
            EXPECT_EQ(window().grid()->heading(1),
                      sGetViewNameFromType(int16_t(tab == 0 ? VIEW_SUMMARY : tab + 1)));
            EXPECT_TRUE(strip->isTabInSight(tab));
        }
        EXPECT_EQ(tabLabels().size(), 12) << "a click changes the view, not the list";
    }
}

TEST_F(ResultWindowTest, KeysAtEitherEndBeepAndChangeNothing)
{
    // A view at one end, a key that points beyond that end, and the toolbar button that must be
    // disabled there.
    struct Case {
        int16_t view;
        Qt::Key key;
        int disabledButton;
    };
    for (const Case c :
         {Case{1, Qt::Key_Left, resultbutton::Previous}, Case{1, Qt::Key_Up, resultbutton::Previous},
          Case{12, Qt::Key_Right, resultbutton::Next}, Case{12, Qt::Key_Down, resultbutton::Next}}) {
        SCOPED_TRACE(c.view);
        if (!views->window())
            open();
        host.showView(c.view);
        // The beeps add up over the cases, so each case is measured against the count just before
        // its key.
        const int before = beeps;
        // Taken after showView(), so the list can grow further only if the key itself went through
        // the host.
        const qsizetype calls = host.shownViews.size();
        press(c.key);
        EXPECT_EQ(beeps, before + 1);
        EXPECT_EQ(host.shownViews.size(), calls);
        EXPECT_EQ(window().currentView(), c.view);
        EXPECT_FALSE(buttonEnabled(c.disabledButton));
        // At either end the way back stays open: at view 1 Previous is disabled and Next enabled,
        // at view 12 the reverse.
        const int otherButton =
            c.disabledButton == resultbutton::Previous ? resultbutton::Next : resultbutton::Previous;
        EXPECT_TRUE(buttonEnabled(otherButton));
    }
}

TEST_F(ResultWindowTest, KeysMoveOnlyWhileTheIndexTabHasTheFocus)
{
    open();
    press(Qt::Key_End);
    EXPECT_EQ(window().currentView(), 12);
    press(Qt::Key_Up);
    EXPECT_EQ(window().currentView(), 11);
    press(Qt::Key_Home);
    EXPECT_EQ(window().currentView(), 1);
    press(Qt::Key_Down);
    EXPECT_EQ(window().currentView(), 2);
    // The same key in the table scrolls the table.
    QTest::keyClick(window().grid(), Qt::Key_Right);
    EXPECT_EQ(window().currentView(), 2);
}

TEST_F(ResultWindowTest, ProfileCommandOnlyBeyondTheExecutiveSummary)
{
    open();
    for (int16_t view = VIEW_FIRST; view <= VIEW_LAST; ++view) {
        SCOPED_TRACE(view);
        host.showView(view);
        // View 1 is the one view without a profile. The button and the menu item are both checked,
        // since they must agree on each view.
        const bool expected = view != VIEW_EXECUTIVE_SUMMARY;
        EXPECT_EQ(buttonEnabled(resultbutton::Profile), expected);
        EXPECT_EQ(editProfile()->isEnabled(), expected);
        EXPECT_EQ(buttonEnabled(resultbutton::Previous), view != VIEW_FIRST);
        EXPECT_EQ(buttonEnabled(resultbutton::Next), view != VIEW_LAST);
        EXPECT_EQ(window().grid()->heading(1).isEmpty(), false);
        EXPECT_EQ(window().currentView(), view);
    }
}

TEST_F(ResultWindowTest, ClickingATabChangesTheViewInsideTheTabList)
{
    open();
    host.showView(3);
    // Counted after showView(3), so that only a call caused by the tab change below could raise
    // it.
    const qsizetype roads = host.shownViews.size();
    window().indexTab()->setCurrentIndex(4); // as a click does
    EXPECT_EQ(window().currentView(), 5);
    EXPECT_EQ(host.shownViews.size(), roads); // not through the shell: set button and tabs stay
    EXPECT_EQ(tabLabels().size(), 6);
    EXPECT_TRUE(buttonDown(resultbutton::SetB));
    EXPECT_TRUE(window().resultsText()->toPlainText().startsWith(QStringLiteral("Results of view 5")));
}

TEST_F(ResultWindowTest, SetSubmenuItemsTakeTheViewSetRoad)
{
    open();
    window().menus().viewItem(10)->trigger();
    // The menu item reaches the window through the host, unlike a click on a tab, so the host has
    // recorded the view.
    EXPECT_EQ(host.shownViews.last(), 10);
    EXPECT_EQ(window().currentView(), 10);
    // The menu items pass their command numbers to the shell.
    window().menus().item(ResultMenus::Menu::View, 21)->trigger();
    window().menus().item(ResultMenus::Menu::File, 11)->trigger();
    window().menus().item(ResultMenus::Menu::Edit, 2)->trigger();
    EXPECT_EQ(host.viewCommands.last(), 21);
    EXPECT_EQ(host.fileCommands, QList<int16_t>{11});
    EXPECT_EQ(host.editCommands, QList<int16_t>{2});
}

TEST_F(ResultWindowTest, MenuStatusTextsNameTheViews)
{
    open();
    const QString status = controlTag(window().menus().viewItem(2));
    EXPECT_EQ(status, QStringLiteral("Change to the Management Efficiency view"));
    // The submenus are numbered by set: 2 is set B, the views before, and 3 is set C, the views
    // after.
    EXPECT_EQ(controlTag(window().menus().setSubmenu(2)->menuAction()),
              QStringLiteral("Change to the Before Kellwander views"));
    EXPECT_EQ(controlTag(window().menus().setSubmenu(3)->menuAction()),
              QStringLiteral("Change to the After Kellwander views"));
    // Hidden until asked for.
    EXPECT_FALSE(window().menus().item(ResultMenus::Menu::Edit, 3)->isVisible());
    // The way back to table and graph is always offered.
    EXPECT_TRUE(window().menus().item(ResultMenus::Menu::View, 33)->isVisible());
    EXPECT_TRUE(window().menus().item(ResultMenus::Menu::View, 33)->isEnabled());
    // Compared with the flag and not with a fixed value, so the check holds whether or not tracing
    // is on in this run.
    EXPECT_EQ(window().menus().item(ResultMenus::Menu::File, 98)->isVisible(), runFlags().traceOn);
}

// ---- Display modes ---------------------------------------------------------

TEST_F(ResultWindowTest, DisplayModesShowTheTableTheGraphOrBoth)
{
    struct Case {
        int16_t mode;
        bool text;
        bool gallery;
    };
    open();
    // Mode n belongs to view command 30 + n. Command 31 is the table alone and leaves the gallery
    // panel, 32 is the graph alone and leaves the text panel, and 33 shows both.
    for (const Case c : {Case{1, false, true}, Case{2, true, false}, Case{3, true, true}}) {
        SCOPED_TRACE(c.mode);
        host.viewCommand(int16_t(30 + c.mode));
        EXPECT_EQ(window().textPanel()->isVisible(), c.text);
        EXPECT_EQ(window().galleryPanel()->isVisible(), c.gallery);
        // The View menu checks exactly the item of the mode when it opens.
        Q_EMIT window().menus().menu(ResultMenus::Menu::View)->aboutToShow();
        // No menu really opens here, so its aboutToShow signal was emitted by hand to bring the
        // checks up to date. For mode 2, item 32 must be checked and items 31 and 33 not.
        for (int16_t item : {31, 32, 33})
            EXPECT_EQ(window().menus().item(ResultMenus::Menu::View, item)->isChecked(), item == 30 + c.mode);
    }
}

TEST_F(ResultWindowTest, ActivationRestoresTheModeTheViewAndItsSet)
{
    // Set before open(), so the window finds graph only as the stored mode when it first shows
    // itself.
    host.mode = 2;
    open();
    host.showView(9);
    // Puts the toolbar out of step on purpose: view 9 belongs to set C. Activation has to press
    // SetC again from the current view.
    host.toolbarControl.setButtonDown(resultbutton::SetA, true);
    const int loads = host.stripLoads;
    window().activated();
    EXPECT_EQ(host.stripLoads, loads + 1);
    EXPECT_FALSE(window().galleryPanel()->isVisible());
    EXPECT_TRUE(buttonDown(resultbutton::GraphOnly));
    EXPECT_TRUE(buttonDown(resultbutton::SetC));
    EXPECT_EQ(host.toolbarControl.buttonStyle(resultbutton::SetB), ToolbarControl::ButtonStyle::Group);
    EXPECT_EQ(host.toolbarControl.buttonStyle(resultbutton::TableOnly), ToolbarControl::ButtonStyle::Group);
    EXPECT_EQ(window().currentView(), 9);
    EXPECT_TRUE(window().indexTab()->isVisible());
}

TEST_F(ResultWindowTest, AfterActivationASetStaysChosenWhileTheLatchedModeCanBeReleased)
{
    open();
    window().activated();
    host.toolbarControl.setButtonDown(resultbutton::SetB, true);
    host.toolbarControl.setButtonDown(resultbutton::TableOnly, true);
    // SetB is already down, so this click tests that a set can't be released by clicking it again.
    // The same click on TableOnly below does release it, although activation gives both buttons
    // the group style.
    host.toolbarControl.clickButton(resultbutton::SetB);
    EXPECT_TRUE(buttonDown(resultbutton::SetB));
    EXPECT_FALSE(buttonDown(resultbutton::SetA));
    host.toolbarControl.clickButton(resultbutton::TableOnly);
    EXPECT_FALSE(buttonDown(resultbutton::TableOnly));
    EXPECT_FALSE(buttonDown(resultbutton::GraphOnly));
}

// A command with a menu item and a toolbar button is one action in both: its
// enabled and checked states show in both, and a click runs the command once,
// by the road it was made on.
TEST_F(ResultWindowTest, MenuItemAndToolbarButtonOfACommandAreOneAction)
{
    struct Case {
        int button;
        ResultMenus::Menu menu;
        int16_t item;
    };
    open();
    window().activated();
    QList<int> clicks;
    QObject::connect(&host.toolbarControl, &ToolbarControl::buttonClick,
                     [&clicks](int button, int) { clicks.append(button); });
    for (const Case c : {Case{resultbutton::New, ResultMenus::Menu::File, 1},
                         Case{resultbutton::Save, ResultMenus::Menu::File, 11},
                         Case{resultbutton::Close, ResultMenus::Menu::File, 3},
                         Case{resultbutton::TableOnly, ResultMenus::Menu::View, 31},
                         Case{resultbutton::PresentationText, ResultMenus::Menu::View, 21}}) {
        SCOPED_TRACE(c.button);
        QAction *item = window().menus().item(c.menu, c.item);
        // Identity is compared, not equal state: toolbar control, tool button and menu must hold
        // the very same QAction.
        ASSERT_EQ(host.toolbarControl.buttonAction(c.button), item);
        ASSERT_EQ(host.toolbarControl.button(c.button)->defaultAction(), item);
        // The state is changed once from each side: disabled through the action, enabled through
        // the toolbar. It has to end enabled, because a disabled tool button ignores the mouse
        // click below.
        item->setEnabled(false);
        EXPECT_FALSE(buttonEnabled(c.button));
        EXPECT_FALSE(host.toolbarControl.button(c.button)->isEnabled());
        host.toolbarControl.setButtonEnabled(c.button, true);
        EXPECT_TRUE(item->isEnabled());

        // The menu's road runs the menu's command and no toolbar click.
        clicks.clear();
        host.fileCommands.clear();
        host.viewCommands.clear();
        item->trigger();
        EXPECT_TRUE(clicks.isEmpty());
        // The cases mix File and View commands, so the two lists are added: exactly one command
        // must have run, whichever menu it belongs to.
        EXPECT_EQ(host.fileCommands.size() + host.viewCommands.size(), 1);
        // The toolbar's road, by the mouse too, is the toolbar's click alone.
        host.fileCommands.clear();
        host.viewCommands.clear();
        QTest::mouseClick(host.toolbarControl.button(c.button), Qt::LeftButton);
        host.toolbarControl.clickButton(c.button);
        // One entry from the mouse and one from clickButton(). A third would mean that a single
        // click was reported twice.
        EXPECT_EQ(clicks, QList<int>({c.button, c.button}));
        EXPECT_TRUE(host.fileCommands.isEmpty());
        EXPECT_TRUE(host.viewCommands.isEmpty());
    }
    // A latched button and a checked item are one state.
    QAction *tableOnly = window().menus().item(ResultMenus::Menu::View, 31);
    tableOnly->setChecked(true);
    EXPECT_TRUE(buttonDown(resultbutton::TableOnly));
    EXPECT_TRUE(host.toolbarControl.button(resultbutton::TableOnly)->isChecked());
    // Table only and graph only exclude each other, so pressing one must also take the check from
    // the other's menu item.
    host.toolbarControl.setButtonDown(resultbutton::GraphOnly, true);
    EXPECT_FALSE(tableOnly->isChecked());
    EXPECT_TRUE(window().menus().item(ResultMenus::Menu::View, 32)->isChecked());
}

// ---- Redisplay -------------------------------------------------------------

TEST_F(ResultWindowTest, ModelRunRedrawsTheCurrentViewInItsSet)
{
    open();
    host.showView(3);
    const QString before = window().resultsText()->toPlainText();
    const QString cellBefore = window().grid()->cellText(2, 3);
    const qsizetype roads = host.shownViews.size();

    // View 3 is the support table and its row 2 holds the support calls per week, so tripling the
    // input must change that cell and the figure in the results text.
    analysis.data.parms.supportParms.NumSupportCalls *= 3;
    // Started on the model directly, so the redraw can come only by way of the run-finished
    // callback set in SetUp().
    model.RunAllModels();

    EXPECT_EQ(window().currentView(), 3);
    EXPECT_EQ(host.shownViews.size(), roads);
    EXPECT_TRUE(buttonDown(resultbutton::SetB));
    EXPECT_NE(window().resultsText()->toPlainText(), before);
    EXPECT_TRUE(window().resultsText()->toPlainText().startsWith(QStringLiteral("Results of view 3")));
    EXPECT_NE(window().grid()->cellText(2, 3), cellBefore);
}

TEST_F(ResultWindowTest, TwoErrorsInOneRedisplayGiveOneMessage)
{
    open();
    host.showView(2);
    ScriptedMessages::current().clear();
    // A period past the year columns: the table's last column and the graph fail.
    analysis.data.analysisPeriod = 7;
    window().display();

    // takeShown() also empties the list, so the check after the second display sees only what that
    // display adds.
    const QList<ScriptedMessages::Shown> shown = ScriptedMessages::current().takeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].icon, msg::Icon::Exclamation);
    EXPECT_TRUE(shown[0].text.startsWith(DllLoadString(1046)));
    EXPECT_TRUE(
        shown[0].text.endsWith(DllLoadString(1048) + QString::number(RuntimeError::SubscriptOutOfRange)));
    // Columns count from 1, so columns() is itself the number of the last column.
    EXPECT_EQ(window().grid()->cellText(2, window().grid()->columns()), kUnavailable);
    // The next redisplay starts clean: the same errors give the same one message.
    analysis.data.analysisPeriod = 6;
    // With the period back at 6 the figures can be computed again and no message is due. An error
    // kept from the first display would show up here.
    window().display();
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
}

TEST_F(ResultWindowTest, CellThatCannotBeComputedShowsUnavailableWithoutAMessageWhilePainting)
{
    open();
    host.showView(4); // a table without a width pass: its cells are met while it paints
    ScriptedMessages::current().clear();
    // Tasks count from 1. Not-a-number in the results stands for figures that can't be computed,
    // without any change to the input.
    for (int task = 1; task <= NUM_MGMT_TASKS; ++task)
        analysis.data.results.mgmtTimeResults[1].Task[task].HoursPerYear =
            std::numeric_limits<double>::quiet_NaN();
    window().grid()->refreshAll();
    // Painting happens inside this call, so the cells with the bad figures are met while the grid
    // paints and not later.
    window().grid()->grab();

    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
    bool unavailable = false;
    // Column 2 holds the hours per year that were spoiled above. The table also has headings and
    // blank rows, so one marked row is enough.
    for (int row = 1; row <= window().grid()->rows(); ++row)
        unavailable = unavailable || window().grid()->cellText(row, 2) == kUnavailable;
    EXPECT_TRUE(unavailable);
}

// ---- Closing ---------------------------------------------------------------

TEST_F(ResultWindowTest, UnseenSetQuestionOnClose)
{
    // The view after the answer: Yes goes to view 2, the first of the unseen set B, while Cancel
    // stays at view 1. After No the window is closed and the value is not used.
    struct Case {
        const char *name;
        int answer;
        bool staysOpen;
        int16_t viewAfter;
    };
    for (const Case c : {Case{"yes", msg::Yes, true, 2}, Case{"no", msg::No, false, 1},
                         Case{"cancel", msg::Cancel, true, 1}}) {
        SCOPED_TRACE(c.name);
        ScriptedMessages::current().clear();
        open();
        // The answer has to be waiting before close() is called, because the question is asked and
        // answered within that call.
        ScriptedMessages::current().answer(c.answer);
        window().close();
        const QList<ScriptedMessages::Shown> shown = ScriptedMessages::current().takeShown();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].text, DllLoadString(5201));
        EXPECT_EQ(shown[0].buttons, msg::YesNoCancel);
        EXPECT_EQ(views->isOpen(), c.staysOpen);
        EXPECT_EQ(host.resultWindowOpen, c.staysOpen);
        if (c.staysOpen) {
            EXPECT_EQ(window().currentView(), c.viewAfter);
            EXPECT_TRUE(window().isVisible());
            // Close for good before the next case.
            ScriptedMessages::current().answer(msg::No);
            window().close();
        }
        // The closed window must be gone and the pointer cleared before the next case, so that
        // open() there starts with a new window and a single seen set.
        releaseClosedWindow();
        host.window = nullptr;
    }
}

TEST_F(ResultWindowTest, NoAboutSetBStopsTheQuestionsAboutSetC)
{
    open();
    ScriptedMessages::current().answer(msg::Yes);
    window().close(); // shows view 2: sets A and B seen
    ASSERT_TRUE(views->isOpen());
    // Drops the question from the first close, so that the count below belongs to the second close
    // alone.
    ScriptedMessages::current().clear();
    ScriptedMessages::current().answer(msg::No);
    window().close(); // asks about set C once
    EXPECT_EQ(ScriptedMessages::current().takeShown().size(), 1);
    EXPECT_FALSE(views->isOpen());
    EXPECT_FALSE(host.analysisOpen);
    EXPECT_TRUE(host.fileNamePanel.isEmpty());
}

TEST_F(ResultWindowTest, SavedAnalysesDeveloperModeAndTheFrameAskNothing)
{
    // Each case gives one reason for not asking. The developer and frame cases use an untitled
    // analysis, so that the silence can't come from the analysis being saved.
    struct Case {
        const char *name;
        bool untitled;
        bool developer;
        bool fromFrame;
    };
    for (const Case c : {Case{"saved", false, false, false}, Case{"developer", true, true, false},
                         Case{"frame", true, false, true}}) {
        SCOPED_TRACE(c.name);
        ScriptedMessages::current().clear();
        host.untitled = c.untitled;
        runFlags().developerMode = c.developer;
        open();
        if (c.fromFrame) {
            // The frame's road has two steps: it first asks whether closing is allowed, then
            // unloads the window with the frame as origin.
            EXPECT_TRUE(views->queryCloseForFrame());
            views->unload(CloseOrigin::Frame);
        } else {
            window().close();
        }
        EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
        EXPECT_FALSE(views->isOpen());
        releaseClosedWindow();
        host.window = nullptr;
    }
}

TEST_F(ResultWindowTest, CancelledOrFailedSaveKeepsTheWindowItsFileAndItsChanges)
{
    // A saved analysis raises no question about unseen sets, which leaves the save prompt as the
    // one thing that can stop the close.
    host.untitled = false;
    open();
    for (const char *outcome : {"cancelled", "save failed"}) {
        SCOPED_TRACE(outcome);
        host.dirty = true;
        // False means that the close must not go on, whatever the cause. Both outcomes reach the
        // window as the same value, and the second pass also shows that a refused close can be
        // tried again.
        host.savePrompt = [] { return false; }; // Cancel, or Yes whose save did not complete
        window().close();
        EXPECT_TRUE(views->isOpen());
        EXPECT_TRUE(window().isVisible());
        EXPECT_TRUE(host.resultWindowOpen);
        EXPECT_TRUE(host.analysisOpen);
        EXPECT_TRUE(host.dirty);
        EXPECT_FALSE(views->queryCloseForFrame());
    }
    // A save that completes lets the window go and closes the analysis.
    host.savePrompt = [this] {
        // The prompt clears the dirty flag itself, as a completed save does, and true lets the
        // close continue.
        host.dirty = false;
        return true;
    };
    window().close();
    EXPECT_FALSE(views->isOpen());
    EXPECT_FALSE(host.resultWindowOpen);
    EXPECT_FALSE(host.analysisOpen);
    EXPECT_FALSE(host.dirty);
    releaseClosedWindow();
    host.window = nullptr;
}

// ---- Presentation text -----------------------------------------------------

TEST_F(ResultWindowTest, PresentationTextWindowShowsTheCurrentViewOnlyWhileActive)
{
    open();
    host.showView(8);
    views->DisplayPresentationText();
    EXPECT_EQ(dialogsShown, QStringList{sGetViewNameFromType(8)});
    resultWindowActive = false;
    views->DisplayPresentationText();
    // Still the one dialog from before: with another window active the call must do nothing.
    EXPECT_EQ(dialogsShown.size(), 1);
}

TEST(PresentTextWindowTest, CaptionsAndReadOnlyText)
{
    // Stands alone without the fixture, as the dialog needs no model and no host. No view has been
    // given to it, so its title is expected to be empty.
    PresentTextWindow window(nullptr);
    EXPECT_EQ(window.windowTitle(), DllLoadString(21400));
    EXPECT_EQ(window.closeButton()->text(), DllLoadString(164));
    EXPECT_TRUE(window.closeButton()->isDefault());
    EXPECT_TRUE(window.textBox()->isReadOnly());
    EXPECT_TRUE(window.titleLabel()->text().isEmpty());
}

} // namespace
