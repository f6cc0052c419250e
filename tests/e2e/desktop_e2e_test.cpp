// The program as a user meets it on a desktop, by keyboard and mouse: the
// first start, and File New from the result window. Both walks run on a bare
// display and under the window manager, where the stacking of the windows is
// checked too; the screenshots stay in the build tree for review.

#include "desktop.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

const QString kFirstStart = QStringLiteral(TOLLMERE_SOURCE_DIR "/tests/e2e/walkfirststart.sh");
const QString kNewFromResults = QStringLiteral(TOLLMERE_SOURCE_DIR "/tests/e2e/walknewfromresults.sh");

class DesktopEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (const QString tool = e2e::missingTool({"xdotool", "import", "xprop"}); !tool.isEmpty())
            GTEST_SKIP() << tool.toStdString() << " is not installed";
        programDir = scratch.filePath(QStringLiteral("program"));
        ASSERT_TRUE(e2e::copyProgram(programDir));
    }
    // Runs the walk; its console, line by line.
    QStringList walk(const QString &script, const QString &name)
    {
        shots = e2e::reviewFolder(name);
        const e2e::Walk run = e2e::runWalk(script, programDir, shots);
        EXPECT_TRUE(run.ended) << "the walk did not end";
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString() << run.console.toStdString();
        return run.console.split(u'\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir scratch;
    QString programDir;
    QString shots;
};

TEST_F(DesktopEndToEnd, TheFirstStartShowsTheSplashThenTheIntroductionOnTop)
{
    const QStringList console = walk(kFirstStart, QStringLiteral("first-start"));
    EXPECT_EQ(console.filter(QStringLiteral("EVENT ready")).size(), 1) << console.join(u'\n').toStdString();
    EXPECT_TRUE(console.filter(QStringLiteral("MESSAGE ")).isEmpty()) << console.join(u'\n').toStdString();
    if (!e2e::underWindowManager())
        return; // without a window manager nothing stacks the windows

    const QStringList whileSplash = e2e::linesOf(shots + QStringLiteral("/stacking-splash.txt"));
    ASSERT_FALSE(whileSplash.isEmpty());
    EXPECT_TRUE(whileSplash.last().startsWith(QStringLiteral("splash|")))
        << "the splash screen on top of the frame: " << whileSplash.join(u'\n').toStdString();
    // The introduction on top, the splash screen gone (or below it).
    const QStringList whileIntro = e2e::linesOf(shots + QStringLiteral("/stacking-introduction.txt"));
    ASSERT_FALSE(whileIntro.isEmpty());
    EXPECT_TRUE(whileIntro.last().endsWith(QStringLiteral("|Introduction")))
        << whileIntro.join(u'\n').toStdString();
}

TEST_F(DesktopEndToEnd, FileNewFromTheResultWindowLeavesOneResultWindowOrNone)
{
    e2e::skipIntroduction(programDir);
    const QStringList console = walk(kNewFromResults, QStringLiteral("new-from-results"));
    // The Window menu after the accepted New, then after the cancelled one.
    EXPECT_EQ(console.filter(QStringLiteral("EVENT window-list")),
              (QStringList{QStringLiteral("EVENT window-list 1 Main|2 Return on Investment"),
                           QStringLiteral("EVENT window-list 1 Main")}))
        << console.join(u'\n').toStdString();
    EXPECT_EQ(e2e::linesOf(shots + QStringLiteral("/captions.txt")),
              (QStringList{QStringLiteral("Tollmere - [Return on Investment]"),
                           QStringLiteral("Tollmere - [Main]")}));
    EXPECT_EQ(console.filter(QStringLiteral("has been changed")).size(), 2) << "one save prompt for each New";
}

} // namespace
