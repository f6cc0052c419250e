#pragma once

// The virtual desktop an end-to-end test runs on: a display of its own from
// xvfb-run, with the openbox window manager on it when TOLLMERE_E2E_WM=openbox
// (ctest runs every end-to-end case both ways, the second with the prefix
// "openbox.").

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <initializer_list>

namespace e2e {

bool underWindowManager();

// The first of these tools (and of those the desktop itself needs) that is not
// installed, or an empty string.
QString missingTool(std::initializer_list<const char *> tools = {});

// Copies the built program directory, writable, to a folder.
bool copyProgram(const QString &to);

// Rewrites the settings file of a program directory with the lines that start
// with prefix replaced (CR LF ends), or dropped when replacement is empty.
void replaceSetting(const QString &programDir, const QByteArray &prefix, const QByteArray &replacement);
// Not the first run, and no introduction: its window would wait for the user.
void skipIntroduction(const QString &programDir);

// The lines of a text file the walks leave (none for a missing file), empty ones dropped.
QStringList linesOf(const QString &path);

// The display number xvfb-run -a starts its search from: walks run side by
// side, and each starts from a number of its own so that two starting at once
// do not both take the first free one.
int firstFreeDisplayToTry();

// A folder in the build tree for the screenshots and console of a walk, empty,
// one for each desktop so that both runs can be reviewed.
QString reviewFolder(const QString &name);

// A command started on a desktop of its own; its own exit code is read back
// apart from xvfb-run's.
class DesktopRun
{
public:
    // The screen as xvfb-run takes it ("1280x900x24"); empty for its default.
    void start(const QStringList &command, const QString &exitFile, const QString &screen = QString());
    QProcess &process() { return m_process; }
    // After the end: the command's own code.
    int exitCode() const;

private:
    QProcess m_process;
    QString m_exitFile;
};

// A walk script (sourcing desktoplib.sh) run on its own desktop as
// "bash SCRIPT PROGRAM_DIR OUTPUT_DIR": its exit code, its own output and the
// program's console ($out/console.log).
struct Walk {
    bool ended = false;
    int exitCode = -1;
    QString output;
    QString console;
};
Walk runWalk(const QString &script, const QString &programDir, const QString &outputDir,
             const QString &screen = QStringLiteral("1280x900x24"), int timeoutMs = 180000);

// A walk of the program past its first run, in a copy of the program directory
// of its own, without the introduction; the case is skipped where the tools
// that drive the display are missing.
class WalkCase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (const QString tool = missingTool({"xdotool", "import"}); !tool.isEmpty())
            GTEST_SKIP() << tool.toStdString() << " is not installed";
        ASSERT_TRUE(copyProgram(programDir));
        skipIntroduction(programDir);
    }

    QTemporaryDir scratch;
    const QString programDir = scratch.filePath(QStringLiteral("program"));
};

} // namespace e2e
