#pragma once

// Running a walk script (tests/e2e/walk*.sh) on a virtual display against a
// copy of the built program directory.

#include "tests/e2e/desktop.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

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

// Runs the script with the program directory and the output directory on a
// display of its own, under openbox when the case runs under it; the exit code
// is the script's own, not xvfb-run's.
inline WalkResult runWalk(const QString &script, const QString &programDir, const QString &outputDir,
                          int timeoutMs = 120000)
{
    const e2e::Walk walk =
        e2e::runWalk(script, programDir, outputDir, QStringLiteral("1280x900x24"), timeoutMs);
    return WalkResult{walk.ended, walk.exitCode, walk.output, walk.console};
}
