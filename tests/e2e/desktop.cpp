/*
 * Prepares a private copy of the built program, runs a command on a virtual display and collects
 * what it leaves behind. A test copies the program first and then edits the settings in that copy,
 * so the build directory stays unchanged. runWalk drives a DesktopRun, which puts the desktop
 * script between xvfb-run and the walk; the exit code comes back through a file, the output
 * through the process and the console from the output folder. The TOLLMERE_E2E_WM variable decides
 * both which tools are needed and which review folder is used.
 */
#include "desktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace e2e {
namespace {

const QString kBinDir = QStringLiteral(TOLLMERE_BIN_DIR);
const QString kDesktopScript = QStringLiteral(TOLLMERE_SOURCE_DIR "/tests/e2e/ondesktop.sh");

} // namespace

bool underWindowManager()
{
    return qEnvironmentVariable("TOLLMERE_E2E_WM") == u"openbox";
}

QString missingTool(std::initializer_list<const char *> tools)
{
    // The order decides which name is reported: the display's own tools come before those the
    // caller asked for.
    QStringList needed{QStringLiteral("xvfb-run")};
    if (underWindowManager())
        needed << QStringLiteral("openbox") << QStringLiteral("xprop") << QStringLiteral("xdotool");
    for (const char *tool : tools)
        needed << QString::fromLatin1(tool);
    for (const QString &tool : needed) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return tool;
    }
    return QString();
}

bool copyProgram(const QString &to)
{
    QDirIterator it(kBinDir, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + u'/' + QDir(kBinDir).relativeFilePath(source);
        // The iterator yields only files, so each one's folder is made on the way; a file at
        // sub/a.txt lands in to/sub/a.txt.
        QDir().mkpath(QFileInfo(target).absolutePath());
        // QFile::copy does not overwrite, so a target that already exists ends the copy with false
        // and leaves the earlier files in place.
        if (!QFile::copy(source, target))
            return false;
        // The copy keeps the source's permissions, execute bits included; the owner's write bit is
        // added so that a read-only settings file can still be rewritten.
        QFile(target).setPermissions(QFileInfo(source).permissions() | QFile::WriteOwner);
    }
    return true;
}

// Does nothing when the settings file can't be opened, and adds nothing when no line matches. Each
// matching line is replaced, whatever section it is in.
void replaceSetting(const QString &programDir, const QByteArray &prefix, const QByteArray &replacement)
{
    QFile ini(programDir + QStringLiteral("/PLUXO.INI"));
    if (!ini.open(QIODevice::ReadOnly))
        return;
    QList<QByteArray> kept;
    // Splitting at LF leaves the CR on the end of each kept line, which is why a replacement gets
    // its own CR before the join.
    for (const QByteArray &line : ini.readAll().split('\n')) {
        if (!line.startsWith(prefix))
            kept.append(line);
        else if (!replacement.isEmpty())
            kept.append(replacement + '\r');
    }
    // An open QFile can't be opened again, so it is closed before the rewrite.
    ini.close();
    if (ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
        ini.write(kept.join('\n'));
}

void skipIntroduction(const QString &programDir)
{
    // The CR LF inside the replacement turns one line into two, so FirstTime lands in the same
    // section as AlwaysShowIntro.
    replaceSetting(programDir, "AlwaysShowIntro=", "AlwaysShowIntro=false\r\nFirstTime=false");
}

QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

int firstFreeDisplayToTry()
{
    // Gives 100 to 990 in steps of ten: process 1234 has remainder 64 and starts at 740.
    return 100 + int(QCoreApplication::applicationPid() % 90) * 10;
}

QString reviewFolder(const QString &name)
{
    const QString folder = QDir::cleanPath(kBinDir + QStringLiteral("/../tests/e2e-") + name +
                                           (underWindowManager() ? QStringLiteral("-openbox") : QString()));
    // Clears the last run's files, so call this before the walk writes anything.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

void DesktopRun::start(const QStringList &command, const QString &exitFile, const QString &screen)
{
    m_exitFile = exitFile;
    // A file left by an earlier run would otherwise be read as this command's exit code.
    QFile::remove(exitFile);
    QProcessEnvironment env = m_process.processEnvironment();
    // An empty environment means "inherit"; once a variable is inserted it no longer does, so the
    // system's is filled in first. One set by the caller through process() is kept.
    if (env.isEmpty())
        env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM")); // the real X server of xvfb
    env.insert(QStringLiteral("TOLLMERE_EXIT_FILE"), exitFile);
    m_process.setProcessEnvironment(env);
    QStringList arguments{QStringLiteral("-a"), QStringLiteral("-n"),
                          QString::number(firstFreeDisplayToTry())};
    // The screen setting is a single argument, since -s takes all server options as one string.
    if (!screen.isEmpty())
        arguments << QStringLiteral("-s") << QStringLiteral("-screen 0 ") + screen;
    arguments << QStringLiteral("bash") << kDesktopScript;
    m_process.start(QStringLiteral("xvfb-run"), arguments + command);
}

int DesktopRun::exitCode() const
{
    QFile file(m_exitFile);
    if (file.open(QIODevice::ReadOnly)) {
        bool ok = false;
        // The flag tells a real 0 from an empty or unreadable number, for which xvfb-run's own
        // code is used instead.
        const int code = file.readAll().trimmed().toInt(&ok);
        if (ok)
            return code;
    }
    return m_process.exitCode();
}

Walk runWalk(const QString &script, const QString &programDir, const QString &outputDir,
             const QString &screen, int timeoutMs)
{
    Walk walk;
    DesktopRun run;
    run.process().setProcessChannelMode(QProcess::MergedChannels);
    run.start({QStringLiteral("bash"), script, programDir, outputDir},
              outputDir + QStringLiteral("/walk-exit"), screen);
    // Also false when xvfb-run could not be started, so check ended before trusting exitCode.
    walk.ended = run.process().waitForFinished(timeoutMs);
    if (!walk.ended) {
        run.process().kill();
        run.process().waitForFinished(5000);
    }
    walk.exitCode = run.exitCode();
    walk.output = QString::fromLocal8Bit(run.process().readAll());
    QFile console(outputDir + QStringLiteral("/console.log"));
    if (console.open(QIODevice::ReadOnly))
        walk.console = QString::fromLocal8Bit(console.readAll());
    return walk;
}

} // namespace e2e
