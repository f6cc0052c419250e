// The shell's dialogs: preferences, introduction, new-or-open, About, splash.

#include "common/ini.h"
#include "common/runflags.h"
#include "common/windows/dialogutils.h"
#include "shell/aboutdialog.h"
#include "shell/introdialog.h"
#include "shell/newopendialog.h"
#include "shell/preferencesdialog.h"
#include "shell/programdialogs.h"
#include "shell/splashwindow.h"
#include "tests/shell/manualtimer.h"
#include "tests/shell/shellfakes.h"
#include "tests/testlib/scriptedmessages.h"
#include "tests/testlib/tempdir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

// Builds each dialog directly on a Session filled in by hand, drives its widgets, and then
// accepts, rejects or closes it. The effects are read from three places: the preferences in the
// session, the calls that reached the fake frame, and an INI file in a scratch folder. Keeping
// these apart shows which changes are applied at once and which are only held in the session. The
// splash tests reuse the same fixture with a timer that is fired by hand.
class ShellDialogTest : public ::testing::Test
{
protected:
    ShellDialogTest() : flags(runFlags())
    {
        session.intl = IntlSettings::defaults();
        session.program.msgTitle = QStringLiteral("Tollmere");
        session.program.version = QStringLiteral("1.4");
        // Only the path is set. No INI file is copied in, so a test starts without stored
        // preferences unless it writes some itself.
        session.program.iniFile = dir.file(QStringLiteral("PLUXO.INI"));
        session.program.legalNotice = QStringLiteral("Notice");
        ScriptedMessages::current().clear();
    }
    ~ShellDialogTest() override { runFlags() = flags; }
    // Reads with an empty default, so a key that was not written and a key with an empty value
    // look the same.
    QString ini(const char *key) const
    {
        return IniGetString(QStringLiteral("Preferences"), QString::fromLatin1(key), QString(),
                            session.program.iniFile);
    }

    ScratchProgramDir dir;
    Session session;
    FakeFrame frame;
    RunFlags flags;
};

TEST_F(ShellDialogTest, ThePreferencesListTheTipDelays)
{
    PreferencesDialog dialog(session, frame, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Preferences"));
    QComboBox *delays = dialog.tipDelayList();
    ASSERT_EQ(delays->count(), 6);
    // Never comes first, so an entry's index is also its number of seconds: index 1 is 1 second
    // and index 5 is 5 seconds.
    EXPECT_EQ(delays->itemText(0), QStringLiteral("Never"));
    EXPECT_EQ(delays->itemText(1), QStringLiteral("1 second"));
    EXPECT_EQ(delays->itemText(5), QStringLiteral("5 seconds"));
    // What a session with untouched preferences selects, which is the 2 second entry.
    EXPECT_EQ(delays->currentIndex(), 2);
    EXPECT_FALSE(dialog.tabs()->isTabVisible(1)); // Display Units is not in use
    EXPECT_EQ(dialog.tabs()->tabText(0), QStringLiteral("General"));
}

TEST_F(ShellDialogTest, ThePreferencesOpenWithTheKeyboardInTheirFirstField)
{
    PreferencesDialog dialog(session, frame, nullptr);
    // Stays null if the window does not become active. The ASSERT below leaves only the lambda,
    // and the comparison after the call then fails too.
    const QWidget *focused = nullptr;
    ShowTabbedForm(&dialog, 0, session.dialogOK, [&](QDialog &d) {
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        // Read before reject(), since a closed dialog no longer holds the keyboard focus.
        focused = QApplication::focusWidget();
        d.reject();
    });
    EXPECT_EQ(focused, dialog.tipDelayList());
}

TEST_F(ShellDialogTest, NeverSwitchesTheTipsOff)
{
    PreferencesDialog dialog(session, frame, nullptr);
    dialog.tipDelayList()->setCurrentIndex(0);
    dialog.accept();
    EXPECT_FALSE(session.prefs.tipHelp);
    EXPECT_EQ(session.prefs.tipDelay, 0);
    EXPECT_FALSE(frame.tipsEnabled);
    EXPECT_EQ(frame.tipDelay, -1); // the delay is left as it was
}

TEST_F(ShellDialogTest, ThreeSecondsSwitchesThemOnAtThatDelay)
{
    // Tips start switched off in both the session and the frame, so finding them on afterwards
    // shows that accept() did it.
    session.prefs.tipHelp = false;
    frame.tipsEnabled = false;
    PreferencesDialog dialog(session, frame, nullptr);
    dialog.tipDelayList()->setCurrentIndex(3);
    dialog.confirmExitBox()->setChecked(false);
    dialog.alwaysShowIntroBox()->setChecked(false);
    dialog.accept();
    EXPECT_TRUE(session.prefs.tipHelp);
    EXPECT_TRUE(frame.tipsEnabled);
    // Index 3 means 3 seconds, and the frame takes the delay in milliseconds: 3 * 1000 = 3000.
    EXPECT_EQ(frame.tipDelay, 3000);
    EXPECT_FALSE(session.prefs.confirmExit);
    EXPECT_EQ(session.prefs.alwaysShowIntro, 0);
    EXPECT_EQ(ini("AlwaysShowIntro"), QStringLiteral("false")); // at once
    EXPECT_TRUE(ini("ConfirmExit").isEmpty());                  // at exit
}

TEST_F(ShellDialogTest, AnUnknownGraphPrintValueShowsGreyScaleAndOkWritesIt)
{
    // The dialog reads the file when it is built, so the value has to be there first. No option
    // matches 5, and the choice falls back to option 0.
    IniWriteString(QStringLiteral("Preferences"), QStringLiteral("GraphPrint"), QStringLiteral("5"),
                   session.program.iniFile);
    PreferencesDialog dialog(session, frame, nullptr);
    EXPECT_TRUE(dialog.graphPrintOption(0)->isChecked());
    dialog.accept();
    // Compares the raw file text, so the space between the equals sign and the 0 is part of what
    // is checked.
    EXPECT_TRUE(dir.read(QStringLiteral("PLUXO.INI")).contains("GraphPrint= 0"));
}

TEST_F(ShellDialogTest, CancelLeavesThePreferencesAndTheFile)
{
    session.prefs.tipDelay = 9; // outside the list: its nearest entry
    PreferencesDialog dialog(session, frame, nullptr);
    EXPECT_EQ(dialog.tipDelayList()->currentIndex(), 5);
    // Both widgets are changed before the cancel, to show that neither change gets out of the
    // dialog.
    dialog.tipDelayList()->setCurrentIndex(0);
    dialog.graphPrintOption(1)->setChecked(true);
    dialog.reject();
    // Still 9, so the entry shown in its place, index 5, was not written back to the session
    // either.
    EXPECT_EQ(session.prefs.tipDelay, 9);
    EXPECT_TRUE(session.prefs.tipHelp);
    EXPECT_TRUE(dir.read(QStringLiteral("PLUXO.INI")).isEmpty());
}

TEST_F(ShellDialogTest, TheIntroductionWritesItsBoxHoweverItCloses)
{
    // Set beforehand, so that the check after construction proves the constructor clears the flag.
    session.dialogOK = true;
    IntroDialog dialog(session, nullptr, nullptr);
    EXPECT_FALSE(session.dialogOK);
    dialog.setIntroduction(QStringLiteral("Hello"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Introduction"));
    EXPECT_EQ(dialog.titleLabel()->text(), QStringLiteral("Welcome to the Tollmere"));
    EXPECT_EQ(dialog.closeButton()->text(), QStringLiteral("Continue"));
    EXPECT_TRUE(dialog.alwaysShowBox()->isChecked());
    EXPECT_TRUE(dialog.internationalButton()->isHidden()); // no INTL.INI here
    // The caret stands after the last of the five letters of Hello, at the end of the text and not
    // at its start.
    EXPECT_EQ(dialog.textBox()->textCursor().position(), 5);
    dialog.show();
    dialog.alwaysShowBox()->setChecked(false);
    dialog.close(); // the window's close, not the button
    EXPECT_EQ(session.prefs.alwaysShowIntro, 0);
    EXPECT_EQ(ini("AlwaysShowIntro"), QStringLiteral("false"));
}

TEST_F(ShellDialogTest, TheIntroductionDiscardsTypedKeys)
{
    IntroDialog dialog(session, nullptr, nullptr);
    dialog.setIntroduction(QStringLiteral("Hello"));
    // Sends real key events to the text box, where setting the text through the widget would
    // bypass the key handling under test.
    QTest::keyClicks(dialog.textBox(), QStringLiteral("xyz"));
    EXPECT_EQ(dialog.textBox()->toPlainText(), QStringLiteral("Hello"));
}

TEST_F(ShellDialogTest, NoIntroductionTextShowsNothing)
{
    ProgramDialogs dialogs(session);
    bool shown = false;
    // Guards against a hang. If a modal dialog did open, its own event loop would run this timer,
    // which notes the dialog and closes it so that displayIntroText() can return.
    QTimer::singleShot(0, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            shown = true;
            modal->close();
        }
    });
    dialogs.displayIntroText();
    // With no dialog, nothing has run the timer yet. It has to fire here, while the local variable
    // it refers to still exists.
    QApplication::processEvents();
    EXPECT_FALSE(shown);
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
}

TEST_F(ShellDialogTest, NewOrOpenRecordsTheChoice)
{
    session.dialogOK = true;
    NewOpenDialog dialog(session, nullptr);
    EXPECT_FALSE(session.dialogOK);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tollmere"));
    EXPECT_TRUE(dialog.newOption()->isChecked());
    EXPECT_EQ(dialog.openOption()->text(), QStringLiteral("Open an existing/example analysis"));
    dialog.reject();
    EXPECT_FALSE(session.dialogOK);

    // Developer mode moves the preselected choice from New to Open. The flag is global, and the
    // fixture's destructor puts it back.
    runFlags().developerMode = true;
    NewOpenDialog developer(session, nullptr);
    EXPECT_TRUE(developer.openOption()->isChecked());
    // Accepted without touching the options, so openExisting comes from the preselected one.
    developer.accept();
    EXPECT_TRUE(session.dialogOK);
    EXPECT_TRUE(session.openExisting);
}

TEST_F(ShellDialogTest, AboutShowsVersionAndNotices)
{
    AboutDialog dialog(session, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("lblVersion"))->text(),
              QStringLiteral("Version 1.4"));
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("lblCopyright"))->text(), QStringLiteral("Notice"));
    // A single space and not an empty text, with no support text set in the session.
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("lblTechSup"))->text(), QStringLiteral(" "));
    // The title bar offers no close button.
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
}

// One way to end the splash. The name becomes the last part of the test's name and how picks the
// branch in the switch.
struct SplashEnd {
    const char *name;
    int how; // 0 timer, 1 click, 2 key
};

class SplashTest : public ShellDialogTest, public ::testing::WithParamInterface<SplashEnd>
{
};

TEST_P(SplashTest, GoesOnceByTimerClickOrKey)
{
    ManualTimers timers;
    // The window gets its timer from the manual factory, which also records it, so made.front()
    // below is this very timer.
    SplashWindow splash(session, timers.factory()(TimerKind::SingleShot));
    int closed = 0;
    splash.setOnClosed([&] { ++closed; });
    splash.showSplash();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.findChild<QLabel *>(QStringLiteral("lblVersion"))->text(),
              QStringLiteral("Version 1.4"));
    EXPECT_EQ(splash.findChild<QLabel *>(QStringLiteral("lblDisclaimer"))->text(),
              QStringLiteral("Limitation of liability information is described in Help About. "));
    switch (GetParam().how) {
    case 0:
        // Runs the timer's action at once, without waiting for real time to pass.
        timers.made.front()->fire();
        break;
    case 1:
        QTest::mouseClick(&splash, Qt::LeftButton);
        break;
    default:
        QTest::keyClick(&splash, Qt::Key_Space);
        break;
    }
    EXPECT_FALSE(splash.isVisible());
    // A second close after the window has gone. The count must stay at 1, so the callback is not
    // repeated.
    splash.close();
    EXPECT_EQ(closed, 1);
}

// The last argument names the cases, giving Ends/SplashTest.GoesOnceByTimerClickOrKey/Timer and
// the like in place of bare numbers.
INSTANTIATE_TEST_SUITE_P(Ends, SplashTest,
                         ::testing::Values(SplashEnd{"Timer", 0}, SplashEnd{"Click", 1}, SplashEnd{"Key", 2}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
