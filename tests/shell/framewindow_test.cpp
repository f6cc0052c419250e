// The frame window: its loading, status bar, launcher and closing sequence.

#include "shell/framewindow.h"

#include "common/ini.h"
#include "common/program.h"
#include "common/runflags.h"
#include "common/settingsplace.h"
#include "common/windows/helpbutton.h"
#include "platform/widgets/controltag.h"
#include "platform/widgets/helpviewer.h"
#include "platform/widgets/toolbarcontrol.h"
#include "platform/widgets/tooltipcontrol.h"
#include "shell/childtiles.h"
#include "shell/commandnumbers.h"
#include "shell/launcherwindow.h"
#include "shell/menutable.h"
#include "shell/toolbarcommands.h"
#include "tests/shell/manualtimer.h"
#include "tests/shell/shellfakes.h"
#include "tests/testlib/failingdisk.h"
#include "tests/testlib/readonlyfolder.h"
#include "tests/testlib/scriptedmessages.h"
#include "tests/testlib/tempdir.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

class FrameWindowTest : public ::testing::Test
{
protected:
    FrameWindowTest() : steps(session), windows(session), shellDialogs(session), flags(runFlags())
    {
        ScriptedMessages::current().clear();
        runFlags().developerMode = true;
        dir.write(QStringLiteral("PLUXOLOC.INI"), crlf({"[Company]", "Contact=Call us|555-0100"}));
        session.intl = IntlSettings::defaults();
        session.program.msgTitle = QStringLiteral("Tollmere");
        session.program.version = QStringLiteral("1.4");
        session.program.iniFile = dir.file(QStringLiteral("PLUXO.INI"));
        session.program.localizedDefaultsFile = dir.file(QStringLiteral("PLUXOLOC.INI"));
        session.untitledName = QStringLiteral("New analysis");
        SetUntitled(session.file);
    }
    // Puts the global run flags back, so developer mode or tracing does not leak into the next
    // test.
    ~FrameWindowTest() override { runFlags() = flags; }

    // Builds the frame on first use and returns the same one afterwards. After m_frame.reset() the
    // next call builds a fresh frame on the same session, which a test uses to go through loading
    // and exit twice.
    FrameWindow &frame()
    {
        if (!m_frame) {
            m_frame = std::make_unique<FrameWindow>(session, steps, windows.windows, shellDialogs,
                                                    timers.factory());
            CommandHandlers handlers;
            // The action handler alone is filled in; the number of each action started is appended
            // to the list. A test interested in the other menus sets its own handlers, which
            // replace these.
            handlers.action = [this](int16_t index) { actions.append(index); };
            m_frame->setHandlers(handlers);
        }
        return *m_frame;
    }
    // Takes the messages shown so far and returns their texts in order. Some tests call it and
    // ignore the result, so that messages from loading do not mix with those of the exit.
    QStringList shownTexts()
    {
        QStringList texts;
        for (const ScriptedMessages::Shown &s : ScriptedMessages::current().takeShown())
            texts.append(s.text);
        return texts;
    }
    // A child window of some other kind beside the launcher, active.
    QMdiSubWindow *openOtherChild()
    {
        // Created without a parent and handed to the frame through addChildWindow(). The window
        // returned goes away with the frame, so callers do not delete it.
        auto *other = new QWidget;
        other->setObjectName(QStringLiteral("frmOther"));
        QMdiSubWindow *sub = frame().addChildWindow(other);
        sub->show();
        frame().mdiArea()->setActiveSubWindow(sub);
        return sub;
    }
    // Reads a key from the file itself, not from the session. A missing key gives an empty string,
    // which is how tests see that nothing was written.
    QString ini(const char *key) const
    {
        return IniGetString(QStringLiteral("Preferences"), QString::fromLatin1(key), QString(),
                            session.program.iniFile);
    }

    ScratchProgramDir dir;
    Session session;
    FakeSteps steps;
    RecordingWindows windows;
    FakeShellDialogs shellDialogs;
    ManualTimers timers;
    // Numbers of the actions started through the handler set in frame(), in the order they came.
    QList<int16_t> actions;
    // The global run flags as they were before the constructor changed them.
    RunFlags flags;
    std::unique_ptr<FrameWindow> m_frame;
};

TEST_F(FrameWindowTest, LoadingShowsTheFrameWithItsLauncher)
{
    frame().loadAndShow();
    EXPECT_TRUE(frame().windowTitle().startsWith(QStringLiteral("Tollmere")));
    // The status line's own blank before text 21000, which starts with one too.
    EXPECT_EQ(frame().statusLine(), QStringLiteral("  Welcome to Tollmere"));
    // The time depends on when the test runs, so its form is checked: one or two digits for the
    // hour, two for the minutes, then am or pm.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,2}:\\d\\d (am|pm)$"))
                    .match(frame().clockText())
                    .hasMatch());
    EXPECT_EQ(frame().dirtyPanelText(), QStringLiteral(" "));
    EXPECT_EQ(steps.calls, QStringList{QStringLiteral("defaults")});
    ASSERT_TRUE(frame().launcher());
    EXPECT_TRUE(frame().launcher()->isVisible());
    // The launcher is the one child at this point, so the first window in the list is the
    // launcher's.
    EXPECT_TRUE(frame().mdiArea()->subWindowList().first()->isMaximized());
    EXPECT_TRUE(frame().isEnabled());
    EXPECT_FALSE(frame().toolbar()->isVisible());
    EXPECT_TRUE(frame().statusPanel(QStringLiteral("cmdTest1"))->isVisible()); // developer mode
    EXPECT_EQ(frame().menuBar()->actions().size(), 5);
    EXPECT_EQ(frame().menuBar()->actions().first()->text(), QStringLiteral("&File"));
    EXPECT_EQ(controlTag(frame().statusPanel(QStringLiteral("pnlClock"))), QStringLiteral(":Time"));
}

TEST_F(FrameWindowTest, TheStatusLineAlwaysHasALeadingBlank)
{
    // An empty text stands for the idle line and comes out as \" Ready\". The blank is put in
    // front even of a text that is itself a blank, so \" \" becomes two blanks.
    frame().UpdateStatusLine(QString());
    EXPECT_EQ(frame().statusLine(), QStringLiteral(" Ready"));
    frame().UpdateStatusLine(QStringLiteral(" "));
    EXPECT_EQ(frame().statusLine(), QStringLiteral("  "));
    // Nothing is called on the frame here: marking the session changed is enough to turn the panel
    // from a blank into X.
    session.changed.SetDirty();
    EXPECT_EQ(frame().dirtyPanelText(), QStringLiteral("X"));
}

TEST_F(FrameWindowTest, MissingDefaultsAreReportedAndTheStartGoesOn)
{
    // The failed step is reported in a message, but loading carries on until the launcher exists.
    steps.defaultsLoad = false;
    frame().loadAndShow();
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Could not find default parameter file.")});
    EXPECT_TRUE(frame().launcher());
}

TEST_F(FrameWindowTest, OutsideDeveloperModeTheFrameWaitsForTheSplash)
{
    runFlags().developerMode = false;
    // Both values are set before the frame is built. With the splash screen up, loading leaves the
    // frame disabled and holds the introduction back.
    session.splashUp = true;
    frame().loadAndShow();
    EXPECT_FALSE(frame().isEnabled());
    EXPECT_FALSE(frame().statusPanel(QStringLiteral("cmdTest1"))->isVisible());
    EXPECT_TRUE(shellDialogs.calls.isEmpty());
    session.splashUp = false;
    frame().splashFinished();
    EXPECT_TRUE(frame().isEnabled());
    // Not from inside the splash screen's close, where it is still on top.
    EXPECT_TRUE(shellDialogs.calls.isEmpty());
    // splashFinished() enables the frame at once but leaves the introduction as a queued call.
    // Delivering the frame's queued calls by hand runs it without an event loop.
    QCoreApplication::sendPostedEvents(&frame(), QEvent::MetaCall);
    EXPECT_EQ(shellDialogs.calls, QStringList{QStringLiteral("intro")}); // the first run
}

TEST_F(FrameWindowTest, TheIntroductionShowsOnlyWhenAskedAfterTheFirstRun)
{
    // The introduction has two reasons to appear, a first run and the preference to show it
    // always. Both are switched off here, and FirstTime has to be in the file before the frame
    // loads.
    IniWriteBoolean(QStringLiteral("Preferences"), QStringLiteral("FirstTime"), kFalse,
                    session.program.iniFile);
    session.prefs.alwaysShowIntro = 0;
    frame().loadAndShow();
    EXPECT_TRUE(shellDialogs.calls.isEmpty());
}

TEST_F(FrameWindowTest, TheClockTicksAndItsDoubleClickSwitchesTracingOn)
{
    frame().loadAndShow();
    ManualTimer *clock = timers.first(TimerKind::Repeating);
    // The clock runs on the first repeating timer the frame asked for. Firing it by hand gives a
    // tick without waiting for the interval.
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->interval, 10000);
    clock->fire();
    EXPECT_FALSE(frame().clockText().isEmpty());

    runFlags().traceOn = false;
    QAction *trace = menuItem(frame().launcher()->menu(QStringLiteral("mnuFile")), cmd::file::Trace);
    ASSERT_TRUE(trace);
    EXPECT_FALSE(trace->isVisible());
    // Called directly in place of a double click on the clock. The menu item already exists but is
    // hidden, so the same QAction has to turn visible without the menu being built again.
    frame().EnableTrace();
    EXPECT_TRUE(runFlags().traceOn);
    EXPECT_TRUE(trace->isVisible());
    runFlags().traceOn = false;
}

TEST_F(FrameWindowTest, AnsweringNoToTheExitQuestionKeepsEverythingOpen)
{
    frame().loadAndShow();
    // The answer is queued before close(), because the question is asked and answered inside that
    // call.
    ScriptedMessages::current().answer(msg::No);
    EXPECT_FALSE(frame().close());
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Exit Tollmere?")});
    EXPECT_TRUE(frame().isVisible());
    EXPECT_EQ(frame().mdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(frame().launcher()->isVisible());
    EXPECT_TRUE(ini("FirstTime").isEmpty()); // nothing written
}

TEST_F(FrameWindowTest, ACancelledSaveOfAnAnalysisWindowKeepsTheLauncher)
{
    frame().loadAndShow();
    ScriptedMessages::current().answer(msg::Yes);
    // The exit question is answered with yes, and then the analysis windows refuse. The launcher
    // must not be taken down before that refusal is known, or the user would be left with a frame
    // without it.
    windows.queryClose = false;
    EXPECT_FALSE(frame().close());
    EXPECT_TRUE(windows.calls.contains(QStringLiteral("query close")));
    ASSERT_EQ(frame().mdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(frame().launcher()->isVisible());
    // A later exit still finds it.
    windows.queryClose = true;
    // Each attempt to close asks the question again, so the second one needs an answer of its own.
    ScriptedMessages::current().answer(msg::Yes);
    EXPECT_TRUE(frame().close());
}

TEST_F(FrameWindowTest, ExitingWritesThePreferencesAndThePosition)
{
    // The value in memory and the one in the file differ: 7 is set here and 3 is written at exit.
    // Code that compares the session with the file must allow for this.
    session.prefs.displayTableGraph = 7;
    frame().loadAndShow();
    ScriptedMessages::current().answer(msg::Yes);
    EXPECT_TRUE(frame().close());
    EXPECT_EQ(ini("FirstTime"), QStringLiteral("false"));
    EXPECT_EQ(ini("DisplayTableGraph"), QStringLiteral("3"));
    EXPECT_TRUE(ini("MDI").startsWith(QStringLiteral("0 ")));
}

TEST_F(FrameWindowTest, WithoutTheConfirmationTheFrameClosesAtOnce)
{
    // No answer is queued, since no question may come. With saveLayout off the MDI key must stay
    // out of the file, although the frame closes normally.
    session.prefs.confirmExit = false;
    session.prefs.saveLayout = false;
    frame().loadAndShow();
    EXPECT_TRUE(frame().close());
    EXPECT_TRUE(shownTexts().isEmpty());
    EXPECT_TRUE(ini("MDI").isEmpty());
}

TEST_F(FrameWindowTest, AFramePlacedOffTheScreenComesBackCentred)
{
    IniWriteString(QStringLiteral("Preferences"), QStringLiteral("MDI"),
                   QStringLiteral("1 -90000 -90000 9000 6000"), session.program.iniFile);
    frame().loadAndShow();
    EXPECT_FALSE(frame().isMinimized());
    // The exact centre depends on the size of the screen, so the test asks just that the corner is
    // no longer left of or above it, as -90000 would be.
    EXPECT_GE(frame().x(), 0);
    EXPECT_GE(frame().y(), 0);
}

TEST_F(FrameWindowTest, TheLauncherClosedByHandBecomesAnIcon)
{
    frame().loadAndShow();
    QMdiSubWindow *sub = frame().mdiArea()->subWindowList().first();
    // Closing the launcher's window by hand minimizes it and keeps it in the list, so the frame
    // still has its launcher.
    sub->close();
    EXPECT_EQ(frame().mdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(sub->isMinimized());
}

TEST_F(FrameWindowTest, TheLaunchersButtonsStartTheActions)
{
    frame().loadAndShow();
    // Button numbers start at 1 and are passed on unchanged as the action index, so four clicks
    // must give 1, 2, 3, 4 in the handler's list.
    for (int action = 1; action <= 4; ++action)
        frame().launcher()->actionButton(action)->click();
    EXPECT_EQ(actions, (QList<int16_t>{1, 2, 3, 4}));
    EXPECT_EQ(controlTag(frame().launcher()->actionButton(2)),
              QStringLiteral(":System Analysis and Product Solutions"));
}

TEST_F(FrameWindowTest, TheContactLineShowsOnOneLineAndItsTipOnTwo)
{
    frame().loadAndShow();
    QLabel *contact = frame().launcher()->contactLabel();
    // The text comes from the Contact key the constructor wrote, \"Call us|555-0100\". The bar
    // becomes a blank in the label and a line break in the tip.
    EXPECT_EQ(contact->text(), QStringLiteral("Call us 555-0100"));
    EXPECT_EQ(ToolTipControl::tipText(controlTag(contact)), QStringLiteral("Call us\n555-0100"));
    // Replaces the welcome text of loading with the idle line, so that an unchanged line can be
    // told from a new one.
    frame().UpdateStatusLine(QString());
    // Enter and leave events are sent straight to the widgets, so the test does not depend on the
    // mouse. sendEvent() delivers at once and does not take ownership, so one event on the stack
    // serves two widgets.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(contact, &enter);
    EXPECT_EQ(frame().statusLine(), QStringLiteral(" Ready")); // a tip over two lines stays out
    QApplication::sendEvent(frame().launcher()->actionButton(3), &enter);
    EXPECT_EQ(frame().statusLine(), QStringLiteral(" Compare Kellwander with other products"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(frame().launcher()->actionButton(3), &leave);
    EXPECT_EQ(frame().statusLine(), QStringLiteral(" Ready"));
}

TEST_F(FrameWindowTest, WithoutInternationalSettingsThereIsNoInternationalItem)
{
    frame().loadAndShow();
    QAction *international =
        menuItem(frame().launcher()->menu(QStringLiteral("mnuOptions")), cmd::options::International);
    // The item is found first and then seen to be hidden: it stays in the menu and is not left
    // out. The constructor's default international settings are what hide it.
    ASSERT_TRUE(international);
    EXPECT_FALSE(international->isVisible());
}

TEST_F(FrameWindowTest, TheWindowMenuListsTheChildWindows)
{
    frame().loadAndShow();
    QMenu *window = frame().launcher()->menu(QStringLiteral("mnuWindow"));
    // The list of windows is made when the menu is about to show, so raising the signal takes the
    // place of opening it. Without this the entries would not reflect the current children.
    Q_EMIT window->aboutToShow();
    Q_EMIT window->aboutToShow(); // made afresh, not added twice
    const QList<QAction *> actions = window->actions();
    ASSERT_EQ(actions.size(), 5); // cascade, tile, arrange, separator, the launcher
    EXPECT_EQ(actions.last()->text(), QStringLiteral("&1 Main"));
    EXPECT_TRUE(actions.last()->isChecked());
}

TEST_F(FrameWindowTest, MenuItemsShowTheirStatusTexts)
{
    frame().loadAndShow();
    QMenu *file = frame().launcher()->menu(QStringLiteral("mnuFile"));
    QAction *exit = menuItem(file, cmd::file::Exit);
    // Hovering puts the item's text in the status line, and the menu's hiding brings back the idle
    // text. Both signals are raised by hand, with no menu on the screen.
    Q_EMIT file->hovered(exit);
    EXPECT_EQ(frame().statusLine(), QStringLiteral(" Exit Application"));
    Q_EMIT file->aboutToHide();
    EXPECT_EQ(frame().statusLine(), QStringLiteral(" Ready"));
}

TEST_F(FrameWindowTest, ToolbarButtonsShowTheirTipsInTheStatusLine)
{
    frame().loadAndShow();
    for (int round = 0; round < 2; ++round) { // each new strip is watched again
        ChangeToolbar(*frame().toolbar(), round == 0 ? resultWindowStrip() : featureWindowStrip());
        // Fetched after ChangeToolbar() in each round, since the strip has just been exchanged.
        // The second strip's line has two blanks in front, the first one's has one.
        QToolButton *next = frame().toolbar()->button(5);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(next, &enter);
        EXPECT_EQ(frame().statusLine(), round == 0 ? QStringLiteral(" Go to the next view")
                                                   : QStringLiteral("  Go to the next view"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(next, &leave);
        EXPECT_EQ(frame().statusLine(), QStringLiteral(" Ready"));
    }
}

TEST_F(FrameWindowTest, TheToolbarHidesWheneverTheLauncherBecomesActive)
{
    frame().loadAndShow();
    QMdiSubWindow *launcher = frame().mdiArea()->subWindowList().first();
    // Another child has to be active first, or making the launcher active would be no change and
    // the toolbar would have no occasion to hide.
    openOtherChild();
    ChangeToolbar(*frame().toolbar(), resultWindowStrip());
    EXPECT_TRUE(frame().toolbar()->isVisible());
    frame().mdiArea()->setActiveSubWindow(launcher);
    EXPECT_FALSE(frame().toolbar()->isVisible());
}

// Rows share the height in whole pixels and the last one takes what is left. For three rows in a
// height of 100 from y = 20, the tops are 20, 53 and 86 and the heights 33, 33 and 34, so the last
// row ends exactly at 120. No children give an empty list.
TEST(HorizontalTilesTest, StackFullWidthRowsThatFillTheArea)
{
    struct Case {
        QRect area;
        int count;
        QList<QRect> tiles;
    };
    const Case cases[] = {
        {QRect(0, 0, 800, 600), 1, {QRect(0, 0, 800, 600)}},
        {QRect(0, 0, 800, 600), 2, {QRect(0, 0, 800, 300), QRect(0, 300, 800, 300)}},
        {QRect(10, 20, 300, 100),
         3,
         {QRect(10, 20, 300, 33), QRect(10, 53, 300, 33), QRect(10, 86, 300, 34)}},
        {QRect(0, 0, 800, 600), 0, {}},
    };
    for (const Case &c : cases) {
        // Adds the number of tiles to a failure message, which tells the cases apart.
        SCOPED_TRACE(c.count);
        EXPECT_EQ(horizontalTiles(c.area, c.count), c.tiles);
    }
}

TEST_F(FrameWindowTest, TileStacksTheChildrenTheActiveOneOnTop)
{
    frame().loadAndShow();
    frame().resize(900, 700);
    QMdiSubWindow *launcher = frame().mdiArea()->subWindowList().first();
    QMdiSubWindow *sub = openOtherChild();
    // The launcher starts maximized and must give that up, or it would not take its row. The other
    // child is the active one, so it gets the upper half even though it was added later.
    frame().arrangeChildren(cmd::window::Tile);
    const QRect area = frame().mdiArea()->viewport()->rect();
    EXPECT_FALSE(launcher->isMaximized());
    EXPECT_EQ(sub->geometry(), QRect(0, 0, area.width(), area.height() / 2));
    // The lower row gets the remainder of the halved height: an area 601 high would give rows of
    // 300 and 301.
    EXPECT_EQ(launcher->geometry(),
              QRect(0, area.height() / 2, area.width(), area.height() - area.height() / 2));
}

TEST_F(FrameWindowTest, DestroyingTheFrameWithChildrenOpenCallsNothingOnIt)
{
    // A child's activation during the frame's own destruction reached the
    // half-destroyed frame (its menus and status line already gone).
    frame().loadAndShow();
    QMdiSubWindow *sub = openOtherChild();
    frame().launcher()->allowClose();
    // A QPointer turns null when its object is destroyed, so it can be asked after the reset, when
    // the plain pointer sub may no longer be used.
    QPointer<QMdiSubWindow> watched(sub);
    m_frame.reset();
    EXPECT_FALSE(watched);
}

TEST_F(FrameWindowTest, TheFramesOwnMenusRunNothing)
{
    frame().loadAndShow();
    QStringList ran;
    CommandHandlers handlers;
    // Makes a handler that notes its menu's name and the index, such as \"file 3\", so that a
    // failure shows which command ran.
    const auto record = [&ran](const char *what) {
        return [&ran, what](int16_t index) { ran.append(QStringLiteral("%1 %2").arg(what).arg(index)); };
    };
    handlers.file = record("file");
    handlers.action = record("action");
    handlers.options = record("options");
    handlers.window = record("window");
    handlers.help = record("help");
    frame().setHandlers(handlers);
    shellDialogs.calls.clear(); // the introduction of the first run

    QStringList captions;
    // The search goes through all descendants of the frame, other menus included. The name prefix
    // mnuMDI picks out the frame's own.
    const QList<QMenu *> menus = frame().findChildren<QMenu *>();
    for (QMenu *menu : menus) {
        if (!menu->objectName().startsWith(QStringLiteral("mnuMDI")))
            continue;
        captions.append(menu->title());
        for (QAction *action : menu->actions())
            action->trigger();
    }
    // Also proves that the loop found the five menus; without this the empty lists below could
    // come from having triggered nothing.
    EXPECT_EQ(captions,
              (QStringList{QStringLiteral("&File"), QStringLiteral("&Action"), QStringLiteral("&Options"),
                           QStringLiteral("&Window"), QStringLiteral("&Help")}));
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_TRUE(windows.calls.isEmpty());
    EXPECT_TRUE(shellDialogs.calls.isEmpty());
}

TEST_F(FrameWindowTest, TheHelpWindowIsClosedAtExitOpenedOrNot)
{
    for (const bool opened : {true, false}) {
        // Lives for one round and is registered by address, so setHelpWindow(nullptr) has to run
        // before the round ends.
        HelpViewer viewer;
        setHelpWindow(&viewer);
        if (opened)
            viewer.showContents();
        EXPECT_EQ(viewer.isVisible(), opened);
        // Drops the frame closed in the round before, so that frame() builds a new one. In the
        // first round there is none, and the reset does nothing.
        m_frame.reset();
        frame().loadAndShow();
        ScriptedMessages::current().answer(msg::Yes);
        EXPECT_TRUE(frame().close());
        EXPECT_FALSE(viewer.isVisible());
        setHelpWindow(nullptr);
    }
}

TEST_F(FrameWindowTest, AReadOnlySettingsFileIsReportedAtExitAndLeftAsItWas)
{
    const QByteArray before = crlf({"[Preferences]", "ConfirmExit=false"});
    dir.write(QStringLiteral("PLUXO.INI"), before);
    // The permissions are changed after the content is written. The exit still goes through: the
    // frame closes, one message names the file, and its bytes stay the same.
    QFile::setPermissions(session.program.iniFile, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    session.prefs.confirmExit = false;
    frame().loadAndShow();
    EXPECT_TRUE(frame().close());
    EXPECT_EQ(shownTexts(), QStringList{session.program.iniFile +
                                        QStringLiteral(" is read-only, values will not be saved.")});
    EXPECT_EQ(dir.read(QStringLiteral("PLUXO.INI")), before);
    QFile::setPermissions(session.program.iniFile, QFile::ReadOwner | QFile::WriteOwner);
}

// A program folder that cannot be written keeps the settings of the run in the
// user's folder: the preferences written at exit and the introduction's check
// box come back at the next start, and the user is told once.
TEST_F(FrameWindowTest, InAReadOnlyProgramFolderTheSettingsComeBackOnTheNextStart)
{
    QTemporaryDir home;
    const QByteArray previousHome = qgetenv("XDG_CONFIG_HOME");
    // The user's settings folder is moved to a temporary one, so the test neither reads nor
    // changes the real settings of whoever runs it.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    const QByteArray before =
        crlf({"[Preferences]", "ConfirmExit=false", "TipDelay=3", "AlwaysShowIntro=true"});
    // Written while the folder can still be written. TipDelay=3 and AlwaysShowIntro=true differ
    // from the values saved later, so reading this file again instead of the user's copy would be
    // noticed.
    dir.write(QStringLiteral("PLUXO.INI"), before);
    {
        const ReadOnlyFolder readOnly(dir.path());
        settingsplace::recheck(); // the start of a run
        session.program.programDirReadOnly = settingsplace::isReadOnlyFolder(dir.path());
        if (!readOnly.ready()) {
            // The skip leaves the test at once and passes over the restoring lines at the end, so
            // the variable is put back here as well.
            qputenv("XDG_CONFIG_HOME", previousHome);
            GTEST_SKIP() << "a folder cannot be made read-only here";
        }
        const QString &ini = session.program.iniFile;
        session.prefs.confirmExit = false;
        session.prefs.tipDelay = 7;
        frame().loadAndShow();
        shownTexts();
        // Written before the exit saves the other preferences, and it must still be false at the
        // next start. The path given is the program folder's file, though the value ends up in the
        // user's folder.
        EXPECT_TRUE(prefs::writeAlwaysShowIntro(ini, kFalse)); // the introduction's check box
        EXPECT_TRUE(frame().close());
        // Two writes were diverted, the check box and the exit, but the list holds a single
        // message.
        EXPECT_EQ(shownTexts(),
                  QStringList{QStringLiteral("The program folder %1 cannot be written. Your settings "
                                             "are kept in %2 and are read from there at the next "
                                             "start.")
                                  .arg(dir.path(), program::userDirectory())});
        EXPECT_EQ(dir.read(QStringLiteral("PLUXO.INI")), before);

        settingsplace::recheck(); // the next start
        // A new object stands for the next run, so the values can come from disk alone: 7 instead
        // of 3 for the tip delay, and false instead of true for the introduction.
        Preferences next;
        next.readEarly(ini);
        next.readOthers(ini);
        EXPECT_EQ(next.tipDelay, 7);
        EXPECT_EQ(next.alwaysShowIntro, kFalse);
        EXPECT_FALSE(prefs::readFirstTime(ini));
    }
    // Runs after the inner block has ended and its ReadOnlyFolder is gone, so that later tests do
    // not work with the result found for the read-only folder.
    settingsplace::recheck();
    qputenv("XDG_CONFIG_HOME", previousHome);
}

// A full disk at exit loses the settings as a read-only file does: said the same way.
class FrameWindowExitOnAFailingDisk : public FrameWindowTest,
                                      public ::testing::WithParamInterface<DiskTrouble>
{
};

TEST_P(FrameWindowExitOnAFailingDisk, SaysTheSettingsWereNotSavedAndKeepsTheFile)
{
    const QByteArray before = crlf({"[Preferences]", "ConfirmExit=false", "TipDelay=3"});
    dir.write(QStringLiteral("PLUXO.INI"), before);
    session.prefs.confirmExit = false;
    frame().loadAndShow();
    shownTexts();
    // The trouble begins after loading and after the old messages are dropped, so it is the exit's
    // write that meets it. The file must then hold its old bytes and not a cut-off new version.
    const FailingDisk disk(GetParam(), dir.path());
    SKIP_UNLESS_READY(disk);
    EXPECT_TRUE(frame().close());
    EXPECT_EQ(shownTexts(), QStringList{session.program.iniFile +
                                        QStringLiteral(" is read-only, values will not be saved.")});
    EXPECT_EQ(dir.read(QStringLiteral("PLUXO.INI")), before);
}

// Runs the test once for a full disk and once for a failing write; diskTroubleName supplies the
// names of the two runs.
INSTANTIATE_TEST_SUITE_P(Troubles, FrameWindowExitOnAFailingDisk,
                         ::testing::Values(DiskTrouble::Full, DiskTrouble::WriteFails), diskTroubleName);

} // namespace
