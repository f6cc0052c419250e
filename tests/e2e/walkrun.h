#pragma once

// Running a walk script (tests/e2e/walk*.sh) on a virtual display against a
// copy of the built program directory.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

inline bool copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + u'/' + QDir(from).relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(source, target))
            return false;
        QFile(target).setPermissions(QFileInfo(source).permissions() | QFile::WriteOwner);
    }
    return true;
}

// The tools a walk needs; the first one missing, or an empty text.
inline QString missingWalkTool()
{
    for (const char *tool : {"xvfb-run", "xdotool", "import"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return QString::fromLatin1(tool);
    }
    return {};
}

struct WalkResult {
    bool finished = false;
    int exitCode = -1;
    QString output;  // the walk's own
    QString console; // the program's, from OUTPUT_DIR/console.log
};

// Runs the script with the program directory and the output directory; the
// exit code is the script's own, not xvfb-run's.
inline WalkResult runWalk(const QString &script, const QString &programDir, const QString &outputDir,
                          int timeoutMs = 120000)
{
    WalkResult result;
    QProcess walk;
    walk.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const QString exitFile = outputDir + QStringLiteral("/walk-exit");
    QFile::remove(exitFile);
    env.insert(QStringLiteral("TOLLMERE_EXIT_FILE"), exitFile);
    walk.setProcessEnvironment(env);
    walk.start(QStringLiteral("xvfb-run"),
               {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x900x24"),
                QStringLiteral("sh"), QStringLiteral("-c"),
                QStringLiteral("bash \"$0\" \"$@\"; echo $? > \"$TOLLMERE_EXIT_FILE\""), script, programDir,
                outputDir});
    result.finished = walk.waitForFinished(timeoutMs);
    if (!result.finished)
        walk.kill();
    result.output = QString::fromLocal8Bit(walk.readAll());
    result.exitCode = walk.exitCode();
    if (QFile code(exitFile); code.open(QIODevice::ReadOnly))
        result.exitCode = code.readAll().trimmed().toInt();
    if (QFile console(outputDir + QStringLiteral("/console.log")); console.open(QIODevice::ReadOnly))
        result.console = QString::fromLocal8Bit(console.readAll());
    return result;
}
