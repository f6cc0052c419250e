// The start-up in a scratch program directory: each check that ends the run,
// the splash screen, and what the frame finds when it loads.

#include "shell/shell.h"

#include "common/program.h"
#include "common/runflags.h"
#include "common/supportlibrary.h"
#include "common/windows/helpbutton.h"
#include "platform/widgets/helpviewer.h"
#include "shell/framewindow.h"
#include "shell/launcherwindow.h"
#include "shell/splashwindow.h"
#include "tests/shell/manualtimer.h"
#include "tests/shell/shellfakes.h"
#include "tests/testlib/scriptedmessages.h"
#include "tests/testlib/specialfiles.h"
#include "tests/testlib/tempdir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>

namespace {

// Answers like the scripted boxes, and fires the splash screen's timer while a
// box is up, as five seconds passing during the message would.
class TimerFiringMessages : public msg::Sink
{
public:
    // Records the text before the timer fires, then leaves the answer to the scripted messages,
    // which the tests still control. Without timers, or without a single-shot timer, it only
    // records and answers.
    int show(const QString &text, const QString &title, msg::Icon icon, int buttons) override
    {
        texts.append(text);
        if (ManualTimer *splash = timers ? timers->first(TimerKind::SingleShot) : nullptr)
            splash->fire();
        return ScriptedMessages::current().show(text, title, icon, buttons);
    }
    ManualTimers *timers = nullptr;
    QStringList texts;
};

// Gives each test its own program directory, session and fakes, and runs the real Shell over them.
// Run flags, current directory and message sink are process-wide, so the destructor puts them back
// for the tests that follow.
class StartupTest : public ::testing::Test
{
protected:
    StartupTest() : steps(session), windows(session), flags(runFlags()), cwd(QDir::currentPath())
    {
        ScriptedMessages::current().clear();
        // Tests cut, replace or remove these copies, so they work on the scratch directory and not
        // on the built program's own files.
        for (const char *name : {"PLUXO.INI", "PLUXODEF.INI", "PLUXOLOC.INI", "PLUXO.HLP"})
            dir.copyFromBin(QString::fromLatin1(name));
    }
    ~StartupTest() override
    {
        // The shell goes first, while the session, the fakes and the message sink setup it ran
        // with have not yet been put back.
        shell.reset();
        runFlags() = flags;
        // This runs before the members are destroyed, so the process has left the scratch
        // directory by the time dir goes.
        QDir::setCurrent(cwd);
        // A TimerFiringMessages sink is a local of its test and already gone here, so the global
        // sink must not keep pointing at it.
        msg::setSink(&ScriptedMessages::current());
        // A start that ended released the support library: the other tests need it.
        if (!SupportLibrary::instance().isLoaded())
            SupportLibrary::instance().load(QStringLiteral(TOLLMERE_BIN_DIR "/libpluxol.so"));
    }
    // Runs the start-up with the given options; the program name is put in front as the first
    // argument. The shell is kept in the fixture so that a test can look at its windows
    // afterwards, also when the outcome is Ended.
    Shell::Outcome start(const QStringList &options)
    {
        Shell::Options o;
        o.timers = timers.factory();
        // Without this, a copy already running for the same directory could decide the outcome.
        o.singleInstance = false;
        o.fileDialogs = [](QWidget *) { return std::unique_ptr<FileDialogs>(new FakeFileDialogs); };
        shell = std::make_unique<Shell>(session, steps, windows.windows, o);
        return shell->Main(QStringList{QStringLiteral("pluxo")} + options);
    }
    // The settings file without the lines that start with prefix.
    void dropSetting(const char *prefix)
    {
        // The match is on the very start of the line and minds case: "DefaultsFile" leaves a
        // "LocalizedDefaultsFile" line in place, so the two entries can be dropped separately.
        // Splitting and joining at the same character keeps the other lines byte for byte.
        QByteArray ini = dir.read(QStringLiteral("PLUXO.INI"));
        QList<QByteArray> kept;
        for (const QByteArray &line : ini.split('\n')) {
            if (!line.startsWith(prefix))
                kept.append(line);
        }
        dir.write(QStringLiteral("PLUXO.INI"), kept.join('\n'));
    }
    QStringList shownTexts()
    {
        QStringList texts;
        for (const ScriptedMessages::Shown &s : ScriptedMessages::current().takeShown())
            texts.append(s.text);
        return texts;
    }

    ScratchProgramDir dir;
    Session session;
    FakeSteps steps;
    RecordingWindows windows;
    ManualTimers timers;
    RunFlags flags;
    QString cwd;
    // Declared last, so it is destroyed before the session, steps, windows and timers it was built
    // on, even without the reset in the destructor.
    std::unique_ptr<Shell> shell;
};

TEST_F(StartupTest, InDeveloperModeTheFrameIsUsableAtOnce)
{
    ASSERT_EQ(start({QStringLiteral("/d")}), Shell::Outcome::Running);
    EXPECT_FALSE(shell->splash());
    ASSERT_TRUE(shell->frame());
    EXPECT_TRUE(shell->frame()->isVisible());
    EXPECT_TRUE(shell->frame()->isEnabled());
    EXPECT_TRUE(shell->frame()->launcher()->isVisible());
    EXPECT_EQ(session.program.version, QStringLiteral("1.4"));
    EXPECT_EQ(session.program.iniFile, dir.file(QStringLiteral("PLUXO.INI")));
    EXPECT_EQ(session.program.defaultsFile, dir.file(QStringLiteral("PLUXODEF.INI")));
    EXPECT_EQ(session.file.displayName, QStringLiteral("New analysis"));
    EXPECT_EQ(session.program.language, 1);
    // The current directory is reported with links resolved, so the scratch path is resolved too
    // before the two are compared.
    EXPECT_EQ(QDir::currentPath(), QDir(dir.path()).canonicalPath());
    EXPECT_TRUE(shownTexts().isEmpty());
}

TEST_F(StartupTest, TheSplashScreenHoldsTheFrameForItsTime)
{
    ASSERT_EQ(start({}), Shell::Outcome::Running);
    ASSERT_TRUE(shell->splash());
    EXPECT_TRUE(shell->splash()->isVisible());
    EXPECT_FALSE(shell->frame()->isEnabled());
    // The timers are manual, so no time passes in the test: the interval is checked as a number
    // and fire() stands for its end. Until then the frame exists but takes no input.
    ManualTimer *splashTimer = timers.first(TimerKind::SingleShot);
    ASSERT_TRUE(splashTimer);
    EXPECT_EQ(splashTimer->interval, 5000);
    splashTimer->fire();
    EXPECT_FALSE(shell->splash()->isVisible());
    EXPECT_FALSE(session.splashUp);
    EXPECT_TRUE(shell->frame()->isEnabled());
}

TEST_F(StartupTest, TheSplashTimerDuringAStartMessageFindsNoFrameToEnable)
{
    // The missing entry brings up a fatal message while the splash screen is showing. The sink
    // fires the timer inside that message, before a frame exists, so the timer's handler has to
    // cope with having none.
    dropSetting("LocalizedDefaultsFile");
    TimerFiringMessages sink;
    sink.timers = &timers;
    msg::setSink(&sink);
    EXPECT_EQ(start({}), Shell::Outcome::Ended);
    EXPECT_EQ(sink.texts.size(), 1);
    EXPECT_FALSE(shell->frame());
    EXPECT_FALSE(session.splashUp);
}

TEST_F(StartupTest, TheSplashTimerDuringTheFramesLoadingLeavesItEnabled)
{
    // Failed defaults are reported while the frame loads but do not end the run. The timer fires
    // inside that message, so no later timeout is left to enable the frame, and loading must not
    // leave it disabled.
    steps.defaultsLoad = false;
    TimerFiringMessages sink;
    sink.timers = &timers;
    msg::setSink(&sink);
    ASSERT_EQ(start({}), Shell::Outcome::Running);
    EXPECT_EQ(sink.texts, QStringList{QStringLiteral("Could not find default parameter file.")});
    EXPECT_TRUE(shell->frame()->isEnabled());
}

// One way for the start to fail. A null dropped or removedFile skips that step, and name becomes
// part of the test's name, so it may hold only letters, digits and underscores.
struct EndingCase {
    const char *name;
    const char *dropped;     // settings lines removed
    const char *removedFile; // a file removed from the program directory
    const char *message;     // %1: the program directory
};

class StartupEndingTest : public StartupTest, public ::testing::WithParamInterface<EndingCase>
{
};

TEST_P(StartupEndingTest, ShowsItsMessageAndEnds)
{
    const EndingCase &c = GetParam();
    if (c.dropped)
        dropSetting(c.dropped);
    if (c.removedFile)
        QFile::remove(dir.file(QString::fromLatin1(c.removedFile)));
    EXPECT_EQ(start({QStringLiteral("/d")}), Shell::Outcome::Ended);
    // Comparing the whole list also proves that there was just one message: a check that failed
    // without ending the run at once could add a second.
    EXPECT_EQ(shownTexts(), QStringList{QString::fromLatin1(c.message).arg(dir.path())});
    EXPECT_FALSE(shell->frame());
    EXPECT_FALSE(SupportLibrary::instance().isLoaded()); // released before the end
}

// The first two cases lose an entry from the settings file and share one message. The third keeps
// the entry but loses the file it leads to, so the message names that file instead.
INSTANTIATE_TEST_SUITE_P(
    Checks, StartupEndingTest,
    ::testing::Values(EndingCase{"NoDefaultsEntry", "DefaultsFile", nullptr,
                                 "Fatal Error \r\n Missing default parameters entry in %1/PLUXO.INI"},
                      EndingCase{"NoLocalizedDefaultsEntry", "LocalizedDefaultsFile", nullptr,
                                 "Fatal Error \r\n Missing default parameters entry in %1/PLUXO.INI"},
                      EndingCase{"NoLocalizedDefaultsFile", nullptr, "PLUXOLOC.INI",
                                 "Could not find file %1/PLUXOLOC.INI."}),
    [](const auto &info) { return std::string(info.param.name); });

// A settings file that is there but cannot be read lacks no entry: the message
// says what is wrong with the file.
TEST_F(StartupTest, ASettingsFileThatCannotBeReadIsNamedWithItsTroubleAndEnds)
{
    // Opening a pipe for plain reading blocks until something writes to it, so the start has to
    // notice the kind of file first; otherwise this test would hang rather than fail.
    ASSERT_TRUE(makeSpecialFile(dir.file(QStringLiteral("PLUXO.INI")), SpecialFile::Fifo));
    EXPECT_EQ(start({QStringLiteral("/d")}), Shell::Outcome::Ended);
    EXPECT_EQ(shownTexts(),
              QStringList{QStringLiteral("Fatal Error \r\nThe file %1/PLUXO.INI was not read: it "
                                         "is not a plain file but a folder, a pipe or a device.")
                              .arg(dir.path())});
    EXPECT_FALSE(shell->frame());
}

TEST_F(StartupTest, ASettingsFileInUtf16IsNamedAsSuchAndEnds)
{
    // The length is given because the text holds zero bytes; without it the array would end after
    // three bytes. The 16 are the two-byte mark FF FE and the seven characters of "[Files]", two
    // bytes each, low byte first.
    dir.write(QStringLiteral("PLUXO.INI"), QByteArray("\xFF\xFE[\0F\0i\0l\0e\0s\0]\0", 16));
    EXPECT_EQ(start({QStringLiteral("/d")}), Shell::Outcome::Ended);
    EXPECT_EQ(shownTexts(),
              QStringList{QStringLiteral("Fatal Error \r\nThis file is in UTF-16, which the program "
                                         "cannot read; save it as Windows-1252 (ANSI) text: %1/PLUXO.INI")
                              .arg(dir.path())});
    EXPECT_FALSE(shell->frame());
}

TEST_F(StartupTest, ALocalizedDefaultsFileInSupportIsTaken)
{
    QDir(dir.path()).mkdir(QStringLiteral("support"));
    // The file is moved, not copied, so it can be found only in the subfolder. With no file in
    // either place the start ends, as the NoLocalizedDefaultsFile case shows.
    QFile::rename(dir.file(QStringLiteral("PLUXOLOC.INI")), dir.file(QStringLiteral("support/PLUXOLOC.INI")));
    ASSERT_EQ(start({QStringLiteral("/d")}), Shell::Outcome::Running);
    EXPECT_EQ(session.program.localizedDefaultsFile, dir.file(QStringLiteral("support/PLUXOLOC.INI")));
}

TEST_F(StartupTest, AnUnknownOptionIsReportedAndTheStartGoesOn)
{
    ASSERT_EQ(start({QStringLiteral("/d"), QStringLiteral("/x"), QStringLiteral("report.qjl")}),
              Shell::Outcome::Running);
    // Three arguments give one message: neither /d nor the file name counts as unknown, and the
    // flags below show that /d still took effect.
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Unknown command line option.")});
    EXPECT_TRUE(runFlags().developerMode);
    EXPECT_TRUE(runFlags().trapErrors);
}

TEST_F(StartupTest, AProgramDirectoryThatCannotBeResolvedEnds)
{
    // This subfolder is never created, so the path cannot be resolved.
    program::setDirectory(dir.file(QStringLiteral("gone")));
    EXPECT_EQ(start({QStringLiteral("/d")}), Shell::Outcome::Ended);
    const QStringList texts = shownTexts();
    ASSERT_EQ(texts.size(), 1);
    // Only the beginning and the end of the message are compared; what stands between them is left
    // open.
    EXPECT_TRUE(
        texts.at(0).startsWith(QStringLiteral("Application path must be defined using a drive letter.")));
    EXPECT_TRUE(texts.at(0).endsWith(QStringLiteral("The universal naming convention is not supported.")));
    EXPECT_FALSE(SupportLibrary::instance().isLoaded());
    EXPECT_FALSE(shell->frame());
}

TEST_F(StartupTest, TheSplashScreenGoesWithAnEndedRun)
{
    dropSetting("DefaultsFile");
    EXPECT_EQ(start({}), Shell::Outcome::Ended);
    // The splash window outlives the ended run as an object and is only hidden, so it can still be
    // asked for its visibility.
    ASSERT_TRUE(shell->splash()); // it was up when the message came
    EXPECT_FALSE(shell->splash()->isVisible());
}

TEST_F(StartupTest, TheHelpWindowOpensCentredOnTheFrameWithTheProgramsIcon)
{
    ASSERT_EQ(start({QStringLiteral("/d")}), Shell::Outcome::Running);
    FrameWindow &frame = *shell->frame();
    frame.setGeometry(40, 30, 900, 700);
    HelpViewer &help = *shell->help();
    // The second round starts with the window closed in the corner, so it passes only if the
    // position is worked out anew at each opening.
    for (int round = 0; round < 2; ++round) { // again after it was moved and closed
        SCOPED_TRACE(round);
        HelpButton(0);
        ASSERT_TRUE(help.isVisible());
        // The distance is the sum of both offsets: 6 across and 4 down still pass, 6 and 5 do not.
        // This leaves room for rounding and window borders.
        EXPECT_LE((help.frameGeometry().center() - frame.frameGeometry().center()).manhattanLength(), 10);
        help.move(0, 0);
        help.close();
    }
    // Two missing icons would give equal empty images below, so the icon must first be shown to
    // exist.
    EXPECT_FALSE(help.windowIcon().isNull());
    EXPECT_EQ(help.windowIcon().pixmap(32).toImage(), frame.windowIcon().pixmap(32).toImage());
}

TEST_F(StartupTest, ThePrinterChoicesOfPrintSetupAreTheShells)
{
    ASSERT_EQ(start({QStringLiteral("/d")}), Shell::Outcome::Running);
    const PrinterSettings *settings = shell->printerSettings();
    ASSERT_TRUE(settings);
    // The addresses are compared, not the contents: both must be the same object, so that a
    // printer chosen through one is seen through the other.
    EXPECT_EQ(settings, &shell->fileDialogs()->printerSettings());
}

} // namespace
