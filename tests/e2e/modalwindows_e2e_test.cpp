// Windows over windows on an 800 x 600 screen, by keyboard and mouse, bare and
// under the window manager: help pressed in every kind of modal window comes
// up in front of it, takes a click and closes with Escape, leaving the window
// open with the keyboard; once each window is closed a key reaches the frame;
// a message of a failed start comes up in front of the splash screen, and once
// the splash screen has gone by itself the keyboard is the frame's. The
// screenshots stay in the build tree for review.

#include "tests/e2e/desktop.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

const QString kScripts = QStringLiteral(TOLLMERE_SOURCE_DIR "/tests/e2e/");
const QString kScreen = QStringLiteral("800x600x24");

class ModalWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (const QString tool = e2e::missingTool({"xdotool", "import", "xprop", "xwininfo"});
            !tool.isEmpty())
            GTEST_SKIP() << tool.toStdString() << " is not installed";
        programDir = scratch.filePath(QStringLiteral("program"));
        ASSERT_TRUE(e2e::copyProgram(programDir));
    }
    // Runs the walk; the lines of its facts file.
    QStringList walk(const char *script, const QString &name)
    {
        shots = e2e::reviewFolder(name);
        const e2e::Walk run =
            e2e::runWalk(kScripts + QString::fromLatin1(script), programDir, shots, kScreen);
        EXPECT_TRUE(run.ended) << "the walk did not end";
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString() << run.console.toStdString();
        console = run.console;
        return e2e::linesOf(shots + QStringLiteral("/facts.txt"));
    }

    QTemporaryDir scratch;
    QString programDir;
    QString shots;
    QString console;
};

TEST_F(ModalWindows, HelpComesUpInFrontOfEachDialogAndTheKeyboardComesBack)
{
    const QString good =
        QStringLiteral(" on-top=yes icons=yes clicked=yes closed=yes kept=yes frame-key=yes");
    QStringList expected;
    for (const char *dialog :
         {"introduction", "preferences", "international", "browser", "parameters", "feature"})
        expected << QString::fromLatin1(dialog) + good;
    EXPECT_EQ(walk("walkmodalhelp.sh", QStringLiteral("modal-help")), expected) << console.toStdString();
    EXPECT_FALSE(console.contains(QStringLiteral("MESSAGE "))) << console.toStdString();
}

TEST_F(ModalWindows, AFailedStartsMessageComesUpInFrontOfTheSplashScreen)
{
    e2e::replaceSetting(programDir, "DefaultsFile=", QByteArray());
    EXPECT_EQ(walk("walkfatalstart.sh", QStringLiteral("fatal-start")),
              QStringList{QStringLiteral("box-on-top=yes splash-shown=yes box-icon=yes ended=yes")});
}

TEST_F(ModalWindows, OnceTheSplashScreenHasGoneAKeyReachesTheFrame)
{
    e2e::skipIntroduction(programDir);
    EXPECT_EQ(walk("walkstartkeys.sh", QStringLiteral("start-keys")),
              QStringList{QStringLiteral("splash-gone=yes frame-key=yes")});
}

} // namespace
